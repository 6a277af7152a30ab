/*
 * Adds to the common view what two kinds of facility do differently: the practice field places a
 * flag by its level, and the bulletin board opens its panel whatever its state and lets an event
 * switch its tip.
 */
#include "game/facilities/buildings/facility_views.h"

#include "framework/runtime/events/event_system.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"

namespace Moxhaven::Game {

void PracticeFieldView::SetViewByState(bool isFile) {
    Super::SetViewByState(isFile);
    m_Flag->SetActive(state() == FacilityState::Unlocked);
    RefreshFlagPos();
}

void PracticeFieldView::SetViewByLevel(bool isFile) {
    Super::SetViewByLevel(isFile);
    RefreshFlagPos();
}

void PracticeFieldView::RefreshFlagPos() {
    // With 3 places, level 0 gives index 0 and level 5 gives index 2; the list must hold at least
    // one.
    const int place = std::min(std::max(level(), 1), static_cast<int>(m_FlagPos.size())) - 1;
    m_Flag->SetPosition(m_FlagPos.at(place)->position());
}

void BulletinBoardView::WhenCreated() {
    EventSystem::S().Register(EventID::OnSendBulletinBoardFacility, {this, &BulletinBoardView::SetBulletinBoardTip});
}

void BulletinBoardView::OnClicked() {
    UIMgr::S().OpenPanel(UIID::BulletinBoardPanel);
}

void BulletinBoardView::SetBulletinBoardTip(int, const Args& param) {
    if (FacilityMgr::IsFacilityUnlocked(FacilityType::Lobby)) tips->parent()->SetActive(param.Get<bool>(0));
}

} // namespace Moxhaven::Game
