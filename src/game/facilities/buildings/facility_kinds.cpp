/*
 * Maps a facility type to the names under which its sprites are looked up. Livable rooms and
 * practice fields are tested as families first, so that their members share pictures.
 */
#include "game/facilities/buildings/facility_kinds.h"

#include "base/format.h"

namespace Moxhaven::Game {

std::string FacilityPictureName(FacilityType type, int level) {
    // The room's side and number are dropped: LivableRoomWest2 at level 3 gives "LivableRoom3".
    if (IsLivableRoom(type)) return Format("LivableRoom{0}", level);
    if (IsPracticeField(type)) return Format("PracticeField{0}", level);
    return Format("{0}{1}", type, level);
}

std::string FacilityTitleName(FacilityType type) {
    // Rooms share one title per side, whereas the two practice fields below share pictures but
    // have a title each. The strings are lookup keys, so their spelling has to match the sprite
    // names exactly.
    if (IsLivableRoom(type)) return IsEastRoom(type) ? "LivableRoomPanel_EastName" : "LivableRoomPanel_WeatName";
    switch (type) {
    case FacilityType::Lobby: return "LobbyPanel_lobby_title";
    case FacilityType::Warehouse: return "WareHouse_title";
    case FacilityType::PracticeFieldEast: return "PracticeFieldEast";
    case FacilityType::PracticeFieldWest: return "PracticeFieldWest";
    case FacilityType::KongfuLibrary: return "kongfulibrary_title";
    case FacilityType::Kitchen: return "kitchen_title";
    case FacilityType::ForgeHouse: return "forgehourse_title";
    case FacilityType::Baicaohu: return "baicaohu_title";
    case FacilityType::PatrolRoom: return "patrolroom_title";
    default: return "";
    }
}

} // namespace Moxhaven::Game
