#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/utils/DrawableDictionary.h"

namespace Utils {

/// A keyed dictionary that is stored as two parallel arrays, keys and values paired by position,
/// so that configuration files can author it. Enumeration follows insertion order.
/// The live dictionary exists only once something is written or loaded.
template <typename TKey, typename TValue>
class SerializableDictionaryBase : public DrawableDictionary {
  public:
    using Pair = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<Pair>::const_iterator;

    int Count() const { return _dict ? static_cast<int>(_dict->entries.size()) : 0; }
    bool IsReadOnly() const { return false; }

    /// Throws std::invalid_argument when `key` is present already.
    void Add(const TKey& key, const TValue& value) {
        Table& table = Ensure();
        if (table.index.contains(key))
            throw std::invalid_argument("SerializableDictionary: key already present");
        table.index.emplace(key, table.entries.size());
        table.entries.emplace_back(key, value);
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    /// Adds or overwrites.
    void Set(const TKey& key, const TValue& value) {
        Table& table = Ensure();
        auto it = table.index.find(key);
        if (it != table.index.end()) {
            table.entries[it->second].second = value;
            return;
        }
        table.index.emplace(key, table.entries.size());
        table.entries.emplace_back(key, value);
    }

    /// Throws std::out_of_range when `key` is missing.
    const TValue& Get(const TKey& key) const {
        const Pair* pair = Find(key);
        if (!pair) throw std::out_of_range("SerializableDictionary: key not found");
        return pair->second;
    }
    const TValue& operator[](const TKey& key) const { return Get(key); }

    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

    /// `value` is value-initialised when the key is missing.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const Pair* pair = Find(key);
        value = pair ? pair->second : TValue{};
        return pair != nullptr;
    }

    bool Remove(const TKey& key) {
        if (!_dict) return false;
        auto it = _dict->index.find(key);
        if (it == _dict->index.end()) return false;
        Erase(it->second);
        return true;
    }

    /// Present when the key is present with an equal value.
    bool Contains(const Pair& pair) const {
        const Pair* found = Find(pair.first);
        return found && found->second == pair.second;
    }

    /// Removes the key only when it holds an equal value.
    bool Remove(const Pair& pair) {
        if (!Contains(pair)) return false;
        Erase(_dict->index.at(pair.first));
        return true;
    }

    /// Copies the pairs to `array` from `arrayIndex` on; throws std::invalid_argument when they
    /// do not fit.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (!_dict) return;
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<size_t>(arrayIndex) < _dict->entries.size())
            throw std::invalid_argument("SerializableDictionary: target array too small");
        std::copy(_dict->entries.begin(), _dict->entries.end(), array.begin() + arrayIndex);
    }

    void Clear() {
        if (!_dict) return;
        _dict->entries.clear();
        _dict->index.clear();
    }

    std::vector<TKey> Keys() {
        Ensure();
        return std::as_const(*this).Keys();
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const Pair& pair : *this) keys.push_back(pair.first);
        return keys;
    }
    std::vector<TValue> Values() {
        Ensure();
        return std::as_const(*this).Values();
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const Pair& pair : *this) values.push_back(pair.second);
        return values;
    }

    const_iterator begin() const { return _dict ? _dict->entries.cbegin() : EmptyEntries().cbegin(); }
    const_iterator end() const { return _dict ? _dict->entries.cend() : EmptyEntries().cend(); }

    /// Fills the stored arrays from the live dictionary; an empty dictionary stores none.
    void OnBeforeSerialize() {
        if (!_dict || _dict->entries.empty()) {
            _keys.reset();
            _values.reset();
            return;
        }
        _keys.emplace();
        _values.emplace();
        _keys->reserve(_dict->entries.size());
        _values->reserve(_dict->entries.size());
        for (const Pair& pair : _dict->entries) {
            _keys->push_back(pair.first);
            _values->push_back(pair.second);
        }
    }

    /// Rebuilds the live dictionary from the stored arrays when both exist, then drops them.
    /// Keys without a value get the default value; a repeated key keeps its last value.
    void OnAfterDeserialize() {
        if (_keys && _values) {
            Table& table = Ensure();
            table.entries.clear();
            table.index.clear();
            table.entries.reserve(_keys->size());
            for (size_t i = 0; i < _keys->size(); ++i)
                Set((*_keys)[i], i < _values->size() ? (*_values)[i] : TValue{});
        }
        _keys.reset();
        _values.reset();
    }

    /// The arrays as last stored; absent outside a save.
    const std::optional<std::vector<TKey>>& StoredKeys() const { return _keys; }
    const std::optional<std::vector<TValue>>& StoredValues() const { return _values; }

    /// Writes {"_keys": [...], "_values": [...]}; an empty dictionary writes an empty object.
    template <typename BasicJsonType>
    friend void to_json(BasicJsonType& json, const SerializableDictionaryBase& dictionary) {
        json = BasicJsonType::object();
        if (dictionary.Count() == 0) return;
        json["_keys"] = dictionary.Keys();
        json["_values"] = dictionary.Values();
    }

    /// Reads the two arrays and loads them as stored; when either is missing the dictionary is left
    /// as it was. Wrongly typed entries throw the JSON library's type error for the caller to report,
    /// and leave the dictionary untouched.
    template <typename BasicJsonType>
    friend void from_json(const BasicJsonType& json, SerializableDictionaryBase& dictionary) {
        std::optional<std::vector<TKey>> keys;
        std::optional<std::vector<TValue>> values;
        if (json.is_object() && json.contains("_keys") && json.contains("_values")) {
            keys = json.at("_keys").template get<std::vector<TKey>>();
            values = json.at("_values").template get<std::vector<TValue>>();
        }
        dictionary._keys = std::move(keys);
        dictionary._values = std::move(values);
        dictionary.OnAfterDeserialize();
    }

  private:
    struct Table {
        std::vector<Pair> entries;
        std::unordered_map<TKey, size_t> index;
    };

    Table& Ensure() {
        if (!_dict) _dict.emplace();
        return *_dict;
    }

    const Pair* Find(const TKey& key) const {
        if (!_dict) return nullptr;
        auto it = _dict->index.find(key);
        return it == _dict->index.end() ? nullptr : &_dict->entries[it->second];
    }

    void Erase(size_t position) {
        _dict->index.erase(_dict->entries[position].first);
        _dict->entries.erase(_dict->entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [key, at] : _dict->index)
            if (at > position) --at;
    }

    static const std::vector<Pair>& EmptyEntries() {
        static const std::vector<Pair> empty;
        return empty;
    }

    std::optional<Table> _dict;
    std::optional<std::vector<TKey>> _keys;
    std::optional<std::vector<TValue>> _values;
};

}  // namespace Utils
