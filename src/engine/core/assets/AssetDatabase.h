#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>  // the reading templates below work on values
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/json/Json.h"

namespace engine {

class AssetDatabase;

/// What a record's loader sees while one asset file is read: typed field reads, references to other
/// assets, "$type" fields, and the problem list. A record type T provides
///     void FromJson(const ordered_json& json, AssetContext& context);
/// and may provide
///     void Validate(AssetContext& context) const;
/// which runs once FromJson is done. Problems read "<file>: <field>: <message>".
class AssetContext {
  public:
    AssetContext(AssetDatabase& database, std::string file) : _database(database), _file(std::move(file)) {}

    AssetDatabase& Database() { return _database; }
    /// The file being read, relative to the asset root ("levels/Level1.json").
    const std::string& File() const { return _file; }

    /// Adds "<file>: <field>: <message>"; `field` is taken below the current nesting ("Weapon.Damage").
    void Problem(std::string_view field, std::string_view message);

    /// json[field] as T; a wrong type is reported and gives defaultValue (see Json::Get).
    template <class T>
    T Field(const ordered_json& json, std::string_view field, T defaultValue = T{});

    /// json[field] is another asset's path ("dice/Dice1"). Absent or null gives nullptr quietly; a
    /// non-string, a bad path or an asset that cannot be loaded is reported under this file and field.
    template <class T>
    std::shared_ptr<T> Reference(const ordered_json& json, std::string_view field);
    /// json[field] is an array of asset paths; entries that fail are reported and left out.
    template <class T>
    std::vector<std::shared_ptr<T>> References(const ordered_json& json, std::string_view field);

    /// json[field] is an inline object naming its concrete class in "$type" (registered with
    /// AssetDatabase::RegisterType<T, Concrete>). Absent or null gives nullptr quietly.
    template <class T>
    std::shared_ptr<T> Polymorphic(const ordered_json& json, std::string_view field);
    /// json[field] is an array of such objects; entries that fail are reported and left out.
    template <class T>
    std::vector<std::shared_ptr<T>> PolymorphicList(const ordered_json& json, std::string_view field);

  private:
    friend class AssetDatabase;

    std::string FieldPath(std::string_view field) const;
    template <class T>
    std::shared_ptr<T> ReadInline(const ordered_json& value, const std::string& fieldPath);
    template <class T>
    std::shared_ptr<T> LoadReferenced(const ordered_json& value, const std::string& fieldPath);

    AssetDatabase& _database;
    std::string _file;
    std::string _prefix;  // "Weapon." while reading the object under field Weapon
};

/// Configuration assets: JSON files under one root folder, loaded on demand and kept, one instance per
/// path, so two records that name the same path share one object. Main thread only.
class AssetDatabase {
  public:
    /// Gives a file's text by its path relative to the root ("levels/Level1.json"); nullopt when missing.
    using Reader = std::function<std::optional<std::string>(const std::string& relativeFile)>;

    /// $MORVANE_ASSETS when set and not empty, else the source tree's assets/ folder.
    static std::filesystem::path DefaultRoot();
    /// The longest asset file read from a folder (4 MiB, some 300 times the largest shipped one); a longer
    /// one is reported and not loaded, so a stray huge file cannot take the game's memory.
    static constexpr size_t MAX_FILE_BYTES = size_t{4} << 20;
    /// `text` fit for one problem or console line: control bytes and backslashes written as \xNN.
    static std::string Printable(std::string_view text);

    explicit AssetDatabase(std::filesystem::path root = DefaultRoot());
    /// Reads through `reader` instead of the file system (tests, fuzzing, packed builds).
    explicit AssetDatabase(Reader reader);

    const std::filesystem::path& Root() const { return _root; }

    /// The asset at `path` (relative to the root, without ".json"), loaded on first use. Later calls with
    /// the same path return the same instance. Assets referring to each other in a cycle keep one another
    /// alive past the database; a record whose link points back holds it as a weak_ptr. A file that names
    /// "$type" is built as that registered subclass of T. nullptr when the file is missing, unparsable, of
    /// another record type, or `path` leaves the root; the reason joins Problems(). Problems inside a record
    /// that did load do not make it null.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path);

    /// Makes `name` in "$type" build a Concrete wherever a T is read. Registering a name again replaces it.
    template <class T, class Concrete>
    static void RegisterType(const std::string& name);
    /// A new, empty instance of the subclass registered under `name` for T; nullptr when there is none.
    template <class T>
    static std::shared_ptr<T> Create(std::string_view name);

    /// Every problem found so far, one "<file>: <field>: <message>" line each, in the order found.
    const std::vector<std::string>& Problems() const { return _problems; }
    /// Logs each problem with Debug::LogError; true when there was none.
    bool ReportProblems() const;
    void AddProblem(std::string line) { _problems.push_back(std::move(line)); }

    /// "levels/Level1" when `path` is a clean relative path ('/'-separated, no "." or ".." part, no
    /// ".json" ending, not empty); nullopt otherwise.
    static std::optional<std::string> NormalisePath(std::string_view path);

  private:
    friend class AssetContext;

    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;  // null when loading failed
    };
    using Factories = std::map<std::string, std::any, std::less<>>;

    static std::map<std::type_index, Factories>& Registry();
    /// Reads and parses one file; nullopt after reporting why.
    std::optional<ordered_json> ReadAsset(const std::string& file);

    template <class T>
    std::shared_ptr<T> Instantiate(const ordered_json& json, AssetContext& context, std::string_view where);
    template <class T>
    static void Fill(T& record, const ordered_json& json, AssetContext& context);
    static std::string TypeLabel(const std::type_index& type);

    std::filesystem::path _root;
    Reader _reader;  // unset when reading from _root
    std::map<std::string, Entry, std::less<>> _cache;
    std::vector<std::string> _problems;
};

// ---- templates ----

template <class T>
T AssetContext::Field(const ordered_json& json, std::string_view field, T defaultValue) {
    if (!json.is_object()) return defaultValue;
    auto it = json.find(field);
    if (it == json.end()) return defaultValue;
    if (auto mismatch = Json::Mismatch<T>(*it)) {
        Problem(field, *mismatch);
        return defaultValue;
    }
    return Json::Get<T>(json, field, std::move(defaultValue));
}

template <class T>
std::shared_ptr<T> AssetContext::Reference(const ordered_json& json, std::string_view field) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(field);
    if (it == json.end() || it->is_null()) return nullptr;
    return LoadReferenced<T>(*it, std::string(field));
}

template <class T>
std::vector<std::shared_ptr<T>> AssetContext::References(const ordered_json& json, std::string_view field) {
    std::vector<std::shared_ptr<T>> out;
    if (!json.is_object()) return out;
    auto it = json.find(field);
    if (it == json.end() || it->is_null()) return out;
    if (!it->is_array()) {
        Problem(field, "expected an array of asset paths, got " + std::string(Json::TypeName(*it)));
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i)
        if (auto asset = LoadReferenced<T>((*it)[i], std::string(field) + "[" + std::to_string(i) + "]"))
            out.push_back(std::move(asset));
    return out;
}

template <class T>
std::shared_ptr<T> AssetContext::LoadReferenced(const ordered_json& value, const std::string& fieldPath) {
    if (!value.is_string()) {
        Problem(fieldPath, "expected an asset path (string), got " + std::string(Json::TypeName(value)));
        return nullptr;
    }
    const std::string& path = value.template get_ref<const std::string&>();
    auto normal = AssetDatabase::NormalisePath(path);
    if (!normal) {
        Problem(fieldPath,
                "'" + path + "' is not an asset path (relative to the asset folder, without .json)");
        return nullptr;
    }
    auto asset = _database.Load<T>(*normal);
    if (!asset) Problem(fieldPath, "cannot load asset '" + *normal + "'");
    return asset;
}

template <class T>
std::shared_ptr<T> AssetContext::Polymorphic(const ordered_json& json, std::string_view field) {
    if (!json.is_object()) return nullptr;
    auto it = json.find(field);
    if (it == json.end() || it->is_null()) return nullptr;
    return ReadInline<T>(*it, std::string(field));
}

template <class T>
std::vector<std::shared_ptr<T>> AssetContext::PolymorphicList(const ordered_json& json,
                                                              std::string_view field) {
    std::vector<std::shared_ptr<T>> out;
    if (!json.is_object()) return out;
    auto it = json.find(field);
    if (it == json.end() || it->is_null()) return out;
    if (!it->is_array()) {
        Problem(field, "expected an array, got " + std::string(Json::TypeName(*it)));
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i)
        if (auto item = ReadInline<T>((*it)[i], std::string(field) + "[" + std::to_string(i) + "]"))
            out.push_back(std::move(item));
    return out;
}

template <class T>
std::shared_ptr<T> AssetContext::ReadInline(const ordered_json& value, const std::string& fieldPath) {
    if (!value.is_object()) {
        Problem(fieldPath, "expected an object with \"$type\", got " + std::string(Json::TypeName(value)));
        return nullptr;
    }
    std::string saved = _prefix;
    _prefix = FieldPath(fieldPath);
    auto object = _database.Instantiate<T>(value, *this, {});
    _prefix = std::move(saved);
    return object;
}

template <class T, class Concrete>
void AssetDatabase::RegisterType(const std::string& name) {
    static_assert(std::is_base_of_v<T, Concrete>, "RegisterType<T, Concrete>: Concrete must derive from T");
    std::function<std::shared_ptr<T>()> make = [] {
        return std::static_pointer_cast<T>(std::make_shared<Concrete>());
    };
    Registry()[std::type_index(typeid(T))][name] = std::move(make);
}

template <class T>
std::shared_ptr<T> AssetDatabase::Create(std::string_view name) {
    auto& registry = Registry();
    auto forType = registry.find(std::type_index(typeid(T)));
    if (forType == registry.end()) return nullptr;
    auto it = forType->second.find(name);
    if (it == forType->second.end()) return nullptr;
    return std::any_cast<const std::function<std::shared_ptr<T>()>&>(it->second)();
}

template <class T>
void AssetDatabase::Fill(T& record, const ordered_json& json, AssetContext& context) {
    record.FromJson(json, context);
    if constexpr (requires(const T& r, AssetContext& c) { r.Validate(c); }) record.Validate(context);
}

template <class T>
std::shared_ptr<T> AssetDatabase::Instantiate(const ordered_json& json, AssetContext& context,
                                              std::string_view where) {
    std::shared_ptr<T> object;
    auto type = json.find("$type");
    if (type != json.end()) {
        if (!type->is_string()) {
            context.Problem("$type",
                            "expected a type name (string), got " + std::string(Json::TypeName(*type)));
            return nullptr;
        }
        const auto& name = type->template get_ref<const std::string&>();
        object = Create<T>(name);
        if (!object) {
            context.Problem("$type", "unknown type '" + name + "' for " + TypeLabel(typeid(T)));
            return nullptr;
        }
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        object = std::make_shared<T>();
    } else {
        context.Problem("$type", "missing; " + TypeLabel(typeid(T)) + " needs a concrete type name");
        return nullptr;
    }
    // A file-level asset is cached before its fields are read, so references that lead back to it
    // resolve to this same instance.
    if (!where.empty()) _cache.insert_or_assign(std::string(where), Entry{typeid(T), object});
    Fill(*object, json, context);
    return object;
}

template <class T>
std::shared_ptr<T> AssetDatabase::Load(const std::string& path) {
    auto normal = NormalisePath(path);
    if (!normal) {
        _problems.push_back("'" + path +
                            "': not an asset path (relative to the asset folder, without .json)");
        return nullptr;
    }
    if (auto it = _cache.find(*normal); it != _cache.end()) {
        if (it->second.type != std::type_index(typeid(T))) {
            _problems.push_back(*normal + ".json: loaded as " + TypeLabel(it->second.type) +
                                ", asked for as " + TypeLabel(typeid(T)));
            return nullptr;
        }
        return std::static_pointer_cast<T>(it->second.object);
    }
    const std::string file = *normal + ".json";
    // A failed load is remembered too, so its reason is reported once however many records point at it.
    _cache.insert_or_assign(*normal, Entry{typeid(T), nullptr});
    auto json = ReadAsset(file);
    if (!json) return nullptr;
    AssetContext context(*this, file);
    if (!json->is_object()) {
        context.Problem({}, "expected an object, got " + std::string(Json::TypeName(*json)));
        return nullptr;
    }
    return Instantiate<T>(*json, context, *normal);
}

}  // namespace engine
