/*
 * Connects three function keys to test actions and the back key to a hint, then polls both once a
 * frame in the late update.
 */
#include "game/shell/input/input_module.h"

#include "engine/host/preferences.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/core/log.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/ads/ad_effect_handlers.h"
#include "game/shell/input/developer_keys.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/measure_unit_helper.h"

namespace Moxhaven::Game {
namespace {

void ShowBackKeydownTips() {
    // For any value but 1 the hint is left out.
    if (Preferences::GetInt(KeyCodeTracker::CHANNEL_EXIT_KEY) != 1) return;
    FloatMessage::S().ShowMsg(TDLanguageTable::Get("Press Again to Quit"));
}

void OnClickF1() {
    // The amounts are negative, so this takes away; the log then shows the new total.
    MeasureUnitHelper::AddCount(0, 0, -50, -500);
    Log::i(MeasureUnitHelper::GetTotalCount());
}

void OnClickF2() {
    EventSystem::S().Send(EventID::OnShowPopAdUI, AdType::SummonReinforcements);
}

void OnClickF3() {
    // Without loaded game data the key does nothing.
    if (GameDataMgr::S().GetGameData()) UIMgr::S().OpenPanel(UIID::SignInPanel);
}

} // namespace

void InputModule::OnComAwake() {
    m_KeyCodeTracker.SetDefaultProcessListener(&ShowBackKeydownTips);
    m_KeyboardInputter.RegisterKeyCodeMonitor(KeyCode::F1, nullptr, &OnClickF1, nullptr);
    m_KeyboardInputter.RegisterKeyCodeMonitor(KeyCode::F2, nullptr, &OnClickF2, nullptr);
    m_KeyboardInputter.RegisterKeyCodeMonitor(KeyCode::F3, nullptr, &OnClickF3, nullptr);
}

void InputModule::OnComLateUpdate(float) {
    // The check guards the polling and not the registration, so a change of mode or an opened text
    // field counts from the next late update. The back key is polled regardless.
    if (DeveloperKeys::AreLive()) m_KeyboardInputter.PostUpdate();
    m_KeyCodeTracker.PostUpdate();
}

} // namespace Moxhaven::Game
