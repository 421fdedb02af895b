#pragma once

#include <algorithm>
#include <concepts>
#include <numeric>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace tamsel {

/// Helpers over lists. Every random choice draws from engine::Random, so a seeded run repeats.
/// Where a list is empty the result is a value-initialised element (null, zero, the zero vector).
class ListExtensions {
  public:
    ListExtensions() = delete;

    /// The element at `index` wrapped around the size; a negative index wraps from the end.
    template <typename T>
    static T GetElement(const std::vector<T>& list, int index) {
        if (list.empty()) return T{};
        const auto size = static_cast<long long>(list.size());
        long long wrapped = index % size;
        if (wrapped < 0) wrapped += size;
        return list[static_cast<size_t>(wrapped)];
    }

    /// The element numbered from 1; numbers below 1 give the first, numbers past the end the last.
    template <typename T>
    static T GetElementNumber(const std::vector<T>& list, int number) {
        if (list.empty()) return T{};
        const long long last = static_cast<long long>(list.size()) - 1;
        const long long position = std::clamp(static_cast<long long>(number) - 1, 0LL, last);
        return list[static_cast<size_t>(position)];
    }

    template <typename T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, Size(list)))];
    }

    /// `count` distinct elements (distinct positions) in random order. A count of zero or less, or
    /// one at least the size, gives every element in random order.
    template <typename T>
    static std::vector<T> GetRandom(const std::vector<T>& list, int count) {
        std::vector<int> indices(list.size());
        std::iota(indices.begin(), indices.end(), 0);
        Shuffle(indices);
        std::vector<T> result;
        for (int index : indices) {
            result.push_back(list[static_cast<size_t>(index)]);
            if (static_cast<int>(result.size()) == count) break;
        }
        return result;
    }

    template <typename T>
    static T Last(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list.back();
    }

    /// Uniform in-place shuffle; every element may also stay where it is.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        const int n = Size(list);
        if (n <= 1) return;
        for (int i = 1; i < n; ++i) {
            const int j = engine::Random::Range(i - 1, n);
            using std::swap;
            swap(list[static_cast<size_t>(i - 1)], list[static_cast<size_t>(j)]);
        }
    }

    /// An index drawn with probability proportional to its weight. Zero weights are never drawn
    /// unless every weight is zero, in which case the answer is 0.
    static int GetRandomWeightsIndex(const std::vector<int>& weights) {
        const int total = std::accumulate(weights.begin(), weights.end(), 0);
        const int drawn = engine::Random::Range(0, total);
        int sum = 0;
        for (int i = 0; i < Size(weights); ++i) {
            sum += weights[static_cast<size_t>(i)];
            if (sum >= drawn + 1) return i;
        }
        return 0;
    }

    /// Appends `other` in order; without `addedDuplicate`, skips what `list` already holds,
    /// including elements appended earlier in the same call.
    template <typename T>
    static void Add(std::vector<T>& list, const std::vector<T>& other, bool addedDuplicate) {
        if (&other == &list) {
            const std::vector<T> copy = other;
            Add(list, copy, addedDuplicate);
            return;
        }
        for (const T& item : other) {
            if (!addedDuplicate && std::find(list.begin(), list.end(), item) != list.end()) continue;
            list.push_back(item);
        }
    }

    /// Removes, for each element of `other` in order, its first occurrence in `list`.
    template <typename T>
    static void Remove(std::vector<T>& list, const std::vector<T>& other) {
        if (&other == &list) {
            list.clear();
            return;
        }
        for (const T& item : other) {
            auto it = std::find(list.begin(), list.end(), item);
            if (it != list.end()) list.erase(it);
        }
    }

    /// The elements' texts joined with "," and no spaces.
    template <typename T>
    static std::string ToText(const std::vector<T>& list) {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += ',';
            text += ElementText(list[i]);
        }
        return text;
    }

  private:
    template <typename T>
    static int Size(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }

    template <typename T>
    static std::string ElementText(const T& item) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(item);
        } else if constexpr (requires(std::ostream & os) { os << item; }) {
            std::ostringstream os;
            os << item;
            return os.str();
        } else {
            static_assert(std::is_enum_v<T>, "ToText needs an element that prints to a stream");
            return std::to_string(static_cast<std::underlying_type_t<T>>(item));
        }
    }
};

}  // namespace tamsel
