#pragma once

#include "game/shell/startup/game_mgr.h"

namespace Moxhaven::Game {

/// Plugs the game's tutorial into the guide engine, and resumes it for a player who comes back half way.
class GuideModule : public IGuideModule {
public:
    void StartGuide() override;

private:
    static void InitCustomTrigger();
    static void InitCustomCommand();
};

class IGuideObserver {
public:
    virtual void InitObjectByGuideStep() = 0;
    virtual void OnGuideStepChanged() = 0;

protected:
    ~IGuideObserver() = default;
};

/// A list of the things in the scene that care how far the tutorial has come.
class GuideObjectMgr : public TSingleton<GuideObjectMgr> {
public:
    void AddObserver(IGuideObserver* ob);
    void RemoveObserver(IGuideObserver* ob) { std::erase(m_GuideStepObservers, ob); }
    void Clear() { m_GuideStepObservers.clear(); }
    static bool IsGuideFinish(int guide);

private:
    std::vector<Ref<IGuideObserver>> m_GuideStepObservers;
};

} // namespace Moxhaven::Game
