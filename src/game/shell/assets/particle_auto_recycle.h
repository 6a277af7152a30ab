#pragma once

#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Returns an effect to the pool that it is named after, a while after it was started.
class ParticleAutoRecycle : public Component {
    COMPONENT(ParticleAutoRecycle, Component)

public:
    void StartCD() { m_Timer = 0; }

    float time = 5;

private:
    void EachFrame() override;

    std::optional<float> m_Timer; ///< Nothing while idle.

    FIELDS(time)
};

/// Marks an effect that has been made ready for drawing.
class CustomShaderFinder : public Component {
    COMPONENT(CustomShaderFinder, Component)
};

} // namespace Moxhaven::Game
