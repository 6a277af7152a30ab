/*
 * Starts the game through GameTest and fills the sect with five recruits, each with a stored item
 * and a controller spawned from it, so that a derived test can send them into battle.
 */
#pragma once

#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "support/game_test.h"

namespace Moxhaven::Game {

/// The game with five disciples in the sect.
class BattleFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CharacterMgr& sect = *managers().characterMgr();
        for (int i = 0; i < 5; ++i) {
            CharacterItem recruit(CharacterQuality::Normal, "", "弟子" + std::to_string(i), i % 3 + 1, 1);
            // The id is asked for anew before each AddCharacter, and the controller is then
            // spawned from the item found under that id, not from the local recruit.
            recruit.id = sect.GetMaxCharacterId();
            sect.AddCharacter(recruit);
            sect.SpawnCharacterController(*sect.GetCharacterItem(recruit.id));
        }
    }

    static BattleFieldMgr& battle() { return *managers().battleFieldMgr(); }
    static std::vector<CharacterItemPtr> disciples() { return managers().characterMgr()->GetAllCharacterList(); }

    static void SetForce(float force) {
        for (const CharacterItemPtr& disciple : disciples()) disciple->atkValue = force;
    }

    /// So that only the clock can end the battle.
    static void MakeUnbeatable(const BattleFieldMgr::Fighters& side) {
        // This changes health alone, so the fighters still strike with their usual force.
        for (const auto& fighter : side) fighter->characterModel().SetHp(1e12);
    }
};

} // namespace Moxhaven::Game
