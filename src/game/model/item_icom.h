#pragma once

#include "base/args.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// A row or box that a panel makes as a copy of a template.
class ItemICom {
public:
    virtual ~ItemICom() = default;
    /// `item` is what it shows, or its owner.
    virtual void OnInit(const Arg& item, Action action, const Args& args) = 0;
    /// What a tap calls with the row's item, for a row that leaves that to its owner.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): by value, as the overrides keep the delegate.
    virtual void SetButtonEvent(Delegate<void(const Arg&)> /*action*/) {}
};

} // namespace Moxhaven::Game
