/*
 * Turns asset paths into parsed JSON and gathers readable problem lines on the way. The header's
 * loading templates call NormalisePath before ReadAsset, and AssetContext puts the file and nested
 * field in front of its messages. Problems collect in one list, which ReportProblems logs in the
 * order found.
 */
#include "engine/core/assets/AssetDatabase.h"

#include <cxxabi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/storage/AtomicFile.h"

namespace engine {

void AssetContext::Problem(std::string_view field, std::string_view message) {
    std::string line = _file;
    line += ": ";
    // A fault of the whole file has no field, and its line then goes straight from file to
    // message.
    if (std::string where = FieldPath(field); !where.empty()) {
        line += where;
        line += ": ";
    }
    line += message;
    _database.AddProblem(std::move(line));
}

std::string AssetContext::FieldPath(std::string_view field) const {
    if (_prefix.empty()) return std::string(field);
    if (field.empty()) return _prefix;
    return _prefix + "." + std::string(field);
}

std::filesystem::path AssetDatabase::DefaultRoot() {
    if (const char* env = std::getenv("MORVANE_ASSETS"); env != nullptr && *env != '\0') return env;
#ifdef MORVANE_SOURCE_DIR
    return std::filesystem::path(MORVANE_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

AssetDatabase::AssetDatabase(std::filesystem::path root) : _root(std::move(root)) {}

AssetDatabase::AssetDatabase(Reader reader) : _reader(std::move(reader)) {}

std::map<std::type_index, AssetDatabase::Factories>& AssetDatabase::Registry() {
    // A function-local static is built on first use, so types can be registered even during static
    // initialisation.
    static std::map<std::type_index, Factories> registry;
    return registry;
}

std::string AssetDatabase::TypeLabel(const std::type_index& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable != nullptr ? readable : type.name();
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // null.
    std::free(readable);
    return out;
}

std::optional<std::string> AssetDatabase::NormalisePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.ends_with(".json") || path.ends_with("/"))
        return std::nullopt;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // An empty part comes from a doubled slash: "a//b" splits into "a", "" and "b" and is
        // refused.
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
            part.find('\0') != std::string_view::npos)
            return std::nullopt;
        start = end + 1;
    }
    return std::string(path);
}

std::optional<ordered_json> AssetDatabase::ReadAsset(const std::string& file) {
    std::optional<std::string> text;
    if (_reader) {
        text = _reader(file);
        if (!text) _problems.push_back(file + ": no such asset");
    } else {
        std::string why;
        text = AtomicFile::Read(_root / file, MAX_FILE_BYTES, &why);
        // The reason arrives as text, so a missing file is recognised by comparing it with the
        // system's wording for ENOENT.
        if (!text && why == std::strerror(ENOENT))
            _problems.push_back(file + ": no such asset in '" + _root.string() + "'");
        else if (!text)
            _problems.push_back(file + ": cannot read in '" + _root.string() + "': " + why);
    }
    if (!text) return std::nullopt;
    std::string error;
    auto json = Json::Parse(*text, &error);
    if (!json) _problems.push_back(file + ": not valid JSON: " + error);
    return json;
}

std::string AssetDatabase::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, do not compare as negative and pass
    // through unchanged. A newline becomes \x0a, which keeps the output on one line.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool AssetDatabase::ReportProblems() const {
    // Escaping happens only here; Problems() returns the lines as they were added.
    for (const auto& line : _problems) Debug::LogError(Printable(line));
    return _problems.empty();
}

}  // namespace engine
