#pragma once

// A binary heap of pointers to elements that know their score and remember their slot. The root is slot 1.

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Brask {

enum class eBinaryHeapSortMode { kMin, kMax };
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

template <class T>
concept IBinaryHeapElement = requires(T& element) {
    { element.sortScore() } -> std::convertible_to<float>;
    element.SetHeapIndex(1);
};

/// Elements of equal score come out in an order that the heap's shape decides.
template <IBinaryHeapElement T>
class BinaryHeap {
public:
    using Element = std::shared_ptr<T>;

    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode)
        : m_Array(static_cast<size_t>(minSize)), m_SortMode(sortMode) {}
    BinaryHeap(std::span<const Element> dataArray, eBinaryHeapSortMode sortMode)
        : m_Array(dataArray.empty() ? DEFAULT_SIZE : dataArray.size() + 1), m_SortMode(sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    bool HasValue() const { return m_LastChildIndex > 0; }
    Element Top() const { return GetElement(1); }
    Element GetElement(int index) const { return Holds(index) ? At(index) : nullptr; }

    void Clear() {
        m_LastChildIndex = 0;
        m_Array = std::vector<Element>(DEFAULT_SIZE);
    }

    void Insert(Element element) {
        Append(std::move(element));
        SiftUp(m_LastChildIndex);
    }

    void Insert(std::span<const Element> dataArray, eBinaryHeapBuildMode buildMode) {
        const bool oneByOne = buildMode == eBinaryHeapBuildMode::kNLog;
        for (const Element& element : dataArray) oneByOne ? Insert(element) : Append(element);
        if (!oneByOne) SortAsCurrentMode();
    }

    Element Pop() {
        Element top = Top();
        RemoveAt(1);
        return top;
    }

    void RemoveAt(int index) {
        if (!Holds(index)) return;
        Element last = std::move(At(m_LastChildIndex--));
        if (Holds(index)) {
            Place(std::move(last), index);
            RebuildAtIndex(index);
        }
    }

    /// Restores the order after the score of the element in that slot has changed.
    void RebuildAtIndex(int index) {
        if (!Holds(index)) return;
        if (index > 1 && Precedes(At(index), At(index / 2)))
            SiftUp(index);
        else
            SiftDown(index);
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (m_SortMode == sortMode) return;
        m_SortMode = sortMode;
        SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        for (int index = m_LastChildIndex / 2; index >= 1; --index) SiftDown(index);
    }

private:
    static constexpr size_t DEFAULT_SIZE = 10;
    static constexpr size_t MAX_SIZE = 1 << 30;
    static constexpr float m_GrowthFactor = 1.6f;

    bool Holds(int index) const { return index >= 1 && index <= m_LastChildIndex; }
    Element& At(int index) { return m_Array[static_cast<size_t>(index)]; }
    const Element& At(int index) const { return m_Array[static_cast<size_t>(index)]; }

    bool Precedes(const Element& a, const Element& b) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                       : a->sortScore() > b->sortScore();
    }

    void Place(Element element, int index) {
        element->SetHeapIndex(index);
        At(index) = std::move(element);
    }

    void Append(Element element) {
        if (!element) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
        if (m_LastChildIndex + 1 >= std::ssize(m_Array)) Grow();
        Place(std::move(element), ++m_LastChildIndex);
    }

    void Grow() {
        const auto scaled = static_cast<size_t>(std::nearbyint(static_cast<float>(m_Array.size()) * m_GrowthFactor));
        const size_t size = std::max(m_Array.size() + 4, scaled);
        if (size > MAX_SIZE)
            throw std::length_error(
                "Binary Heap Size really large (2^18). A heap size this large is probably the cause of pathfinding running in an infinite loop.");
        m_Array.resize(size);
    }

    void SiftUp(int index) {
        Element element = std::move(At(index));
        for (; index > 1 && Precedes(element, At(index / 2)); index /= 2) Place(std::move(At(index / 2)), index);
        Place(std::move(element), index);
    }

    void SiftDown(int index) {
        Element element = std::move(At(index));
        for (int child = 2 * index; Holds(child); child = 2 * index) {
            if (Holds(child + 1) && Precedes(At(child + 1), At(child))) ++child;
            if (!Precedes(At(child), element)) break;
            Place(std::move(At(child)), index);
            index = child;
        }
        Place(std::move(element), index);
    }

    std::vector<Element> m_Array;
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

} // namespace Brask
