#pragma once

#include "framework/runtime/events/event_system.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "support/game_test.h"

namespace Moxhaven::Game {

/// The real game, with short ways to a sect that has buildings and disciples.
class SectTest : public GameTest {
protected:
    static ClanData& clan() { return GameDataMgr::S().GetClanData(); }
    static CharacterMgr& sect() { return *managers().characterMgr(); }
    static InventoryMgr& stock() { return *managers().inventoryMgr(); }
    static CharacterItem& disciple(int id) { return Require(sect().GetCharacterItem(id)); }
    static CharacterController& controller(int id) { return *sect().GetCharacterController(id); }

    static void Build(FacilityType type, int level = 1) {
        if (clan().ownedFacilityData.IsLocked(type)) EventSystem::S().Send(EventID::OnStartUnlockFacility, type);
        while (clan().GetFacilityLevel(type) < level) EventSystem::S().Send(EventID::OnStartUpgradeFacility, type, 1, 1);
    }

    /// Someone walks in at the gate. Answers the id.
    static int Recruit(CharacterQuality quality = CharacterQuality::Good) {
        CharacterItem recruit(quality, "", "阿青", 1, 2);
        recruit.id = sect().GetMaxCharacterId();
        sect().AddCharacter(recruit);
        sect().SpawnCharacterController(recruit);
        return recruit.id;
    }

    /// The arguments of every such event from now on.
    std::vector<Args>& Listen(EventID id) {
        std::vector<Args>& heard = m_Heard[id];
        EventSystem::S().Register(id, {this, [&heard](int, const Args& args) { heard.push_back(args); }});
        return heard;
    }

private:
    std::map<EventID, std::vector<Args>> m_Heard;
};

} // namespace Moxhaven::Game
