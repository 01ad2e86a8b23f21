// The outcome engine's ways of choosing at random.
#pragma once

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace vorandel::outcome {

inline float RandomValue(Random& random) { return static_cast<float>(random.NextDouble()); }

inline int RandomIndex(std::size_t count, Random& random) {
    if (count == 0) throw std::logic_error("nothing to choose from");
    return random.Range(0, static_cast<int>(count));
}

template <class T>
const T& GetRandom(const std::vector<T>& list, Random& random) {
    return list[RandomIndex(list.size(), random)];
}

template <class T>
T TakeRandom(std::vector<T>& list, Random& random) {
    const auto entry = list.begin() + RandomIndex(list.size(), random);
    T taken = std::move(*entry);
    list.erase(entry);
    return taken;
}

// Swaps every position with one drawn from the whole list.
template <class T>
void Shuffle(std::span<T> list, Random& random) {
    for (T& element : list) std::swap(element, list[RandomIndex(list.size(), random)]);
}

}  // namespace vorandel::outcome
