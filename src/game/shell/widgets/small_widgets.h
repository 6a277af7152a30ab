#pragma once

#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// For children that no layout places: makes its node as high as they reach.
class ContentSizeFitter : public Component {
    COMPONENT(ContentSizeFitter, Component)

public:
    void BuildRect();

    float offset = 0; ///< Added to the height.

    FIELDS(offset)
};

/// On a UI root: takes away the backdrop that covers the screen until the UI is there.
class PanelRoot : public Component {
    COMPONENT(PanelRoot, Component)

public:
    void SetCamViewPortRect() {
        if (m_ObjMaskBg) m_ObjMaskBg->SetActive(false);
    }

private:
    void WhenCreated() override { SetCamViewPortRect(); }

    OptionalRef<Node> m_ObjMaskBg;

    FIELDS(m_ObjMaskBg)
};

} // namespace Moxhaven::Game
