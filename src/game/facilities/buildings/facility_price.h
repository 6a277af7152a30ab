#pragma once

#include "engine/scene/component.h"
#include "game/model/game_namespace.h"

class Button;
class Image;
class Text;

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

struct FacilityLevelInfo;

/// The price of building or upgrading, as the piece `FacilityCosts` shows it: materials, coins and the lobby's level.
/// Its button looks disabled while the price is out of reach; a tap on it still says what is lacking.
class FacilityPrice : public Component {
    COMPONENT(FacilityPrice, Component)

public:
    static bool IsAffordable(const FacilityLevelInfo* step);
    /// Takes the coins and the materials, or else nothing and tells the player what is lacking.
    static bool Pay(const FacilityLevelInfo* step);

    /// The icons are sprites of `panel`.
    void ShowUpgrade(const FacilityLevelInfo& step, AbstractPage& panel);
    void ShowBuild(const FacilityLevelInfo& step, AbstractPage& panel);
    /// For a step that asks for nothing else.
    void ShowCoins(const FacilityLevelInfo& step, AbstractPage& panel);

private:
    void Show(const FacilityLevelInfo& step, AbstractPage& panel, std::string_view conditionKey);
    void ShowReady(bool affordable);

    Ref<Image> m_Res1Img, m_Res2Img, m_Res3Img;
    Ref<Text> m_Res1Value, m_Res2Value, m_Res3Value, m_UpgradeCondition;
    Ref<Node> m_RedPoint;
    Ref<Button> m_PayBtn;
    FIELDS(m_Res1Img, m_Res2Img, m_Res3Img, m_Res1Value, m_Res2Value, m_Res3Value, m_UpgradeCondition, m_RedPoint,
           m_PayBtn)
};

} // namespace Moxhaven::Game
