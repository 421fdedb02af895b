#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>  // the JSON templates below work on values
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json/Json.h"
#include "engine/core/storage/Texture.h"

namespace tamsel {

enum class TextEncoding { Utf8 };

/// Storage for the game's saves. Text and JSON values live in the settings store, keyed by a "file name"
/// used as is; images and folders are real files under the data folder (GetPath).
///
/// Every operation that touches the store or the file system swallows its errors and answers none,
/// false or empty, except RemoveFile. A T saved or loaded as JSON either has nlohmann to_json/from_json
/// (for ordered_json or plain json), or `std::string ToJson() const` and `static std::optional<T>
/// FromJson(std::string_view)`.
class SaveHelper {
  public:
    /// The stored value under `name` (a blob's bytes as they are); empty when the key is missing; nullopt
    /// when the store cannot be read (busy, I/O error), which must not be taken for a missing record.
    static std::optional<std::string> LoadText(const std::string& name);
    /// Stores `txt` under `name`, first deleting every ' ' and '\n' when `removeSpaces`. `needAddedPath`
    /// has no effect on the settings store. False when the write failed.
    static bool SaveText(const std::string& txt, const std::string& name, bool needAddedPath = true,
                         bool removeSpaces = false);
    static bool SaveText(const std::string& txt, const std::string& name, TextEncoding encoding,
                         bool needAddedPath);

    /// The record under `name`; nullopt when it is missing or does not parse as a T.
    template <class T>
    static std::optional<T> Load(const std::string& name);
    /// Compact JSON under `name`.
    template <class T>
    static bool Save(const T& data, const std::string& name);
    /// Pretty JSON, then SaveText(json, name, needAddedPath, removeSpaces).
    template <class T>
    static bool SaveJson(const T& data, const std::string& name, bool removeSpaces = false,
                         bool needAddedPath = true);
    /// A real file: GetPath(name) when `needAddedPath`, else `name` as given. T{} when missing or unreadable.
    template <class T>
    static T LoadJson(const std::string& name, bool needAddedPath = true);
    /// A JSON text shipped with the game in the asset folder ("configs/Sound" reads configs/Sound.json).
    /// T{} when missing or unreadable.
    template <class T>
    static T LoadJsonResource(const std::string& name);
    template <class T>
    static T LoadResourceJson(const std::string& name) {
        return LoadJsonResource<T>(name);
    }

    /// The settings store has key `name`.
    static bool IsExists(const std::string& name);

    /// Keeps an unreadable save under the first free key of "<name>.corrupt", "<name>.corrupt-2", ... so
    /// that the fresh record about to replace it loses nothing, and logs one warning naming that key. The
    /// stored value is copied as it is (a blob stays that blob); `text` is kept when `name` holds nothing.
    /// `why`, when not empty, joins the warning. False when nothing could be kept.
    static bool KeepCorrupt(const std::string& name, const std::string& text, const std::string& why = "");
    /// The key of the `number`th kept copy of `name` (1 is "<name>.corrupt").
    static std::string CorruptKey(const std::string& name, int number = 1) {
        return name + ".corrupt" + (number > 1 ? "-" + std::to_string(number) : std::string());
    }

    /// PNG (else JPEG) bytes to GetPath(name) when `needCorrectPath`, else to `name`; folders created.
    static bool Save(const engine::Texture& texture, const std::string& name, bool isPng = true,
                     bool needCorrectPath = true);
    /// PNG bytes to GetPath(name), folders created.
    static bool SaveTexture(const std::string& name, const engine::Texture& texture);
    /// The image in GetPath(name); nullopt when missing or not an image.
    static std::optional<engine::Texture> LoadTexture(const std::string& name);

    /// Deletes GetPath(folder) and everything below it, when it exists.
    static void RemoveDirectory(const std::string& folder);
    /// Deletes GetPath(name) when it exists. Throws std::filesystem::filesystem_error when that fails.
    static void RemoveFile(const std::string& name);
    /// Names of the regular files directly in GetPath(folder), sorted; empty when the folder is missing.
    static std::vector<std::string> GetFilenamesInFolder(const std::string& folder);

    /// The data folder, then "/" and `name` (an absolute `name` is not special).
    static std::string GetPath(const std::string& name);
    /// Creates each folder along '/'-separated `path` (all but the last part when `needRemoveFilename`) and
    /// returns the folder path reached; nullopt when a folder cannot be created.
    static std::optional<std::string> CreateDirectoryRecursive(const std::string& path,
                                                               bool needRemoveFilename);
    /// Joins the parts with "/" after each but the last, except after an empty part or one ending in "/".
    static std::string CombinePath(const std::vector<std::string>& parts);
    static std::string CombinePath(std::initializer_list<std::string_view> parts);

  private:
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static std::optional<std::string> ReadResource(const std::string& name);
    static bool WriteFile(const std::string& path, std::string_view bytes);

    template <class T>
    static std::optional<T> FromText(std::string_view text);
    template <class T>
    static std::optional<engine::ordered_json> ToJson(const T& data);
};

template <class T>
std::optional<T> SaveHelper::FromText(std::string_view text) {
    if constexpr (requires {
                      { T::FromJson(text) } -> std::convertible_to<std::optional<T>>;
                  }) {
        try {
            return T::FromJson(text);
        } catch (...) {
            return std::nullopt;
        }
    } else {
        auto json = engine::Json::Parse(text);
        if (!json) return std::nullopt;
        try {
            if constexpr (requires(const engine::ordered_json& j, T& t) {
                              nlohmann::adl_serializer<T>::from_json(j, t);
                          }) {
                return json->template get<T>();
            } else {
                // Records declared for plain nlohmann::json (as its helper macros do).
                return nlohmann::json(*json).template get<T>();
            }
        } catch (...) {
            return std::nullopt;
        }
    }
}

template <class T>
std::optional<engine::ordered_json> SaveHelper::ToJson(const T& data) {
    try {
        if constexpr (requires {
                          { data.ToJson() } -> std::convertible_to<std::string>;
                      }) {
            return engine::Json::Parse(data.ToJson());
        } else if constexpr (std::is_constructible_v<engine::ordered_json, const T&>) {
            return engine::ordered_json(data);
        } else {
            return engine::ordered_json(nlohmann::json(data));
        }
    } catch (...) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> SaveHelper::Load(const std::string& name) {
    if (!IsExists(name)) return std::nullopt;
    auto text = LoadText(name);
    if (!text) return std::nullopt;
    return FromText<T>(*text);
}

template <class T>
bool SaveHelper::Save(const T& data, const std::string& name) {
    auto json = ToJson(data);
    return json && SaveText(engine::Json::Compact(*json), name);
}

template <class T>
bool SaveHelper::SaveJson(const T& data, const std::string& name, bool removeSpaces, bool needAddedPath) {
    auto json = ToJson(data);
    return json && SaveText(engine::Json::Pretty(*json), name, needAddedPath, removeSpaces);
}

template <class T>
T SaveHelper::LoadJson(const std::string& name, bool needAddedPath) {
    auto text = ReadFile(needAddedPath ? GetPath(name) : name);
    if (!text) return T{};
    return FromText<T>(*text).value_or(T{});
}

template <class T>
T SaveHelper::LoadJsonResource(const std::string& name) {
    auto text = ReadResource(name);
    if (!text) return T{};
    return FromText<T>(*text).value_or(T{});
}

}  // namespace tamsel
