// Collection helpers that the game no longer calls.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections.h"
#include "foundation/strings.h"

namespace vorandel {

namespace ArrayExtensions {

// A random index below `count` that isn't one of the two last given to any caller. When the list is too short for
// that, only the very last one is avoided, if that can be.
int GetIndexNoRepeat(int count);

template <class List>
ElementOf<List> SelectRandomNoRepeat(const List& list) {
    if (std::empty(list)) return {};
    return list[std::size(list) == 1 ? 0 : GetIndexNoRepeat(static_cast<int>(std::size(list)))];
}

// Adds the elements of `destino` that `origem` lacks, up to `max` in all: in front while there are fewer than `end`,
// then at the back.
template <class T>
std::vector<T> Insert(std::vector<T> origem, const std::vector<T>& destino, std::size_t max, std::size_t end) {
    for (const T& element : destino) {
        if (origem.size() >= max || Contains(origem, element)) continue;
        origem.insert(origem.size() < end ? origem.begin() : origem.end(), element);
    }
    return origem;
}

template <class T>
std::vector<T> AddWithoutRepeat(std::vector<T> array1, const std::vector<T>& array2, std::size_t max) {
    return Insert(std::move(array1), array2, max, 0);
}

// The first element greater than `target`, else the first of all. The array must not be empty.
int GetNextBiggerNumber(std::span<const int> array, int target);

// An index chosen in proportion to its weight; -1 when no weight is positive. An infinite weight always wins.
int GetRandomWeightedIndex(std::span<const float> weights);

template <class T>
std::vector<T> Concat(const std::vector<std::vector<T>>& arrays) {
    std::vector<T> all;
    for (const auto& array : arrays) all.insert(all.end(), array.begin(), array.end());
    return all;
}

// The separator follows every element, the last one too.
template <class List, class Converter>
std::string ToStringValues(const List& list, Converter toText, std::string_view separator) {
    std::string text;
    for (const auto& element : list) text.append(toText(element)).append(separator);
    return text;
}

}  // namespace ArrayExtensions

namespace ListExtensions {

template <class List>
void SetLast(List& list, ElementOf<List> value, std::size_t count = 0) {
    if (!std::empty(list)) list[std::size(list) - 1 - count] = std::move(value);
}

// Removes the handles that were never set; those of destroyed objects stay.
template <class T>
std::vector<T>& RemoveAllNull(std::vector<T>& handles) {
    std::erase_if(handles, [](const T& handle) { return !handle && !handle.IsDestroyed(); });
    return handles;
}

// The opposite: removes the handles of destroyed objects only.
template <class T>
void RemoveAllDestroyed(std::vector<T>& handles) {
    std::erase_if(handles, [](const T& handle) { return handle.IsDestroyed(); });
}

// For lists of pointers to a base class.
template <class T, class List>
std::vector<T*> FindAllByType(const List& list) {
    std::vector<T*> found;
    for (auto* element : list) {
        if (T* typed = dynamic_cast<T*>(element)) found.push_back(typed);
    }
    return found;
}

template <class T, class List>
T* FindByType(const List& list) {
    const std::vector<T*> found = FindAllByType<T>(list);
    return found.empty() ? nullptr : found.front();
}

// Skips null pointers, and throws std::bad_cast for an element of another type.
template <class T, class List>
std::vector<T*> ToType(const List& list) {
    std::vector<T*> typed;
    ForEach(list, [&](auto& element) { typed.push_back(&dynamic_cast<T&>(element)); });
    return typed;
}

// `names` lists the members from 0. Case is ignored, an empty text gives member 0, and an unknown one throws.
template <class Enum>
Enum ToEnum(std::string_view text, std::span<const std::string_view> names) {
    if (text.empty()) return Enum{};
    const auto found = std::ranges::find_if(names, [&](std::string_view name) { return EqualsIgnoreCase(name, text); });
    if (found == names.end()) throw std::invalid_argument("no member is named " + std::string(text));
    return static_cast<Enum>(found - names.begin());
}

}  // namespace ListExtensions

namespace DictionaryExtensions {

// "(key,value)" and the separator, for each entry.
template <class Map>
std::string ToStringValues(const Map& map, std::string_view separator) {
    const auto toText = [](const auto& entry) {
        return '(' + ElementText(entry.first) + ',' + ElementText(entry.second) + ')';
    };
    return ArrayExtensions::ToStringValues(map, toText, separator);
}

}  // namespace DictionaryExtensions
}  // namespace vorandel
