// The half of CommonUIMethod that reads what the player owns.

#include "engine/ui/widgets.h"
#include "framework/runtime/events/event_system.h"
#include "framework/ui/messages/float_message.h"
#include "framework/ui/panels/abstract_page.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/define.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/facility_level_info.h"

namespace Moxhaven::Game {
namespace {

// Marks the price the player cannot pay; one that can be paid is black.
constexpr Color kShortage{0.5647f, 0.2431f, 0.2666f, 1};

bool HasEnough(const CostItem& cost) {
    return MainGameMgr::S().inventoryMgr()->CheckItemInInventory(static_cast<RawMaterial>(cost.itemId), cost.value);
}

// The result is always false, so a check can return this call directly and give its reason in the
// same statement.
bool Refuse(const char* reasonKey, bool floatMessage) {
    if (floatMessage) FloatMessage::S().ShowMsg(CommonUIMethod::GetStringForTableKey(reasonKey));
    return false;
}

// One line of a price: an icon and its "have/need" text. It holds references, so it must not
// outlive the widgets; here it lives for a single refresh.
struct CostRow {
    void SetActive(bool active) const {
        // Climbs from the icon until a node also contains the text. If none does, it ends at the
        // topmost node, and that one is switched.
        Node* row = &icon.node();
        while (row->parent() && !value.node().IsChildOf(*row)) row = row->parent();
        row->SetActive(active);
    }

    void Show(SpritePtr sprite, int64_t have, int need) const {
        // What the player has is capped at the need, so owning 500 of 120 shows "120/120".
        icon.SetSprite(std::move(sprite));
        value.SetText(CommonUIMethod::GetTenThousand(std::min<int64_t>(have, need)) + Define::SLASH +
                      CommonUIMethod::GetTenThousand(need));
    }

    Text& value;
    Image& icon;
};

} // namespace

std::string CommonUIMethod::GetIconName(int itemId) {
    return MainGameMgr::S().inventoryMgr()->GetIconName(itemId);
}

std::string CommonUIMethod::GetCurCoin(const FacilityLevelInfo& info) {
    // Compared in 64 bits, so a large purse is not cut before the minimum is taken.
    return GetTenThousand(std::min<int64_t>(Player().GetCoinNum(), info.upgradeCoinCost));
}

void CommonUIMethod::CheckResFontColor(const CostItem& cost, Text& label) {
    label.SetColor(HasEnough(cost) ? Color::Black() : kShortage);
}

void CommonUIMethod::CheckCoinFontColor(const FacilityLevelInfo& info, Text& label) {
    label.SetColor(Player().CheckHaveCoin(info.upgradeCoinCost) ? Color::Black() : kShortage);
}

void CommonUIMethod::RefreshUpgradeResInfo(const std::vector<CostItem>& costItems, Text* res1Value, Image* res1Image,
                                           Text* res2Value, Image* res2Image, Text* res3Value, Image* res3Image,
                                           const FacilityLevelInfo* info, AbstractPage* panel) {
    // All six widgets are required up front, even those whose row ends up hidden.
    const CostRow rows[] = {{Require(res1Value), Require(res1Image)},
                            {Require(res2Value), Require(res2Image)},
                            {Require(res3Value), Require(res3Image)}};
    const std::size_t materials = costItems.size();
    // One row is reserved for the coins, so two materials are the limit. With more, or without
    // `info`, the rows stay as they were.
    if (!info || materials >= std::size(rows)) return;
    // One material shows rows 0 and 1, two show all three. The test for more than 0 is needed
    // because otherwise row 0 would stay visible with no materials.
    for (std::size_t i = 0; i < std::size(rows); ++i) rows[i].SetActive(materials > 0 && i <= materials);
    if (materials == 0) return;

    for (std::size_t i = 0; i < materials; ++i) {
        const CostItem& cost = costItems[i];
        const int have = MainGameMgr::S().inventoryMgr()->GetRawMaterialNumberForID(cost.itemId);
        rows[i].Show(Require(panel).FindSprite(GetIconName(cost.itemId)), have, cost.value);
        // The colour comes from the inventory check and not from the text, whose first number is
        // capped.
        CheckResFontColor(cost, rows[i].value);
    }
    // The coins take the row right after the last material: row 1 after one, row 2 after two.
    rows[materials].Show(Require(panel).FindSprite("Coin"), Player().GetCoinNum(), info->upgradeCoinCost);
    CheckCoinFontColor(*info, rows[materials].value);
}

bool CommonUIMethod::CheackIsBuild(const FacilityLevelInfo* info, const std::vector<CostItem>& costItems,
                                   bool floatMessage) {
    if (!info) return false;
    const int lobbyLevel = FacilityMgr::GetLobbyCurLevel();
    // The lobby comes first, and each refusal returns at once, so the player sees one reason at a
    // time.
    if (lobbyLevel < info->upgradeNeedLobbyLevel) return Refuse(Define::COMMON_POPUP_NEEDLOBBY, floatMessage);
    return CheckPropIsEnough(info, costItems, floatMessage);
}

bool CommonUIMethod::CheckPropIsEnough(const FacilityLevelInfo* info, const std::vector<CostItem>& costItems,
                                       bool floatMessage) {
    if (!info) return false;
    // An empty list passes, which leaves the decision to the coins.
    if (!std::ranges::all_of(costItems, HasEnough)) return Refuse(Define::COMMON_POPUP_MATERIALS, floatMessage);
    // Refuse runs only when the coins fall short, and its false becomes the result.
    return Player().CheckHaveCoin(info->upgradeCoinCost) || Refuse(Define::COMMON_POPUP_COIN, floatMessage);
}

bool CommonUIMethod::CheackRecruitmentOrder() {
    const RecruitDiscipleMgr& recruiter = *MainGameMgr::S().recruitDisciplerMgr();
    // The silver medal is asked about only when the gold one does not allow recruiting.
    const bool canRecruit =
        recruiter.CanRecruit(RecruitType::GoldMedal) || recruiter.CanRecruit(RecruitType::SilverMedal);
    // Sent on every call, whether or not the answer has changed, so listeners can be refreshed by
    // calling this.
    EventSystem::S().Send(EventID::OnSendRecruitable, canRecruit);
    return canRecruit;
}

} // namespace Moxhaven::Game
