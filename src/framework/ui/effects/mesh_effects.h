// Components that change the graphic on their node each time it is rebuilt.
#pragma once

#include "engine/ui/graphic.h"

namespace Brask {

/// Stretches an image onto any four corners, going round from the bottom left.
class UIMeshModify : public Component, public IMeshModifier {
    COMPONENT(UIMeshModify, Component)

public:
    void ModifyMesh(UiMesh& mesh) override;

private:
    std::vector<Vec2> m_BindPos;

    FIELDS(m_BindPos)
};

class Gradient : public Component, public IMeshModifier {
    COMPONENT(Gradient, Component)

public:
    void ModifyMesh(UiMesh& mesh) override;

    Color topColor = Color::White(), bottomColor = Color::Black();

    FIELDS(topColor, bottomColor)
};

} // namespace Brask
