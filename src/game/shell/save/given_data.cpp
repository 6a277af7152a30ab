/*
 * Keeps the save's copy of the sign-in and first-gift marks in step with the preferences. `Settle`
 * picks the direction: `Spread` writes the copy out, `Gather` reads the preferences in and marks
 * the save dirty on a difference.
 */
#include "game/shell/save/given_data.h"

#include "engine/host/preferences.h"
#include "game/facilities/sign_in/sign_system_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"

#include <tuple>
#include <utility>

namespace Moxhaven::Game {
namespace {

const SignState& Week() {
    return SignSystemMgr::S().weekSignState();
}

} // namespace

void GivenData::Gather() {
    const auto before = std::tie(signInIndex, signInDay, firstGift);
    const auto now =
        std::make_tuple(Preferences::GetInt(Week().indexKey(), -1), Preferences::GetString(Week().dayKey()),
                        Preferences::GetInt(GameplayMgr::FIRST_GIFT_KEY) == 1);
    if (before == now) return;
    std::tie(signInIndex, signInDay, firstGift) = now;
    SetDataDirty();
}

void GivenData::Settle(bool isNewGame, bool isWhole) {
    // A new game spreads its defaults too: index -1, an empty date and no first-gift key, so marks
    // that outlived a lost save are cleared.
    if (isNewGame || (settled && isWhole))
        Spread();
    else
        Gather();
    if (!std::exchange(settled, true)) SetDataDirty();
}

void GivenData::Spread() const {
    Preferences::SetInt(Week().indexKey(), signInIndex);
    Preferences::SetString(Week().dayKey(), signInDay);
    if (firstGift)
        Preferences::SetInt(GameplayMgr::FIRST_GIFT_KEY, 1);
    else
        Preferences::DeleteKey(GameplayMgr::FIRST_GIFT_KEY);
}

} // namespace Moxhaven::Game
