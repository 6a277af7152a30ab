#pragma once

#include "engine/scene/node.h"

class Text;

namespace Brask {

NAMED_ENUM(TimeMode, Normal, CoundDown)

/// Shows a number of seconds, and steps it once in every second of game time.
class TimeLabel : public Component {
    COMPONENT(TimeLabel, Component)

public:
    using TimeFormater = Delegate<std::string(int64_t seconds)>;

    Ref<Text> textLabel() const { return m_TimeLabel; }
    int time() const { return m_Time; }
    /// Takes a step at once, so a count-down shows `time` - 1.
    void SetTime(int time);
    void ShowTime();

    /// Called once when a count-down that `SetTime` began goes below zero.
    Action OnTimeReach;
    TimeFormater CustomFormater;
    bool zeroPretect = false; ///< Shows a negative time as zero.
    TimeMode timeMode = TimeMode::CoundDown;
    bool isRunning = true;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    OptionalRef<Text> m_TimeLabel; ///< The one on the same node, when not set.
    int m_Time = -1;
    bool m_HasTimeReach = true;
    int m_TimerId = -1;

    FIELDS(m_TimeLabel, zeroPretect, timeMode)
};

} // namespace Brask
