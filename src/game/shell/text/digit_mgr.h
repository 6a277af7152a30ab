#pragma once

#include "base/big_integer.h"
#include "base/enum_names.h"
#include "game/model/game_namespace.h"

// Large counts and durations as short texts. Dropped digits are cut, never rounded.

namespace Moxhaven::Game {

NAMED_ENUM(DigitSign, K, M, G, T, P, E, Z, Y, B, N, D, None)

namespace DigitMgr {

/// The three to five leading digits that are shown before the suffix.
int GetShowDigitSum(int64_t digit);
/// The suffix for a number whose text is that long.
std::string GetShowDigitSignByLength(int digitLength);
/// "12345K".
std::string GetShowDigitSumSign(int64_t digit);
/// "12,345K".
std::string GetShowFormatDigitSumSign(int64_t digit);
std::string GetStrDigitSign(DigitSign sign);
DigitSign GetStrDigitSignType(std::string_view strSign);

/// Seconds as "mm:ss", and as "hh:mm:ss".
std::string GetCountDownBySum(int sum);
std::string GetGameTimeByS(int64_t s);
/// "x 1.5".
std::string GetInComeByFloatValue(float sum);

} // namespace DigitMgr

namespace BigIntToShortHelper {
/// One decimal and K, M or B, for anything above a thousand.
std::string BigToShortString(const BigInteger& num);
} // namespace BigIntToShortHelper

} // namespace Moxhaven::Game
