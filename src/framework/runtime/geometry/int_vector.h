/*
 * Implements component-wise integer arithmetic once, in a base that is given the concrete vector
 * type. Each operator passes a 64-bit formula to `Each`, which narrows the results and stores them
 * through `SetAt`. A vector type therefore has to supply a default constructor, `operator[]` and
 * `SetAt`.
 */
#pragma once

// Integer vectors. Their arithmetic wraps in 32 bits, and division truncates toward zero.

#include <cstdint>
#include <stdexcept>

namespace Brask {

/// What both vectors share, written over their indexers.
template <class Vector, int SIZE>
struct IntVectorArithmetic {
    // Widening first avoids signed overflow, which is undefined in `int`: 2147483647 + 1 becomes
    // 2147483648, and narrowing makes it -2147483648.
    friend Vector operator+(const Vector& a, const Vector& b) {
        return Each([&](int i) { return int64_t{a[i]} + b[i]; });
    }
    friend Vector operator-(const Vector& a, const Vector& b) {
        return Each([&](int i) { return int64_t{a[i]} - b[i]; });
    }
    friend Vector operator-(const Vector& a) { return Vector() - a; }
    friend Vector operator*(const Vector& a, int d) {
        return Each([&](int i) { return int64_t{a[i]} * d; });
    }
    friend Vector operator*(int d, const Vector& a) { return a * d; }
    friend Vector operator/(const Vector& a, int d) {
        // An integer division by zero is undefined, so it is turned into an exception. The 64-bit
        // quotient also covers -2147483648 / -1, which does not fit in `int` and wraps back to
        // -2147483648.
        if (d == 0) throw std::domain_error("Division by zero");
        return Each([&](int i) { return int64_t{a[i]} / d; });
    }
    // The defaulted comparisons of the vectors compare their base too, and would be deleted
    // without this one. The base has no data, so it never makes two vectors differ.
    bool operator==(const IntVectorArithmetic&) const = default;

private:
    static Vector Each(auto component) {
        Vector result;
        for (int i = 0; i < SIZE; ++i) result.SetAt(i, static_cast<int>(component(i)));
        return result;
    }
};

/// An index that names no component reads as 0 and is not written.
struct Vector2Int : IntVectorArithmetic<Vector2Int, 2> {
    static const Vector2Int zero;
    int x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    void Set(int newX, int newY) { *this = {newX, newY}; }
    int operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0; }
    void SetAt(int index, int value) { Set(index == 0 ? value : x, index == 1 ? value : y); }
    bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int : IntVectorArithmetic<Vector3Int, 3> {
    static const Vector3Int zero;
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

    void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
    // Indices other than 2 go to the two-component indexer, so 3 or -1 gives 0.
    int operator[](int index) const { return index == 2 ? z : Vector2Int(x, y)[index]; }
    void SetAt(int index, int value) { Set(index == 0 ? value : x, index == 1 ? value : y, index == 2 ? value : z); }
    bool operator==(const Vector3Int&) const = default;
};

// Defined out here because a class is still incomplete inside its own body and cannot hold a
// constexpr object of itself there.
inline constexpr Vector2Int Vector2Int::zero;
inline constexpr Vector3Int Vector3Int::zero;

} // namespace Brask
