#pragma once

#include "game/facilities/buildings/facility_controller.h"
#include "game/facilities/seats/base_slot.h"
#include "game/model/saved/slot_db_data.h"

namespace Moxhaven::Game {

/// A facility with seats. They open as its level rises, and a dismissed disciple's seat is freed without a reward.
class SeatedController : public FacilityController {
public:
    const std::vector<std::shared_ptr<BaseSlot>>& slots() const { return m_Slots; }
    /// The first seat at which nobody stands, whatever its state; null when there is none.
    Ref<BaseSlot> GetIdlePracticeSlot() const;
    /// Whether a seat is free.
    bool CheckSlotInfo() const;

    void OnUpgrade() override;

protected:
    SeatedController(FacilityType type, FacilityView& view);

    /// A level row, as far as the seats care.
    struct SeatLevel {
        int level;
        int seats;
    };
    /// The rows of a new save, from the level rows in table order. The first row makes seat 1, and each that offers one
    /// seat more than the row before makes the next, which opens at the row's position. A row that offers as many makes
    /// none; any other makes none but uses up a number, so a table that jumps leaves a gap among the seats.
    SoltRows LoopInit(const std::vector<SeatLevel>& levels) const;
    template <class Info>
    SoltRows LoopInit(const std::vector<const Info*>& levels) const {
        std::vector<SeatLevel> seats;
        seats.reserve(levels.size());
        for (const Info* level : levels) seats.push_back({level->level, level->GetCurCapacity()});
        return LoopInit(seats);
    }
    /// Makes a seat of each of `rows` that is this facility's.
    template <class Slot>
    void LoadSlots(const SoltRows& rows) {
        for (const SoltDBDataBase& row : rows) {
            if (row.facilityType == GetFacilityType()) m_Slots.push_back(std::make_shared<Slot>(row, *view()));
        }
        for (const auto& slot : m_Slots) slot->Resume();
    }
    /// From now on the tip mark also shows while a seat is free. The seats announce their changes with `refreshEvent`.
    void TipWhileSeatIsFree(EventID refreshEvent);

private:
    bool CheckSubFunc() override { return m_TipsFreeSeats && IsBuilt() && CheckSlotInfo(); }
    /// Whether the row of that level offers as many seats as that seat's number.
    virtual bool OffersSeat(int /*level*/, int /*index*/) const { return false; }
    /// Opens each locked seat that the level offers, which then opens at this level, or whose unlock level it reaches.
    void RefreshSlotInfo();
    void OnDeleteDisciple(int key, const Args& param);

    std::vector<std::shared_ptr<BaseSlot>> m_Slots;
    bool m_TipsFreeSeats = false;
};

} // namespace Moxhaven::Game
