/*
 * Puts a reward's sprites on images that the caller supplies. A kungfu reward is drawn as a
 * scroll, with its cover chosen by quality and its emblem by type; other kinds use their own
 * single sprite. The sprites are looked up through the given panel, so that panel must be able to
 * find them.
 */
#include "game/tasks/rewards/reward_icon.h"

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_page.h"
#include "game/tables/kungfu_tables.h"

namespace Moxhaven::Game {

namespace {

std::string CoverName(KungfuQuality quality) {
    switch (quality) {
    case KungfuQuality::Master: return "Excellent";
    case KungfuQuality::Super: return "Advanced";
    case KungfuQuality::Normal: break;
    }
    // Normal ends up here, and so does a value outside the enum.
    return "Introduction";
}

} // namespace

void RewardIcon::Show(AbstractPage& panel, const RewardBase& reward, Image& icon, Image& emblem) {
    if (reward.RewardItem() == RewardItemType::Kongfu) {
        // value() throws when there is no key, but KeyedReward, from which scrolls are made, fills
        // it in.
        return ShowScroll(panel, static_cast<KungfuType>(reward.KeyID().value()), icon, emblem);
    }
    icon.SetSprite(panel.FindSprite(reward.SpriteName()));
    emblem.SetActive(false);
}

void RewardIcon::ShowScroll(AbstractPage& panel, KungfuType type, Image& cover, Image& emblem) {
    const KungfuConfigInfo* kungfu = TDKongfuConfigTable::GetKungfuConfigInfo(type);
    // A type without a table row gets the cover of the Normal grade.
    cover.SetSprite(panel.FindSprite(CoverName(kungfu ? kungfu->KungfuQuality : KungfuQuality::Normal)));
    emblem.SetSprite(panel.FindSprite(TDKongfuConfigTable::GetIconName(type)));
    // The same image may have been hidden by Show for an earlier reward, so it is switched on
    // explicitly.
    emblem.SetActive(true);
}

} // namespace Moxhaven::Game
