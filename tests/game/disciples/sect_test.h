#pragma once

#include "game/disciples/world/character_controller.h"
#include "game/model/saved/clan_data.h"
#include "support/economy_test.h"

namespace Moxhaven::Game {

/// The real game, with short ways to its disciples.
class SectTest : public EconomyTest {
protected:
    static CharacterItem& disciple(int id) { return Require(sect().GetCharacterItem(id)); }
    static CharacterController& controller(int id) { return *sect().GetCharacterController(id); }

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
