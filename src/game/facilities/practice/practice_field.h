// The two practice fields, where disciples gain experience. Each level brings a seat.
#pragma once

#include "game/facilities/seats/seated_controller.h"
#include "game/facilities/seats/timed_slot.h"

namespace Moxhaven::Game {

class PracticeField : public TimedSlot {
public:
    PracticeField(const PracticeSoltDBData& row, FacilityView& view)
        : TimedSlot({SlotState::Practice, CharacterStateID::Practice, EventID::OnRefreshPracticeUnlock}, row, view) {}

private:
    void Reward(CharacterItem& disciple, int level) const override;
    void SaveRow(const SoltDBDataBase& row) const override;
    void ClearRow(const SoltDBDataBase& row) const override;
};

/// Both fields' seats are saved in one list, but each controller holds only its own.
class PracticeFieldController : public SeatedController {
public:
    PracticeFieldController(FacilityType type, FacilityView& view);
};

} // namespace Moxhaven::Game
