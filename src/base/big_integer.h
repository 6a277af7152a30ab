#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A signed integer of any size. Division truncates toward zero, and by zero it throws.
class BigInteger {
public:
    BigInteger(int64_t value = 0);
    /// Reads decimal digits with an optional sign; throws `ParseError`.
    explicit BigInteger(std::string_view text);
    BigInteger(const BigInteger&) = default;
    BigInteger& operator=(const BigInteger&) = default;

    std::string ToString() const;
    /// Throws when the value does not fit.
    int64_t ToInt64() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger operator-() const { return BigInteger() - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }

    std::strong_ordering operator<=>(const BigInteger& other) const;
    bool operator==(const BigInteger& other) const { return std::is_eq(*this <=> other); }

private:
    struct Digits;
    explicit BigInteger(Digits digits);

    std::shared_ptr<const Digits> m_Digits;
};
