/*
 * Feeds recruitment into the lobby's tip mark by two paths: a check made on request, and an event
 * whose flag counts alongside an affordable next level.
 */
#include "game/facilities/lobby/lobby_controller.h"

#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

LobbyController::LobbyController(FacilityType type, FacilityView& view) : FacilityController(type, view) {
    EventSystem::S().Register(EventID::OnSendRecruitable, {this, &LobbyController::OnSendRecruitable});
}

bool LobbyController::CheckSubFunc() {
    return CommonUIMethod::CheackRecruitmentOrder();
}

} // namespace Moxhaven::Game
