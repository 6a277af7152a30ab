#pragma once

#include "game/facilities/seats/base_slot.h"

namespace Moxhaven::Game {

class CountDownItem;

/// A seat whose activity lasts as long as the facility's level says, and then pays. Only its start is saved: the
/// countdown is made again from that after a restart, so time spent closed counts.
class TimedSlot : public BaseSlot {
public:
    /// The seconds that are left, by the clock.
    int GetDurationTime() const;
    float GetProgress() const override;
    /// Null while the seat is idle.
    std::shared_ptr<CountDownItem> countDown() const;

    /// A running activity lasts as much longer as the new level's does, and pays what that one pays.
    void OnUpgrade() override;

protected:
    using BaseSlot::BaseSlot;

    virtual void Reward(CharacterItem& disciple, int level) const = 0;

private:
    void OnActivityStart() override;
    void OnActivityEnd() override;
    void overAction();
    std::string countDownName() const;
    int levelDuration() const;

    /// The length of the running activity.
    int m_Duration = 0;
};

} // namespace Moxhaven::Game
