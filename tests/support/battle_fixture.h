#pragma once

#include "game/disciples/world/character_controller.h"
#include "game/tasks/battle/battle_field_mgr.h"
#include "support/economy_test.h"

namespace Moxhaven::Game {

/// The game with five disciples in the sect.
class BattleFixture : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        for (int i = 0; i < 5; ++i) Enrol();
    }

    static BattleFieldMgr& battle() { return *managers().battleFieldMgr(); }
    static std::vector<CharacterItemPtr> disciples() { return managers().characterMgr()->GetAllCharacterList(); }

    static void SetForce(float force) {
        for (const CharacterItemPtr& disciple : disciples()) disciple->atkValue = force;
    }

    /// So that only the clock can end the battle.
    static void MakeUnbeatable(const BattleFieldMgr::Fighters& side) {
        for (const auto& fighter : side) fighter->characterModel().SetHp(1e12);
    }
};

} // namespace Moxhaven::Game
