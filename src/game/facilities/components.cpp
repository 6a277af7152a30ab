/*
 * Hands the component classes of the buildings, and of the panels that go with them, to the
 * ComponentRegistry in one call.
 */
#include "game/facilities/components.h"

#include "engine/assets/sprites.h"
#include "engine/scene/component_registry.h"
#include "game/facilities/buildings/construction_facilities_panel.h"
#include "game/facilities/buildings/facility_views.h"
#include "game/facilities/library/kongfu_library_panel.h"
#include "game/facilities/living_rooms/livable_room_item.h"
#include "game/facilities/living_rooms/livable_room_panel.h"
#include "game/facilities/lobby/lobby_panel.h"
#include "game/facilities/patrol/patrol_room_panel.h"
#include "game/facilities/practice/practice_field_panel.h"

namespace Moxhaven::Game {

void RegisterFacilityComponents() {
    // Only concrete views are listed: FacilityView itself is abstract, because GenerateContoller
    // is pure there, and could not be created. A new kind of facility needs its view added here,
    // and the header that declares it included above.
    ComponentRegistry::Add<LobbyView, LivableRoomView, WarehouseView, PracticeFieldView, KongfuLibraryView, KitchenView,
                           ForgeHouseView, BaicaohuView, PatrolRoomView, BulletinBoardView>();
    ComponentRegistry::Add<FacilityPrice, ConstructionFacilitiesPanel, LobbyPanel, LivableRoomPanel, LivableRoomItem>();
    ComponentRegistry::Add<PracticeFieldPanel, PracticeDisciplePos, PatrolRoomPanel, PatrolRoomItem, KongfuLibraryPanel,
                           CopyScripturesItem, KungfuChooseDisciplePanel>();
}

} // namespace Moxhaven::Game
