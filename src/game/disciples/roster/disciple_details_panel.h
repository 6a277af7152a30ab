#pragma once

#include "framework/ui/panels/abstract_popup.h"
#include "game/disciples/roster/equipment_place.h"

namespace Moxhaven::Game {

class KungfuPanelItem;

/// One disciple, who is its argument: the facts, the kungfu, the equipment, and the way out of the sect.
class DiscipleDetailsPanel : public AbstractPopup {
    COMPONENT(DiscipleDetailsPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void ShowFacts();
    void ShowActivity();
    /// Whatever can be changed from here.
    void Refresh() const;
    void AskToDismiss();
    void Dismiss();

    Ref<Text> m_DiscipleNameValue, m_LevelValue, m_SkillValue, m_EntryTimeValue, m_RankValue, m_StateValue;
    Ref<Image> m_DiscipleImg, m_GradeImg, m_StateBg;
    Ref<Button> m_BlackBtn, m_EjectValueBtn;
    std::vector<Ref<KungfuPanelItem>> m_KungfuItems;
    std::vector<Ref<EquipmentPlace>> m_Equipment;
    CharacterItemPtr m_CurDisciple;

    FIELDS(m_DiscipleNameValue, m_LevelValue, m_SkillValue, m_EntryTimeValue, m_RankValue, m_StateValue, m_DiscipleImg,
           m_GradeImg, m_StateBg, m_BlackBtn, m_EjectValueBtn, m_KungfuItems, m_Equipment)
};

} // namespace Moxhaven::Game
