/*
 * Raises a facility with the game's own events, and visits one by centring the camera on its node
 * before tapping it through the driver.
 */
#include "dev/facility_cheats.h"

#include "dev/driver.h"
#include "engine/scene/scene.h"
#include "framework/runtime/events/event_system.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/camera/main_camera.h"

using namespace Moxhaven::Game;

void RaiseFacilityTo(FacilityType type, int level) {
    if (!FacilityMgr::IsFacilityUnlocked(type)) Brask::EventSystem::S().Send(EventID::OnStartUnlockFacility, type);
    // Sends one event per missing level: from 2 to 5 that is three, and none if the level is
    // already reached.
    for (int reached = FacilityMgr::GetFacilityCurLevel(type); reached < level; ++reached) {
        Brask::EventSystem::S().Send(EventID::OnStartUpgradeFacility, type, 1, 1);
    }
}

void VisitFacility(Driver& driver, std::string_view name) {
    const std::string path = "Facilities/" + std::string(name);
    const Vec3 place = driver.Find(path).position();
    Node& camera = Scene::FindComponent<MainCamera>()->node();
    camera.SetPosition({place.x, place.y, camera.position().z});
    driver.TapWhenReady(path);
}
