#pragma once

#include "framework/data/app/abstract_application_mgr.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Sets the engine and the services up, and creates `GameMgr`.
class ApplicationMgr : public AbstractApplicationMgr<ApplicationMgr> {
    COMPONENT(ApplicationMgr, AbstractApplicationMgr<ApplicationMgr>)

public:
    /// Analytics and advertisements, without waiting for consent. The start-up does not use it.
    void InitSDK();

private:
    void InitThirdLibConfig() override;
    void StartGame() override;
};

/// The first scene's spark: it creates the application manager, and is gone a frame later.
class AppLoader : public Component {
    COMPONENT(AppLoader, Component)

private:
    void WhenCreated() override;
    void WhenStarted() override { node().Destroy(); }
};

} // namespace Moxhaven::Game
