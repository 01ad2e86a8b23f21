// Random choice, shuffling and text forms for any sized, indexable collection.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "foundation/numbers.h"

namespace vorandel {

template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

template <class List, class Element>
bool Contains(const List& list, const Element& element) {
    return std::ranges::find(list, element) != std::end(list);
}

// An element's ordinary text: numbers in plain digits, texts as they are.
template <class T>
std::string ElementText(const T& element) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(element);
    } else if constexpr (std::is_enum_v<T>) {
        return ToInvariant(static_cast<int>(element));
    } else {
        return ToInvariant(element);
    }
}

namespace ListExtensions {

// The element `count` places before the last; the type's default for an empty list.
template <class List>
ElementOf<List> GetLast(const List& list, std::size_t count = 0) {
    return std::empty(list) ? ElementOf<List>{} : list[std::size(list) - 1 - count];
}

// The separator follows every element, the last one too.
template <class List>
std::string ToStringValues(const List& list, std::string_view separator = " ") {
    std::string text;
    for (const auto& element : list) text.append(ElementText(element)).append(separator);
    return text;
}

// For pointers and handles: calls `action` with what each one refers to, skipping those that are none.
template <class List, class Callback>
void ForEach(const List& list, Callback action) {
    for (const auto& element : list) {
        if (element) action(*element);
    }
}

// Removes the handles that are empty or whose object was destroyed.
template <class T>
void RemoveAllNullComponent(std::vector<T>& handles) {
    std::erase_if(handles, [](const T& handle) { return !handle; });
}

}  // namespace ListExtensions

namespace ArrayExtensions {

// The type's default for an empty list.
template <class List>
ElementOf<List> SelectRandom(const List& list, Random& random = SharedRandom()) {
    if (std::empty(list)) return {};
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

// Always `count` picks, without putting back; once the list is used up, the type's default.
template <class List>
std::vector<ElementOf<List>> SelectRandomMany(const List& list, int count, Random& random = SharedRandom()) {
    std::vector<ElementOf<List>> left(std::begin(list), std::end(list));
    std::vector<ElementOf<List>> picks;
    for (int i = 0; i < count; ++i) {
        picks.push_back(SelectRandom(left, random));
        if (!left.empty()) left.erase(std::ranges::find(left, picks.back()));
    }
    return picks;
}

// True when `a` holds every element of `b`; sharing some is not enough.
template <class A, class B>
bool HasIntersection(const A& a, const B& b) {
    return std::ranges::all_of(b, [&](const auto& element) { return Contains(a, element); });
}

// Shuffling draws from a generator of its own, seeded once from the shared one.
Random& ShuffleRandom();

// Every order is equally likely. Unlike std::shuffle, one seed gives one order with any standard library.
template <class List>
void Shuffle(List&& list, Random& random = ShuffleRandom()) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
}

// Swaps each element of [initial, end) in turn with a random one of that range.
template <class List>
void ShuffleRange(List&& list, int initial, int end, Random& random = SharedRandom()) {
    for (int i = initial; i < end; ++i) std::swap(list[i], list[random.Range(initial, end)]);
}

// Each row on a line of its own, after a line break.
template <class Rows>
std::string ToStringMatrix(const Rows& rows, std::string_view separator = " ") {
    std::string text;
    for (const auto& row : rows) text.append("\n").append(ListExtensions::ToStringValues(row, separator));
    return text;
}

// The numbers of a text such as "[1, 2]", whatever its first and last characters; none when a piece isn't a number.
std::optional<std::vector<int>> ToArrayInt(std::string_view text);
std::optional<std::vector<float>> ToArrayFloat(std::string_view text);
// The pieces of a text such as "[a,b,]"; the brackets and the last separator are optional.
std::vector<std::string> ToArrayString(std::string_view text, char separator = ',');

}  // namespace ArrayExtensions
}  // namespace vorandel
