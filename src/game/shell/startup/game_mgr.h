#pragma once

#include "framework/runtime/actors/abstract_actor.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The tutorial, which stands on the game and so is handed to it from outside.
class IGuideModule : public AbstractModule {
public:
    virtual void StartGuide() = 0;
};

/// Holds the game's modules. It shows the logo while the start process runs, asks for consent when both are done,
/// and then hands over to `GameplayMgr`.
class GameMgr : public AbstractModuleMgr, public ISingleton {
    COMPONENT(GameMgr, AbstractModuleMgr)

public:
    static GameMgr& S();

    /// Set by the application's wiring.
    static inline Delegate<std::shared_ptr<IGuideModule>()> makeGuideModule;

    void InitGameMgr();
    void StartGuide();

private:
    void OnActorAwake() override { ShowLogoPanel(); }
    void OnActorStart() override;
    void ShowLogoPanel();
    void OnLogoPanelFinish();
    void OnStartProcessFinish();
    void TryStartGameplay();
    void OnGamePrivacyChecked();

    static inline Ref<GameMgr> s_Instance;
    int m_GameplayInitSchedule = 0; ///< How many of the logo and the start process have finished.
};

} // namespace Moxhaven::Game
