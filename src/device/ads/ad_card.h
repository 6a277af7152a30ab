#pragma once

#include "base/delegate.h"

namespace Device {

/// The card that stands for a full-screen ad. It plays for three seconds and then waits to be closed.
struct AdCard {
    void Show() const;

    bool offersReward = false;
    Action onClicked;
    /// Once. A card that was skipped has not been watched.
    Delegate<void(bool watched)> onClosed;
};

} // namespace Device
