#include "game/shell/camera/main_camera.h"

#include "base/numbers.h"
#include "engine/input/pan_zoom.h"
#include "engine/render/camera.h"
#include "game/model/event_id.h"
#include "game/shell/input/input_mgr.h"

namespace Moxhaven::Game {

void CameraProperty::Apply(Camera& camera) const {
    camera.node().SetPosition(pos);
    camera.orthographicSize = size;
}

void MainCamera::OnInit() {
    InputMgr::S().AddTouchObserver(this);
    m_TouchInput = GetComponent<PanZoomInput>();
    m_MobileTouchCamera = GetComponent<PanZoomCamera>();
    m_Camera = GetComponent<Camera>();

    m_Listeners.eventSystem = &EventSystem::S();
    m_Listeners.Register(EventID::OnEnterBattle, {this, [this] { ShowPreset(m_BattleProperty, false); }});
    m_Listeners.Register(EventID::OnExitBattle, {this, [this] { ShowPreset(m_SimProperty, true); }});
    m_Listeners.Register(EventID::InGuideProgress, {this, &MainCamera::OnGuideProgress});
    m_Listeners.Register(EventID::OnLimitCameraTouchMove, {this, &MainCamera::OnLimitTouchMove});
}

void MainCamera::ShowPreset(const CameraProperty& preset, bool canMove) {
    m_TouchInput->SetEnabled(canMove);
    m_MobileTouchCamera->SetEnabled(canMove);
    m_MobileTouchCamera->Halt();
    preset.Apply(*m_Camera);
}

void MainCamera::OnGuideProgress(int, const Args& args) {
    if (!args.empty()) m_TouchInput->SetEnabled(args.Get<bool>(0));
}

void MainCamera::OnLimitTouchMove(int, const Args& args) {
    ShowPreset(m_SimProperty, args.empty() || !ParseBool(args[0].ToString()));
}

} // namespace Moxhaven::Game
