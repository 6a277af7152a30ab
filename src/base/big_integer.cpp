/*
 * Wraps GMP integers behind a shared pointer, so that the header needs no GMP. Each operation
 * computes a new value and wraps it in a new BigInteger; existing digits are never changed. Copies
 * can therefore share one allocation. The class declares its copy operations and so has no move,
 * which means that m_Digits is never left null.
 */
#include "base/big_integer.h"

#include "base/text.h"

#include <gmpxx.h>

struct BigInteger::Digits {
    mpz_class value;
};

namespace {

mpz_class Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string digits(text.substr(negative || text.starts_with('+') ? 1 : 0));
    // Rejects an empty text, a lone sign, a second sign as in "+-5", and spaces.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw ParseError(text, "a whole number");
    // Base 10 is given explicitly because GMP would otherwise take a leading zero as octal: "010"
    // must be 10, not 8.
    return mpz_class(digits, 10) * (negative ? -1 : 1);
}

/// The library would answer zero with a signal.
const mpz_class& Divisor(const mpz_class& value) {
    if (value == 0) throw std::domain_error("Division by zero");
    return value;
}

} // namespace

BigInteger::BigInteger(Digits digits) : m_Digits(std::make_shared<Digits>(std::move(digits))) {}
BigInteger::BigInteger(int64_t value) : BigInteger(Digits{value}) {}
BigInteger::BigInteger(std::string_view text) : BigInteger(Digits{Parse(text)}) {}

std::string BigInteger::ToString() const {
    return m_Digits->value.get_str();
}

int64_t BigInteger::ToInt64() const {
    // Checked first because get_si does not report overflow; it would return a truncated number.
    if (!m_Digits->value.fits_slong_p()) throw std::overflow_error("Too large for 64 bits: " + ToString());
    return m_Digits->value.get_si();
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.m_Digits->value + b.m_Digits->value});
}
BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.m_Digits->value - b.m_Digits->value});
}
BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.m_Digits->value * b.m_Digits->value});
}
// Truncation gives -7 / 2 = -3, and the remainder below takes the dividend's sign: -7 % 2 = -1.
BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.m_Digits->value / Divisor(b.m_Digits->value)});
}
BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Digits{a.m_Digits->value % Divisor(b.m_Digits->value)});
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    // GMP's cmp promises only a sign, not exactly -1, 0 or 1, so it is compared with zero to get
    // an ordering.
    return cmp(m_Digits->value, other.m_Digits->value) <=> 0;
}
