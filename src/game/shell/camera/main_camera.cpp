/*
 * Switches the world's camera between a preset for the sect and one for battle, in answer to
 * events. The switches go through `ShowPreset`, which places the camera, allows or stops the
 * player's panning and records whether the battle view is on. While it is on, each frame fits the
 * size to the window again. `OnInit` has to find the three components first, since the handlers
 * use them unchecked.
 */
#include "game/shell/camera/main_camera.h"

#include "base/numbers.h"
#include "engine/input/pan_zoom.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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
    m_Listeners.Register(EventID::OnEnterBattle, {this, &MainCamera::ShowBattle});
    m_Listeners.Register(EventID::OnExitBattle, {this, [this] { ShowPreset(m_SimProperty, true); }});
    m_Listeners.Register(EventID::InGuideProgress, {this, &MainCamera::OnGuideProgress});
    m_Listeners.Register(EventID::OnLimitCameraTouchMove, {this, &MainCamera::OnLimitTouchMove});
}

void MainCamera::ShowPreset(const CameraProperty& preset, bool canMove) {
    m_TouchInput->SetEnabled(canMove);
    m_MobileTouchCamera->SetEnabled(canMove);
    m_MobileTouchCamera->Halt();
    preset.Apply(*m_Camera);
    // This compares addresses, not values, so the member itself must be passed; an equal copy
    // would not count as the battle view.
    m_InBattle = &preset == &m_BattleProperty;
}

void MainCamera::ShowBattle() {
    ShowPreset(m_BattleProperty, false);
    // The preset has just set the plain size, so it is fitted at once instead of a frame later.
    FitBattle();
}

void MainCamera::FitBattle() {
    // The arena spans the designed screen, so a narrower one must see more of the sky, not less of the fight.
    const float narrowness = static_cast<float>(Screen::height() * Screen::DESIGN_WIDTH) /
                             static_cast<float>(Screen::width() * Screen::DESIGN_HEIGHT);
    // On a window twice as tall for its width as the design, the factor is 2 and the size 7.2 * 2
    // = 14.4. On a wider one the factor stays at 1.
    m_Camera->orthographicSize = m_BattleProperty.size * std::max(narrowness, 1.0f);
}

void MainCamera::OnGuideProgress(int, const Args& args) {
    // Only the touch input is switched here; the view and `PanZoomCamera` stay as they are.
    // Without arguments nothing changes.
    if (!args.empty()) m_TouchInput->SetEnabled(args.Get<bool>(0));
}

void MainCamera::OnLimitTouchMove(int, const Args& args) {
    // True locks the camera, while false or no argument frees it. Either way the view jumps to the
    // sect preset, which also ends the fitting for battle.
    ShowPreset(m_SimProperty, args.empty() || !ParseBool(args[0].ToString()));
}

} // namespace Moxhaven::Game
