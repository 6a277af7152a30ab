/*
 * Binds two popups to the manager that recruits disciples. One receives a candidate already drawn
 * and recruits it while opening; the other draws the candidate itself and recruits only on
 * acceptance. Both keep the medal from their arguments, because the announcement of a first
 * recruit needs it later. That announcement follows `RecruitDisciple` in both, on hiding in the
 * first and at once in the second.
 */
#include "game/disciples/recruit/recruit_panels.h"

#include "framework/data/language/tr.h"
#include "game/disciples/record/quality_look.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {

void GetDisciplePanel::OnUIInit() {
    Super::OnUIInit();
    m_BlackBtn->onClick.Add({this, &GetDisciplePanel::OnCloseClick});
}

void GetDisciplePanel::OnPanelOpen(const Args& args) {
    const auto recruit = args.Get<CharacterItemPtr>(0);
    m_RecruitType = args.Get<RecruitType>(2);
    m_DiscipleImg->SetSprite(FindSprite(recruit->GetHeadIconName()));
    m_DiscipleGrade->SetSprite(FindSprite(QualityLook::Of(recruit->quality).recruitStamp));
    m_CharacterName->SetText(recruit->ShownName());
    // Done on opening, so closing the panel can't call the recruit off.
    MainGameMgr::S().recruitDisciplerMgr()->RecruitDisciple(recruit, args.Get<ClickType>(1), m_RecruitType);
}

void GetDisciplePanel::OnCloseClick() {
    SendEvent(EventID::OnRefreshMainMenuPanel);
    Super::OnCloseClick();
}

// The announcement waits until the panel is gone, and follows the event that says so.
void GetDisciplePanel::OnPanelHideComplete() {
    SendEvent(EventID::OnAddCharacterPanelClosed);
    RecruitDiscipleMgr::AnnounceFirstRecruit(m_RecruitType);
    Super::OnPanelHideComplete();
}

void RecruitmentPanel::OnUIInit() {
    Super::OnUIInit();
    m_AcceptBtn->onClick.Add({this, &RecruitmentPanel::Accept});
    m_RefuseBtn->onClick.Add({this, &RecruitmentPanel::OnCloseClick});
}

void RecruitmentPanel::OnPanelOpen(const Args& args) {
    m_RecruitType = args.Get<RecruitType>(0);
    m_CurrentClickType = args.Get<ClickType>(1);
    // This draws anew at each opening. `Accept` uses the stored candidate, so the player gets the
    // one that was shown.
    m_CharacterItem = MainGameMgr::S().recruitDisciplerMgr()->GetRecruitForRecruitType(m_RecruitType);
    m_DiscipleName->SetText(m_CharacterItem->ShownName());
    m_DiscipleDescribe->SetText(Tr(m_CharacterItem->desc));
    m_DiscipleQuality->SetText(Tr(QualityLook::Of(m_CharacterItem->quality).title));
    m_DisciplePhoto->SetSprite(FindSprite(m_CharacterItem->GetHeadIconName()));
}

// Refusing goes straight to `OnCloseClick`, so `RecruitDisciple` is reached from here alone.
void RecruitmentPanel::Accept() {
    AudioManager::S().PlayButtonSound();
    MainGameMgr::S().recruitDisciplerMgr()->RecruitDisciple(m_CharacterItem, m_CurrentClickType, m_RecruitType);
    RecruitDiscipleMgr::AnnounceFirstRecruit(m_RecruitType);
    OnPanelHideComplete();
}

} // namespace Moxhaven::Game
