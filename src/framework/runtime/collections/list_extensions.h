#pragma once

// Shuffling and slicing of lists.

#include "base/random.h"
#include "framework/runtime/core/random_helper.h"

#include <stdexcept>
#include <vector>

namespace Brask::CustomExtensions {

/// In place, without touching the sequence of `RandomHelper`.
template <class T>
void ShuffleList(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

/// Moves the elements out in random order, with one draw of `RandomHelper` each.
template <class T>
std::vector<T> GetRandomList(std::vector<T>& inputList) {
    std::vector<T> result;
    while (!inputList.empty()) {
        result.push_back(inputList[RandomHelper::Range(0, static_cast<int>(inputList.size()))]);
        inputList.erase(std::ranges::find(inputList, result.back()));
    }
    return result;
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index)
        throw std::out_of_range("The slice lies outside the list");
    return {data.begin() + index, data.begin() + index + length};
}

} // namespace Brask::CustomExtensions
