#pragma once

#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// A thing in the world that can be tapped, by the player or on the player's behalf.
class IClickedHandler {
public:
    virtual ~IClickedHandler() = default;
    virtual void OnClicked() = 0;
};

} // namespace Moxhaven::Game
