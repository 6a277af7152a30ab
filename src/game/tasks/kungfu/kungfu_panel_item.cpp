/*
 * Draws one kungfu slot of a disciple and answers a tap on it. The slot's lock state, read afresh
 * from the disciple at each drawing and each tap, picks one of three looks: learned, open but
 * empty, or locked. No copy of the slot is kept, so a change to it shows only after another
 * RefeshKungfuInfo().
 */
#include "game/tasks/kungfu/kungfu_panel_item.h"

#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/record/character_item.h"
#include "game/model/define.h"
#include "game/model/ui_id.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tasks/rewards/reward_icon.h"

namespace Moxhaven::Game {

namespace {
constexpr std::string_view kStress = "#8C343C";
}

void KungfuPanelItem::OnInit(CharacterItemPtr disciple, int slotIndex, int unlockLevel, AbstractPage& panel) {
    // A disciple already set means that the handler is in place; adding it at each call would make
    // one tap act several times. The test must therefore come before the assignment below.
    if (!m_CurDisciple) m_KungfuBtn->onClick.Add({this, &KungfuPanelItem::OnClick});
    m_CurDisciple = std::move(disciple);
    m_CurIndex = slotIndex;
    m_UnLockLevel = unlockLevel;
    m_Panel = &panel;
    RefeshKungfuInfo();
}

void KungfuPanelItem::RefeshKungfuInfo() {
    using namespace CommonUIMethod;
    const CharacterKongfuData& slot = m_CurDisciple->kongfus.at(m_CurIndex);
    const bool learned = slot.KungfuLockState == KungfuLockState::Learned;
    m_LearnBg->SetActive(learned);
    m_SelectBg->SetActive(learned);
    m_NotLearnBg->SetActive(!learned);

    if (learned) {
        ShowLearned(Require(slot.CharacterKongfu));
    } else if (slot.KungfuLockState == KungfuLockState::NotLearning) {
        ShowEmpty("kungfu_State_NotLearned", GetStringForTableKey("kungfu_State_Learnable"), "NotStudy");
    } else {
        const std::string level = GetStrForColor(kStress, std::to_string(m_UnLockLevel));
        // An unlock level of 20 gives the text with 20 in the stress colour; -1 leaves the line
        // empty.
        ShowEmpty(Define::COMMON_NOTUNLOCKED, m_UnLockLevel == -1 ? std::string() : Tr("Kungfu_OpensAt", level),
                  "Lock1");
    }
}

void KungfuPanelItem::ShowLearned(const CharacterKongfu& kungfu) {
    using namespace CommonUIMethod;
    m_KungfuName->SetText(Tr(kungfu.name));
    // The number stands between two unit words; a level for which GetTextNumber() has nothing
    // leaves just those two.
    m_ClassValue->SetText(GetStringForTableKey(Define::COMMON_UNIT_ONLY) +
                          GetTextNumber(kungfu.dbData.level).value_or("") +
                          GetStringForTableKey(Define::COMMON_UNIT_LAYER));
    m_KungfuAddition->SetText(GetStringForTableKey("Kungfu_Title") +
                              GetStrForColor(kStress, GetBonus(kungfu.atkScale)));
    // The learned and the empty looks share these texts, so what ShowEmpty() wrote here has to be
    // cleared.
    m_RestrictionsValue->SetText({});
    RewardIcon::ShowScroll(*m_Panel, kungfu.GetKongfuType(), *m_LearnBg, *m_SelectBg);
}

void KungfuPanelItem::ShowEmpty(std::string_view nameKey, const std::string& restriction, const std::string& sprite) {
    m_KungfuName->SetText(CommonUIMethod::GetStringForTableKey(nameKey));
    m_ClassValue->SetText({});
    m_KungfuAddition->SetText({});
    m_RestrictionsValue->SetText(restriction);
    m_NotLearnBg->SetSprite(m_Panel->FindSprite(sprite));
}

// A learned slot matches neither branch, so a tap on it does nothing.
void KungfuPanelItem::OnClick() {
    const KungfuLockState state = m_CurDisciple->kongfus.at(m_CurIndex).KungfuLockState;
    if (state == KungfuLockState::NotUnlocked) {
        FloatMessage::S().ShowMsg(Tr("弟子等级不足，先去升级吧"));
    } else if (state == KungfuLockState::NotLearning) {
        UIMgr::S().OpenPanel(UIID::LearnKungfuPanel, Args{m_CurDisciple, m_CurIndex});
    }
}

} // namespace Moxhaven::Game
