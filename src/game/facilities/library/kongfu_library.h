// The library, where disciples copy scriptures and each copy yields a scroll of kungfu.
#pragma once

#include "game/facilities/seats/seated_controller.h"
#include "game/facilities/seats/timed_slot.h"

namespace Moxhaven::Game {

class KungfuLibraySlot : public TimedSlot {
public:
    KungfuLibraySlot(const KungfuSoltDBData& row, FacilityView& view)
        : TimedSlot({SlotState::CopyScriptures, CharacterStateID::Reading, EventID::OnRefresKungfuSoltInfo}, row,
                    view) {}

private:
    void Reward(CharacterItem& disciple, int level) const override;
    void SaveRow(const SoltDBDataBase& row) const override;
    void ClearRow(const SoltDBDataBase& row) const override;
};

class KongfuLibraryController : public SeatedController {
public:
    KongfuLibraryController(FacilityType type, FacilityView& view) : SeatedController(type, view) {}

    /// Makes the seats, once all the managers exist.
    void InitKungfuField();

private:
    bool OffersSeat(int level, int index) const override;
};

} // namespace Moxhaven::Game
