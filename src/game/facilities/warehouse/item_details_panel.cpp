/*
 * Shows one stack of the inventory and sells a chosen part of it. OnPanelOpen stores the item
 * before anything else, as the icon, name and prices are read from it. The buttons change the
 * amount through ChangeCount, which clamps it to the stack and rewrites the texts. Sell fits the
 * amount once more, removes the items, pays the coins and sends the event on which the warehouse
 * panel refills its shelves.
 */
#include "game/facilities/warehouse/item_details_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "framework/data/language/tr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/facilities/inventory/item_icon.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

namespace {

constexpr float kHoldSeconds = 0.5f, kRepeatSeconds = 0.2f;

std::string FullName(const ItemBase& item) {
    const auto* piece = item.ToSubType<EquipmentItem>();
    if (!piece) return Tr(item.Name);
    const int step = static_cast<int>(piece->ClassID);
    // The Chinese pattern leaves the third argument, the plain number, unused; a translation can
    // take it as {2}.
    return Tr("{0}{1}阶", Tr(item.Name), CommonUIMethod::GetTextNumber(step), step);
}

} // namespace

void ItemDetailsPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    m_BlackBtn->onClick.Add({this, &ItemDetailsPanel::OnCloseClick});
    m_SellBtn->onClick.Add({this, &ItemDetailsPanel::Sell});
    BindCountButton(*m_IncreaseBtn, 1);
    BindCountButton(*m_ReduceBtn, -1);
}

void ItemDetailsPanel::OnPanelOpen(const Args& args) {
    m_CurInventoryItem = args.Get<ItemPtr>(0);
    ShowItemIcon(*this, *m_CurInventoryItem, *m_ItemIcon, *m_KungfuName);
    GenerateItemName();
    m_BriefIntroduction->SetText(Tr(m_CurInventoryItem->Desc));
    m_UnitPrice->SetText(std::to_string(m_CurInventoryItem->Price));
    ChangeCount(0);
}

void ItemDetailsPanel::GenerateItemName() {
    // An English name is too long for a slot to each letter, and takes the first one whole.
    const std::string name = FullName(*m_CurInventoryItem);
    // A Chinese name of 4 characters fills slots 0 to 3, and one longer than the slots is cut off.
    // An English name of 12 goes whole into the first slot, so the second would start at 12 and is
    // hidden.
    const int perSlot = CommonUIMethod::IsChinese() ? 1 : CharacterCount(name);
    int first = 0;
    for (const Ref<Image>& slot : m_NameList) {
        const bool isUsed = first < CharacterCount(name);
        slot->SetActive(isUsed);
        slot->GetComponentInChildren<Text>(true)->SetText(isUsed ? Substring(name, first, perSlot) : "");
        first += perSlot;
    }
}

void ItemDetailsPanel::BindCountButton(Button& button, int step) {
    button.onClick.Add({this, [this, step] {
                            AudioManager::S().PlayButtonSound();
                            ChangeCount(step);
                        }});
    const Ref<PointerTrigger> trigger = button.GetComponent<PointerTrigger>();
    trigger->onPointerDown.Add({this, [this, step] {
                                    // A second press without a release between must not leave two
                                    // loops stepping the count.
                                    m_Repeating.Stop();
                                    m_Repeating = StartRoutine(Repeat(step));
                                }});
    trigger->onPointerUp.Add({this, [this] { m_Repeating.Stop(); }});
}

Routine ItemDetailsPanel::Repeat(int step) {
    co_await WaitSeconds(kHoldSeconds);
    for (;;) {
        // The first repeat comes after 0.5 + 0.2 = 0.7 seconds, the next at 0.9.
        co_await WaitSeconds(kRepeatSeconds);
        ChangeCount(step);
    }
}

void ItemDetailsPanel::ChangeCount(int step) {
    const int held = m_CurInventoryItem->Number;
    // With 5 picked and the stack down to 3, this gives 3; the inner max keeps the bounds in
    // order.
    m_SelectedNumber = std::clamp(m_SelectedNumber + step, 0, std::max(held, 0));
    m_Have->SetText(std::to_string(held));
    m_SellNumber->SetText(Format("{0}/{1}", m_SelectedNumber, held));
    m_AllPrice->SetText(std::to_string(AllPrice()));
}

void ItemDetailsPanel::Sell() {
    AudioManager::S().PlayButtonSound();
    if (!hasOpen()) return;
    ChangeCount(0); // Never more than is held now.
    MainGameMgr::S().inventoryMgr()->RemoveItem(*m_CurInventoryItem, m_SelectedNumber);
    // The price goes by the selected number, so the removal above does not change it.
    Player().AddCoinNum(AllPrice());
    SendEvent(EventID::RefreshWarehouseRes);
    CloseSelfPanel();
}

} // namespace Moxhaven::Game
