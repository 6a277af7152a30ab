/*
 * Draws one piece of equipment and sells its next class. `Init` binds the place to a disciple, and
 * `Refresh` reads the piece afresh, showing it as locked, empty or worn. `NextClassOf` serves both
 * the price on display and the purchase, so the two agree. After a purchase the owner's callback
 * redraws whatever depends on it.
 */
#include "game/disciples/roster/equipment_place.h"

#include "base/format.h"
#include "base/numbers.h"
#include "framework/data/language/language_table.h"
#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/equipment_table.h"

namespace Moxhaven::Game {
namespace {

using namespace CommonUIMethod;

constexpr char kRed[] = "#8C343C";

/// Null for an empty place, and at the last class.
const UpgradeCondition* NextClassOf(const CharaceterEquipment& piece) {
    // A piece of class 3 asks for the price of class 4. The saturating sum stops at the type's
    // limit instead of overflowing.
    return TDEquipmentConfigTable::GetEquipUpGradeConsume(piece.id(), SaturatingAdd(piece.Class, 1));
}

} // namespace

void EquipmentPlace::Init(CharacterItemPtr disciple, AbstractPage& panel, Action onUpgraded) {
    m_Disciple = std::move(disciple);
    m_Panel = &panel;
    m_OnUpgraded = std::move(onUpgraded);
    // `Init` runs at each opening of the details panel. Without clearing, the handlers would pile
    // up and one tap could buy several classes.
    m_Btn->onClick.Clear();
    m_Btn->onClick.Add({this, &EquipmentPlace::Choose});
    m_IntensifyBtn->onClick.Clear();
    m_IntensifyBtn->onClick.Add({this, &EquipmentPlace::Intensify});
}

void EquipmentPlace::Refresh() const {
    // Exactly one face shows: the lock, the plus with its hint, or the picture. The piece is
    // examined only once the place is unlocked.
    const bool isWorn = isUnlocked() && piece().IsHaveEquip();
    m_Lock->SetActive(!isUnlocked());
    m_Plus->SetActive(isUnlocked() && !isWorn);
    m_Hint->SetActive(isUnlocked() && !isWorn);
    m_Img->SetActive(isWorn);
    if (isWorn) m_Img->SetSprite(m_Panel->FindSprite(piece().GetIconName()));
    ShowTexts();
    ShowUpgradeCost();
}

void EquipmentPlace::ShowTexts() const {
    // Left empty where a case sets nothing, so old text is wiped: an open place without a piece
    // blanks all three, a locked one blanks the skill.
    std::string name, step, skill;
    if (!isUnlocked()) {
        const auto content = m_Type == PropType::Arms ? UnlockContent::EquipWeapon : UnlockContent::EquipArmor;
        name = GetStringForTableKey("Common_NotUnlocked");
        const int level = CharacterMgr::GetUnlockConfigInfo(content, 0);
        step = TDLanguageTable::GetFormat("Kungfu_OpensAt", GetStrForColor(kRed, std::to_string(level)));
    } else if (piece().IsHaveEquip()) {
        name = Tr(piece().Name);
        step = GetClass(piece().Class);
        // `AtkAddition` is a factor: 1.25 gives "+25%". Rounding matters because 1.15 less 1,
        // times 100, can come out just under 15, which a plain cast would turn into 14.
        skill = GetStringForTableKey("Disciple_Title_Skill") + " " +
                GetStrForColor(kRed, Format("+{0}%", std::lround((piece().AtkAddition - 1) * 100)));
    }
    m_NameValue->SetText(name);
    m_ClassValue->SetText(step);
    m_SkillValue->SetText(skill);
}

void EquipmentPlace::ShowUpgradeCost() const {
    const UpgradeCondition* cost = NextClassOf(piece());
    // Without a next class the whole upgrade part is hidden, and there is no cost to read below.
    m_Intensify->SetActive(cost != nullptr);
    if (!cost) return;
    const int have = MainGameMgr::S().inventoryMgr()->GetRawMaterialNumberForID(cost->PropID);
    const std::string held = std::to_string(GetCurItem(have, cost->Number));
    // Colour and readiness compare the true stock, not the text made from it. With 3 stones of 5
    // the held figure is red and the button not ready; with 5 it is plain and ready.
    m_IntensifyValue->SetText(Format("{0}/{1}", have < cost->Number ? GetStrForColor(kRed, held) : held, cost->Number));
    m_IntensifyImg->SetSprite(m_Panel->FindSprite(TDItemConfigTable::GetIconName(cost->PropID)));
    m_IntensifyBtn->SetReady(have >= cost->Number); // a tap still says that the stones are too few
}

void EquipmentPlace::Choose() const {
    AudioManager::S().PlayButtonSound();
    // A locked place answers with the reason instead of opening the choice.
    if (!isUnlocked()) return FloatMessage::S().ShowMsg(Tr("弟子等级不足，先去升级吧"));
    UIMgr::S().OpenPanel(UIID::WearableLearningPanel, Args{m_Type, m_Disciple});
}

void EquipmentPlace::Intensify() const {
    AudioManager::S().PlayButtonSound();
    // Looked up again at each tap, since an earlier purchase may have reached the last class.
    const UpgradeCondition* cost = NextClassOf(piece());
    if (!cost) return;
    InventoryMgr& stock = *MainGameMgr::S().inventoryMgr();
    const auto material = static_cast<RawMaterial>(cost->PropID);
    // The button can be tapped while not ready, so the stock is checked here too. Nothing is taken
    // unless the full price is there.
    if (!stock.CheckItemInInventory(material, cost->Number))
        return FloatMessage::S().ShowMsg(GetStringForTableKey("Common_Popup_Materials"));
    stock.RemoveItem(PropItem(material), cost->Number);
    // The class rises before the force is worked out, so that the new class can count. The
    // callback comes last because it redraws both the force and the stock.
    piece().UpGradeClass(m_Disciple->id);
    m_Disciple->CalculateForceValue();
    m_OnUpgraded();
}

} // namespace Moxhaven::Game
