/*
 * Shows one product and keeps its lock, ingredients and progress in step with the inventory and
 * the countdowns. OnInit has to run first, since it stores the panel and the product that the
 * other methods read. Init then works out the whole state afresh, while countdown events switch
 * just the part that shows the making.
 */
#include "game/facilities/workshops/recipe_row.h"

#include "base/numbers.h"
#include "framework/data/language/tr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void RecipeRow::OnInit(AbstractPage& panel, Product product) {
    m_Panel = &panel;
    m_Product = std::move(product);
    m_Icon->SetSprite(panel.FindSprite(m_Product.icon));
    m_Name->SetText(m_Product.name);
    m_Desc->SetText(m_Product.desc);
    m_Effect->SetText(m_Product.effect);
    ShowDurations();
    m_LockCondition->SetText(LockCondition());

    for (const auto& button : {m_MakeBtn, m_AdvertBtn})
        button->onClick.Add([] { AudioManager::S().PlayButtonSound(); });
    m_MakeBtn->onClick.Add({this, &RecipeRow::OnMakeClick});
    m_AdvertBtn->onClick.Add({this, &RecipeRow::OnAdvertClick});
    // Registered on the panel, so a row also hears the countdowns of other products and
    // OnCountdown has to sort them out.
    for (const EventID id : {EventID::OnCountdownerStart, EventID::OnCountdownerTick, EventID::OnCountdownerEnd})
        panel.RegisterEvent(id, {this, &RecipeRow::OnCountdown});
}

void RecipeRow::Init() {
    m_Lock->SetActive(!IsUnlock());
    m_UnLock->SetActive(IsUnlock());
    // A locked row keeps its place in the list, and its ingredients and progress are left
    // unfilled.
    if (!IsUnlock()) return;
    node().SetAsFirstSibling();
    SetMakeNeedRes();
    SetMaking(CountdownSystem::S().IsActive(StringID(), m_Product.id));
}

void RecipeRow::OnCountdown(int key, const Args& param) {
    const auto cd = param.Get<CountdownerPtr>(0);
    // The number alone is not enough, because the kind of countdown is part of the key as well.
    if (cd->ID == m_Product.id && cd->stringID == StringID())
        SetMaking(static_cast<EventID>(key) != EventID::OnCountdownerEnd);
}

void RecipeRow::SetMaking(bool making) {
    m_Making->SetActive(making);
    m_DontMaking->SetActive(!making);
    if (making) ShowCountdown();
}

// Call it while the countdown exists: the time and the countdowner are both used without a check
// for absence.
void RecipeRow::ShowCountdown() {
    m_RunningTime->SetText(CountdownSystem::S().GetCurrentCountdownTime(StringID(), m_Product.id).value());
    m_Progress->SetFillAmount(CountdownSystem::S().GetCountdowner(StringID(), m_Product.id)->GetProgress());
}

void RecipeRow::SetMakeNeedRes() {
    // Two ingredients fill both slots, and any other count shows the first alone. An empty recipe
    // would throw at the first at(0).
    const size_t shown = m_Product.recipe.size() == 2 ? 2 : 1;
    m_SecondIngredient->SetActive(shown == 2);
    for (size_t i = 0; i < shown; ++i) {
        const CostItem& ingredient = m_Product.recipe.at(i);
        m_IngredientIcons.at(i)->SetSprite(m_Panel->FindSprite(CommonUIMethod::GetIconName(ingredient.itemId)));
        m_IngredientCounts.at(i)->SetText(CountText(ingredient));
    }
    // Without the ingredients the buttons look spent; a tap still says what is missing.
    const bool stocked = MainGameMgr::S().inventoryMgr()->HaveEnoughItem(m_Product.recipe);
    m_MakeBtn->SetReady(stocked);
    // An advert that finishes a running product needs no ingredients, so its button then stays
    // ready whatever the stock.
    m_AdvertBtn->SetReady(stocked || !IsAdvertMade());
}

std::string RecipeRow::CountText(const CostItem& ingredient) const {
    const int held = MainGameMgr::S().inventoryMgr()->GetRawMaterialNumberForID(ingredient.itemId);
    const std::string needed = std::to_string(ingredient.value);
    // A surplus is capped: with 3 needed, 7 held reads "3/3", and 2 held reads "2/3" with the 2
    // coloured.
    return (held > ingredient.value ? needed : CommonUIMethod::GetStrForColor(kShortColor, std::to_string(held))) +
           "/" + needed;
}

std::string RecipeRow::GetTimeDesc(int minutes) {
    // Dividing as a float keeps part hours: 90 minutes become 1.5 hours, while 59 still reads as
    // minutes.
    return minutes < 60 ? Tr("{0}分钟", minutes) : Tr("{0}小时", FloatText(static_cast<float>(minutes) / 60));
}

} // namespace Moxhaven::Game
