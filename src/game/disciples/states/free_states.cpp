#include "game/disciples/states/free_states.h"

#include "base/random.h"
#include "engine/scene/scene.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/ground_spots.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/random_way_points.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {

void CharacterStateEnterClan::Enter(ICharacterStateHander* handler) {
    m_Controller = &handler->GetCharacterController();
    m_Controller->characterView()->PlayIdleAnim();
    m_Routine = m_Controller->characterView()->StartRoutine(WalkToLobby());
}

Routine CharacterStateEnterClan::WalkToLobby() {
    co_await WaitSeconds(2);
    const Vec3 door = MainGameMgr::S().facilityMgr()->GetDoorPos(FacilityType::Lobby);
    m_Controller->MoveTo(door.xy() + Random::InsideUnitCircle(), {this, &CharacterStateEnterClan::OnReachLobby});
}

void CharacterStateEnterClan::OnReachLobby() const {
    if (m_Controller->CurState() == CharacterStateID::EnterClan) m_Controller->SetState(CharacterStateID::Wander);
}

void CharacterStateWander::Enter(ICharacterStateHander* handler) {
    m_Controller = &handler->GetCharacterController();
    // Back from work, a seat or a fight, it may stand on another: it steps aside before it stands a while, drawing
    // nothing from the game's chance, whose next draw is the idle time.
    const Ref<CharacterView>& view = m_Controller->characterView();
    const Vec2 here = m_Controller->GetPosition();
    if (StandsClear(here, view.get())) return StartCycle();
    view->StepTo(SpotAside(here, view.get()), {this, &CharacterStateWander::StartCycle});
}

void CharacterStateWander::Exit(ICharacterStateHander* /*handler*/) {
    m_Controller = nullptr;
    m_Routine.Stop();
}

void CharacterStateWander::StartCycle() {
    if (!m_Controller) return;
    m_Controller->characterView()->PlayIdleAnim();
    m_Routine = m_Controller->characterView()->StartRoutine(IdleThenStroll(Random::Range(3, 8)));
}

Routine CharacterStateWander::IdleThenStroll(int seconds) {
    for (;;) {
        co_await WaitSeconds(static_cast<float>(seconds));
        if (const std::optional<Vec2> spot = SpotToStrollTo()) {
            m_Controller->MoveTo(*spot, {this, &CharacterStateWander::StartCycle});
            co_await StopsOutOfTheWay(*spot);
            co_return;
        }
        seconds = Random::Range(3, 8);
    }
}

Routine CharacterStateWander::StopsOutOfTheWay(Vec2 spot) {
    // Near enough to see who will pass there as it stops, and far enough to walk round to another spot before they come
    // by; and again a little nearer, as others set off.
    constexpr float kLooksAgain = 1.5f, kEvery = 0.5f;
    CharacterView* view = m_Controller->characterView().get();
    // Once it stops, or goes elsewhere, it has nothing to look at.
    const auto goesThere = [view, spot] { return view->IsMoving() && view->StandingPoint() == spot; };
    const auto comesIn = [view, spot] { return Distance(view->node().position().xy(), spot) / view->WalkPace(); };
    co_await WaitUntil([goesThere, comesIn] { return !goesThere() || comesIn() < kLooksAgain; });
    for (; goesThere(); co_await WaitSeconds(kEvery))
        if (const std::optional<Vec2> clear = SpotToStopAtInstead(spot, view, comesIn())) {
            view->WalkOnTo(*clear, {this, &CharacterStateWander::StartCycle});
            co_return;
        }
}

std::optional<Vec2> CharacterStateWander::SpotToStrollTo() const {
    // Where those about a way point leave no clear spot, the roomiest there may put its face on another's: it tries
    // a few way points, and where none has room, it stands on where it stands clear. Where the only clear ground about
    // a point is the way of those who walk by there about when it comes there, seconds after it chooses, as below the
    // upper stair, it strolls to another point that has room out of their way, or else to the first clear one.
    constexpr int kWayPoints = 3;
    const CharacterView* view = m_Controller->characterView().get();
    const Vec2 here = m_Controller->GetPosition();
    std::optional<Vec2> first, clear;
    for (int i = 0; i < kWayPoints; ++i) {
        const Vec3 goal = Scene::FindComponent<RandomWayPoints>()->GetRandomWayPointPos(here);
        const float comesIn = Distance(here, goal.xy()) / view->WalkPace();
        const Vec2 spot = SpotNear(goal.xy(), kAroundWayPoint, view, comesIn);
        if (StandsClear(spot, view)) {
            if (!InTheWayOfThoseWalkingBy(spot, view, comesIn)) return spot;
            clear = clear.value_or(spot);
        }
        first = first.value_or(spot);
    }
    if (clear) return clear;
    if (StandsClear(here, view)) return std::nullopt;
    return first;
}

} // namespace Moxhaven::Game
