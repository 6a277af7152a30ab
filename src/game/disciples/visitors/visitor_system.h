// Guests who call at the sect now and then, each with a small gift.
#pragma once

#include "base/args.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class RewardBase;

/// One who is here now. Visitors are not saved.
class Visitor {
public:
    enum class State { Waiting, Shown, Gone };
    static constexpr int DisAppearVisitorCountdown = 180;

    void Update(float dt);
    /// From now on it waits for as long as it takes.
    void ShowInPanel() { state = State::Shown; }
    void Disappear() { state = State::Gone; }

    int VisitorCfgID = 0;
    std::shared_ptr<RewardBase> Reward;
    State state = State::Waiting;

private:
    float m_DisappearTimer = 0;
};

/// Lets visitors come and go, and tells the main menu how many there are by `OnCheckVisitorBtn`.
class VisitorSystem : public TSingleton<VisitorSystem> {
public:
    static constexpr int AppearVisitorCountdown = 150;
    static constexpr int MaxVisitorCount = 2;
    static constexpr int MaxVisitorCountDaily = 12; ///< Of gifts taken.

    void Init();
    void Update();

    /// Unless one of the limits has been reached.
    void CreateVisitor();
    void UnlockVisitor();
    void ShowInPanel(Visitor& visitor);
    void Disappear(Visitor& visitor);

    /// Of two building materials that go together, it is the one that the sect has less of. Null without rows.
    static std::shared_ptr<RewardBase> GetRandomReward(int lobbyLevel);

    std::vector<std::shared_ptr<Visitor>> CurrentVisitor; ///< Oldest first.

private:
    static constexpr int m_UnlockLevel = 2;

    void CheckVisitorList();
    void CheckMainPanelBtn();
    void OnFacilityUpgraded(int key, const Args& args);
    void OnCreateVisitor();

    float m_AppearVisitorTimer = 0;
    bool m_CanApperaVisitor = false;
};

} // namespace Moxhaven::Game
