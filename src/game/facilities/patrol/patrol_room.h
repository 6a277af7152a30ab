// The patrol room. A patrol has no end and no pay: a disciple stands guard until another takes the seat.
#pragma once

#include "game/facilities/seats/seated_controller.h"

namespace Moxhaven::Game {

class PatrolRoomSlot : public BaseSlot {
public:
    PatrolRoomSlot(const PatrolRoomSoltDBData& row, FacilityView& view)
        : BaseSlot({SlotState::Patrol, CharacterStateID::Patrol, EventID::OnRefresPatrolSoltInfo}, row, view) {}

private:
    void SaveRow(const SoltDBDataBase& row) const override;
    void ClearRow(const SoltDBDataBase& row) const override;
};

class PatrolRoomController : public SeatedController {
public:
    PatrolRoomController(FacilityType type, FacilityView& view);

private:
    bool OffersSeat(int level, int index) const override;
};

} // namespace Moxhaven::Game
