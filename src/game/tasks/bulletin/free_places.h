#pragma once

#include "base/random.h"
#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Hands out places of the scene at random, passing over those that are taken.
class FreePlaces {
public:
    /// Null when all are taken. Drawing does not take the place.
    Ref<Node> Draw(std::vector<Ref<Node>> places) const {
        std::erase_if(places, [this](const Ref<Node>& place) { return IsTaken(place); });
        return places.empty() ? nullptr : Random::Pick(places);
    }

    void Take(Node* place) {
        if (!IsTaken(place)) m_Taken.emplace_back(place);
    }

    void FreeAll() { m_Taken.clear(); }
    size_t takenCount() const { return m_Taken.size(); }

private:
    bool IsTaken(const Node* place) const { return std::ranges::count(m_Taken, place, &Ref<Node>::get) > 0; }

    std::vector<Ref<Node>> m_Taken;
};

} // namespace Moxhaven::Game
