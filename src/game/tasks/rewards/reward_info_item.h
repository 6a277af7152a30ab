#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/widgets.h"
#include "game/model/game_namespace.h"

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

class CharacterController;

/// One fighter's row in a battle's settlement: the piece `RewardInfoRow`.
class RewardIInfoItem : public Component {
    COMPONENT(RewardIInfoItem, Component)

public:
    /// `grantedExp` is what this fighter was really paid. The panel must have the portraits among its sprites.
    void OnInit(const CharacterController& disciple, int grantedExp, AbstractPage& panel);

private:
    Ref<Text> m_DiscipleName, m_ExpCont;
    Ref<Image> m_DisciplePhoto;
    Ref<Slider> m_ExpProportion;

    FIELDS(m_DiscipleName, m_ExpCont, m_DisciplePhoto, m_ExpProportion)
};

} // namespace Moxhaven::Game
