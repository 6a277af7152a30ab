#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_anim_panel.h"
#include "game/tasks/battle/battle_cause.h"
#include "game/tasks/battle/battle_record.h"

namespace Moxhaven::Game {

/// The screen in front of a battle. It also books the outcome: the task is resolved, or the level passed.
/// Its arguments are a `BattleCause`'s, and after those of a task its enemy groups.
class CombatInterfacePanel : public AbstractAnimPanel {
    COMPONENT(CombatInterfacePanel, AbstractAnimPanel)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideComplete() override;
    void ShowSides();

    void OnProgress(int key, const Args& args);
    void OnOutcome(bool won);
    void BookOutcome(bool won) const;
    void AskToGiveUp();
    void GiveUp();

    Ref<Text> m_LeftSchoolNameValue, m_RightSchoolNameValue, m_MatchNameValue, m_CombatTime;
    Ref<Image> m_LeftHead, m_RightHead;
    Ref<Slider> m_LeftBloodStick, m_RightBloodStick;
    Ref<Button> m_CloseBtn;
    Ref<BattleRecord> m_Record;
    std::optional<BattleCause> m_Cause;

    FIELDS(m_LeftSchoolNameValue, m_RightSchoolNameValue, m_MatchNameValue, m_CombatTime, m_LeftHead, m_RightHead,
           m_LeftBloodStick, m_RightBloodStick, m_CloseBtn, m_Record)
};

} // namespace Moxhaven::Game
