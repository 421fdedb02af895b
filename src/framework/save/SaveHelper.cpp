/*
 * Splits the game's saves over two stores: text goes to SettingsStore with its name as the key,
 * while textures and folders are real paths that GetPath builds under the data folder. Both
 * SaveText overloads end in a SetString call, and file contents are read and written through
 * AtomicFile. KeepCorrupt serves the text side: it sets aside a record that would not load, so it
 * has to run before that record is replaced.
 */
#include "framework/save/SaveHelper.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/assets/AssetDatabase.h"
#include "engine/core/storage/AtomicFile.h"
#include "engine/core/storage/DataFolder.h"
#include "engine/core/storage/SettingsStore.h"

namespace tamsel {

using engine::SettingsStore;

std::optional<std::string> SaveHelper::LoadText(const std::string& name) {
    auto lookup = SettingsStore::Read(name);
    // Only a failed read becomes nullopt. A missing key falls through to the lookup's bytes, so a
    // caller that must tell missing from empty asks IsExists first, as Load<T> does.
    if (lookup.result == SettingsStore::Lookup::Result::Failed) return std::nullopt;
    return std::move(lookup.bytes);
}

bool SaveHelper::SaveText(const std::string& txt, const std::string& name, bool needAddedPath,
                          bool removeSpaces) {
    (void)needAddedPath;
    if (!removeSpaces) return SettingsStore::SetString(name, txt);
    std::string compact;
    compact.reserve(txt.size());
    // The filter does not know JSON strings from layout: {"a": "b c"} is stored as {"a":"bc"}.
    // Tabs and carriage returns stay.
    std::copy_if(txt.begin(), txt.end(), std::back_inserter(compact),
                 [](char c) { return c != ' ' && c != '\n'; });
    return SettingsStore::SetString(name, compact);
}

bool SaveHelper::SaveText(const std::string& txt, const std::string& name, TextEncoding encoding,
                          bool needAddedPath) {
    (void)encoding;  // the store keeps UTF-8 text
    return SaveText(txt, name, needAddedPath, false);
}

bool SaveHelper::IsExists(const std::string& name) {
    return SettingsStore::HasKey(name);
}

bool SaveHelper::KeepCorrupt(const std::string& name, const std::string& text, const std::string& why) {
    const std::string unreadable =
        "Save \"" + name + "\" could not be read" + (why.empty() ? "" : " (" + why + ")");
    // A kept copy is never overwritten: the damage of each run stays for a person to look at.
    constexpr int MAX_KEPT = 1000;
    std::string key;
    // Stops at the first free key: with "x.corrupt" taken and "x.corrupt-2" free, number 2 sets
    // the key and ends the loop. If all are taken, the key stays empty and nothing is written.
    for (int number = 1; number <= MAX_KEPT && key.empty(); ++number)
        if (!SettingsStore::HasKey(CorruptKey(name, number))) key = CorruptKey(name, number);
    if (key.empty()) {
        engine::Debug::LogWarning(unreadable + " and " + std::to_string(MAX_KEPT) +
                                  " unreadable copies are kept already; a fresh record replaces it");
        return false;
    }
    // CopyKey takes whatever is stored under the name at this moment, so a fresh record written
    // earlier would be copied in place of the damaged one.
    const bool kept =
        SettingsStore::HasKey(name) ? SettingsStore::CopyKey(name, key) : SettingsStore::SetString(key, text);
    if (kept) {
        engine::Debug::LogWarning(unreadable + "; its text is kept under \"" + key +
                                  "\" and a fresh record replaces it");
        return true;
    }
    engine::Debug::LogWarning(unreadable + " and its text could not be kept under \"" + key +
                              "\"; a fresh record replaces it");
    return false;
}

std::optional<std::string> SaveHelper::ReadFile(const std::filesystem::path& path) {
    return engine::AtomicFile::Read(path);
}

std::optional<std::string> SaveHelper::ReadResource(const std::string& name) {
    std::filesystem::path file = engine::AssetDatabase::DefaultRoot() / name;
    // "configs/Sound" becomes "configs/Sound.json", but "configs/Sound.v2" already counts as
    // having an extension and is looked up unchanged.
    if (!file.has_extension()) file += ".json";
    return engine::AtomicFile::Read(file);
}

bool SaveHelper::WriteFile(const std::string& path, std::string_view bytes) {
    // AtomicFile creates the missing folders and never leaves half a file.
    return engine::AtomicFile::Write(path, bytes);
}

bool SaveHelper::Save(const engine::Texture& texture, const std::string& name, bool isPng,
                      bool needCorrectPath) {
    auto bytes = isPng ? texture.EncodePng() : texture.EncodeJpg();
    // When encoding yields nothing the && stops here, so an existing file is not touched.
    return bytes && WriteFile(needCorrectPath ? GetPath(name) : name, *bytes);
}

bool SaveHelper::SaveTexture(const std::string& name, const engine::Texture& texture) {
    return Save(texture, name, true, true);
}

std::optional<engine::Texture> SaveHelper::LoadTexture(const std::string& name) {
    auto bytes = ReadFile(GetPath(name));
    if (!bytes) return std::nullopt;
    return engine::Texture::Decode(*bytes);
}

void SaveHelper::RemoveDirectory(const std::string& folder) {
    std::error_code ec;
    // The error code keeps a failure from throwing; it is then dropped, so the caller is not told
    // if part of the folder remains.
    std::filesystem::remove_all(GetPath(folder), ec);
}

void SaveHelper::RemoveFile(const std::string& name) {
    const std::filesystem::path path = GetPath(name);
    // These overloads take no error_code, which is why this method can throw where RemoveDirectory
    // stays silent.
    if (std::filesystem::exists(path)) std::filesystem::remove(path);
}

std::vector<std::string> SaveHelper::GetFilenamesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(GetPath(folder), ec);
    if (ec) return names;
    for (const auto& entry : it) {
        std::error_code typeError;
        // An entry whose type cannot be read answers false and is skipped; the listing goes on.
        if (entry.is_regular_file(typeError)) names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SaveHelper::GetPath(const std::string& name) {
    // An empty name gives the data folder itself, with a trailing slash.
    return CombinePath({engine::DataFolder::Path().string(), name});
}

std::optional<std::string> SaveHelper::CreateDirectoryRecursive(const std::string& path,
                                                                bool needRemoveFilename) {
    // Splits at each '/': "a/b/c.png" gives "a", "b" and "c.png". With needRemoveFilename the loop
    // below creates "a" and "a/b" and returns "a/b".
    std::vector<std::string_view> parts;
    std::string_view rest(path);
    for (;;) {
        size_t slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    std::string accumulated;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (needRemoveFilename && i + 1 == parts.size()) break;
        if (i > 0) accumulated += '/';
        accumulated += parts[i];
        std::error_code ec;
        // An absolute path such as "/a" starts with an empty part. Nothing can be created for it,
        // but the next round adds the slash and reaches "/a".
        if (accumulated.empty() || std::filesystem::exists(accumulated, ec)) continue;
        std::filesystem::create_directory(accumulated, ec);
        // Folders created before the failing one are left in place.
        if (ec) return std::nullopt;
    }
    return accumulated;
}

std::string SaveHelper::CombinePath(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        out += parts[i];
        // {"data", "a.png"} and {"data/", "a.png"} both give "data/a.png". An empty first part
        // adds no slash, so a relative path does not turn into one from the root.
        if (i + 1 < parts.size() && !parts[i].empty() && parts[i].back() != '/') out += '/';
    }
    return out;
}

std::string SaveHelper::CombinePath(std::initializer_list<std::string_view> parts) {
    return CombinePath(std::vector<std::string>(parts.begin(), parts.end()));
}

}  // namespace tamsel
