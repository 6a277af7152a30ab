// The two ways of meeting a recruit.
#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/disciples/record/character_item.h"

namespace Moxhaven::Game {

/// Presents a new disciple. Its arguments are {candidate, `ClickType`, `RecruitType`}; opening it makes the recruit
/// final.
class GetDisciplePanel : public AbstractPopup {
    COMPONENT(GetDisciplePanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnCloseClick() override;
    void OnPanelHideComplete() override;

    Ref<Image> m_DiscipleImg, m_DiscipleGrade;
    Ref<Text> m_CharacterName;
    Ref<Button> m_BlackBtn;
    RecruitType m_RecruitType = RecruitType::SilverMedal;

    FIELDS(m_DiscipleImg, m_DiscipleGrade, m_CharacterName, m_BlackBtn)
};

/// Draws a candidate, whom the player may accept or refuse. Its arguments are {`RecruitType`, `ClickType`}.
class RecruitmentPanel : public AbstractPopup {
    COMPONENT(RecruitmentPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void Accept();

    Ref<Image> m_DisciplePhoto;
    Ref<Text> m_DiscipleName, m_DiscipleQuality, m_DiscipleDescribe;
    Ref<Button> m_AcceptBtn, m_RefuseBtn;

    CharacterItemPtr m_CharacterItem;
    RecruitType m_RecruitType = RecruitType::SilverMedal;
    ClickType m_CurrentClickType = ClickType::None;

    FIELDS(m_DisciplePhoto, m_DiscipleName, m_DiscipleQuality, m_DiscipleDescribe, m_AcceptBtn, m_RefuseBtn)
};

} // namespace Moxhaven::Game
