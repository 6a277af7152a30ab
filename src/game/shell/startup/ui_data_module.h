#pragma once

#include "framework/runtime/actors/com.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Registers every panel under its id.
class UIDataModule : public AbstractModule {
public:
    /// The logo alone, which is shown before the bundles are known.
    static void RegisterStaticPanel();

private:
    static void InitUIPath();
    static void RegisterAllPanel();
    void OnComAwake() override;
};

} // namespace Moxhaven::Game
