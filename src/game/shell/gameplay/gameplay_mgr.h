#pragma once

#include "base/args.h"
#include "base/wall_clock.h"
#include "framework/runtime/core/mono_singleton.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Takes over from start-up once the player has consented: loads the save, opens the sect, and drives it every frame.
class GameplayMgr : public TMonoSingleton<GameplayMgr> {
    COMPONENT(GameplayMgr, TMonoSingleton<GameplayMgr>)

public:
    /// The preference that is 1 once the first gift was given.
    static constexpr char FIRST_GIFT_KEY[] = "test";

    /// When the game began, or last came back from the background.
    static inline DateTime resumeTime;

    void InitGameplay();
    /// In a new game, tells the opening story and then raises the lobby.
    void CheckIsFirstGameStart();

    /// The logo has gone and the managers exist.
    bool isGameStart() const { return m_IsGameStart; }
    /// The parent of the disciples' views.
    Ref<Node> EntityRoot() const { return m_EntityRoot; }

private:
    void EachFrame() override;
    void StartGame();
    void CheckMedalRefresh() const;
    void FirstLogin() const;
    void RaiseLobby();
    void OnGamePauseChange(int key, const Args& args);
    void OnGameFocusChange(int key, const Args& args);

    Ref<Node> m_EntityRoot;
    bool m_IsLoadingBarFinished = false, m_IsGameStart = false;

    FIELDS(m_EntityRoot)
};

} // namespace Moxhaven::Game
