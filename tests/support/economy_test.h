/*
 * Prepares a running game for tests of goods, buildings and disciples. `SetUp` builds the lobby
 * and then empties the inventory, so a test counts only what it gives itself. The helpers change
 * the game through its own managers, and those that open a panel or read a message let it run a
 * moment first.
 */
#pragma once

#include "dev/facility_cheats.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "support/game_test.h"

namespace Moxhaven::Game {

/// The real game with empty shelves, and short cuts to buildings, stock and disciples.
class EconomyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Build(FacilityType::Lobby);
        // Goes through a copy, because removing a whole stack changes the list itself.
        for (const ItemPtr& stack : std::vector(inventory().GetAllInventoryItemList()))
            inventory().RemoveItem(*stack, stack->Number);
    }

    static InventoryMgr& inventory() { return *managers().inventoryMgr(); }
    static CharacterMgr& sect() { return *managers().characterMgr(); }
    static int Held(const ItemBase& item) {
        // Gives the number of the first matching stack, and 0 if there is none.
        for (const ItemPtr& stack : inventory().GetAllInventoryItemList()) {
            if (stack->IsHaveItem(item)) return stack->Number;
        }
        return 0;
    }
    static int Held(RawMaterial material) { return Held(PropItem(material)); }
    static void Give(RawMaterial material, int count) { inventory().AddItem(PropItem(material), count); }
    /// With stones, woods and the like, from the first material on.
    static void FillShelves() {
        // Each new id should take a slot of its own, so the loop runs until the stacks reach the
        // capacity.
        for (int id = 1001; std::ssize(inventory().GetAllInventoryItemList()) < InventoryDataWrapper::Capacity(); ++id)
            Give(static_cast<RawMaterial>(id), 1);
    }

    static void Build(FacilityType type, int level = 1) { RaiseFacilityTo(type, level); }

    static CharacterItemPtr Enrol() {
        CharacterItem recruit(CharacterQuality::Normal, "", "阿福", 2, 1);
        // The id is set before the recruit is added and spawned, as both steps and the look-up at
        // the end go by it. What is returned is the sect's own entry, not the local recruit.
        recruit.id = sect().GetMaxCharacterId();
        sect().AddCharacter(recruit);
        sect().SpawnCharacterController(recruit);
        return sect().GetCharacterItem(recruit.id);
    }

    void Open(UIID panel, const Args& args = {}) {
        UIMgr::S().OpenPanel(panel, args);
        // Gives the panel time to finish opening before the test taps on it.
        game().Wait(0.6);
    }
    void ExpectMessage(std::string_view text) {
        // A short wait, since a floating message does not stay.
        game().Wait(0.1);
        game().Expect("FloatMessagePanel", text);
    }
    /// In long frames.
    void Pass(double seconds) { game().Wait(seconds, 0.25); }
};

} // namespace Moxhaven::Game
