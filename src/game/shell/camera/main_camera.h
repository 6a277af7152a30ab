#pragma once

#include "base/args.h"
#include "engine/scene/node.h"
#include "framework/runtime/events/event_register_helper.h"
#include "game/model/input_observer.h"
#include "game/model/mgr.h"

class Camera;
class PanZoomCamera;
class PanZoomInput;

namespace Moxhaven::Game {

struct CameraProperty {
    void Apply(Camera& camera) const;

    Vec3 pos;
    float size;
};

/// The game's rules for the world's camera: where it looks in the sect and in a battle, and when the player may move
/// it.
class MainCamera : public Component, public IMgr, public IInputObserver {
    COMPONENT(MainCamera, Component)

public:
    void OnInit() override;
    void OnDestroyed() override { m_Listeners.UnRegisterAll(); }
    int GetSortingLayer() const override { return 1; }

private:
    /// A window can change its shape in the middle of a battle.
    void EachFrame() override {
        if (m_InBattle) FitBattle();
    }
    void ShowPreset(const CameraProperty& preset, bool canMove);
    void ShowBattle();
    void FitBattle();
    void OnGuideProgress(int key, const Args& args);
    void OnLimitTouchMove(int key, const Args& args);

    Ref<PanZoomInput> m_TouchInput;
    Ref<PanZoomCamera> m_MobileTouchCamera;
    Ref<Camera> m_Camera;
    CameraProperty m_BattleProperty{{41, 0.58f, -10}, 7.2f}, m_SimProperty{{6, 2.2f, -10}, 10};
    bool m_InBattle = false;
    EventRegisterHelper m_Listeners;
};

} // namespace Moxhaven::Game
