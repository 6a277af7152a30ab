/*
 * Draws one seat's row and redraws it whenever a seat of its kind announces a change. State,
 * portrait, icons and button are all read afresh from the seat, while the countdown updates the
 * time and progress in between. A tap opens the chooser, which is handed the seat.
 */
#include "game/facilities/seats/seat_row.h"

#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/count_down_item.h"
#include "game/facilities/seats/timed_slot.h"
#include "game/model/define.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {

void SeatRow::OnInit(const Arg& item, Action, const Args& args) {
    m_Seat = item.As<Ref<BaseSlot>>();
    m_Panel = args.Get<Ref<AbstractPage>>(0);
    // Seats of a kind share this event, so another seat's change also triggers a redraw. The
    // handler reads only m_Seat, which must therefore be set first.
    m_Panel->RegisterEvent(m_Seat->refreshEvent(), {this, &SeatRow::RefreshPracticeFieldState});
    m_ArrangeBtn->onClick.Add({this, &SeatRow::Arrange});
    m_SeatLabel->SetText(Tr(m_Kind.label, m_Seat->Index));
    RefreshPracticeFieldState();
}

void SeatRow::RefreshPracticeFieldState() {
    m_StateText->SetText(StateText());
    m_Head->SetActive(m_Seat->IsBusy());
    // The portrait is read only while busy, since a free or locked seat has no characterItem to
    // ask.
    if (m_Seat->IsBusy()) m_Head->SetSprite(m_Panel->FindSprite(m_Seat->characterItem->GetHeadSpriteName()));
    m_PlusIcon->SetActive(m_Seat->IsFree());
    // Locked is taken to be whatever is neither free nor busy.
    m_LockIcon->SetActive(!m_Seat->IsFree() && !m_Seat->IsBusy());
    m_ArrangeBtn->SetActive(CanArrange());
    m_ArrangeBtn->SetReady(HasCandidate()); // a tap still says that nobody is free
    FollowCountDown();
}

std::string SeatRow::StateText() const {
    if (m_Seat->IsBusy()) return Tr(m_Kind.busy, m_Seat->characterItem->ShownName());
    return m_Seat->IsFree() ? Tr("空闲") : Tr(m_Kind.locked, m_Seat->UnlockLevel);
}

void SeatRow::FollowCountDown() {
    // A patrol seat is not a TimedSlot, and a timed seat may have no countdown at the moment; in
    // both cases the timer is hidden.
    const Ref<TimedSlot> timed = m_Seat.As<TimedSlot>();
    const std::shared_ptr<CountDownItem> countDown = timed ? timed->countDown() : nullptr;
    m_Timer->SetActive(countDown != nullptr);
    if (!countDown) return;
    countDown->OnSecondRefreshEvent = {this, &SeatRow::OnRefresAction};
    // Fills in the time at once, so the row need not wait for the countdown's next call.
    OnRefresAction(CountDownItem::SplicingTime(countDown->GetTickCount()));
}

void SeatRow::OnRefresAction(const std::string& time) {
    m_TimeText->SetText(time);
    m_Progress->SetFillAmount(m_Seat->GetProgress());
}

void SeatRow::Arrange() {
    AudioManager::S().PlayButtonSound();
    // Checked again at the tap, because disciples may have become busy or free since the row was
    // last drawn.
    if (!HasCandidate()) return FloatMessage::S().ShowMsg(Tr("暂时没有空闲的弟子，等会儿再试试吧"));
    const FacilityType type = m_Seat->facilityType;
    UIMgr::S().OpenPanel(m_Kind.chooser, Args{m_Seat, type, FacilityMgr::GetFacilityCurLevel(type)});
}

bool SeatRow::HasCandidate() const {
    return IsAnyoneFreeBelow(Define::CHARACTER_MAX_LEVEL);
}

bool SeatRow::IsAnyoneFreeBelow(int level) {
    return std::ranges::any_of(MainGameMgr::S().characterMgr()->GetAllCharacterList(), [level](const auto& disciple) {
        // The bound is exclusive, so with CHARACTER_MAX_LEVEL a disciple already at that level is
        // no candidate, even when free.
        return disciple->IsFreeState() && disciple->level < level;
    });
}

} // namespace Moxhaven::Game
