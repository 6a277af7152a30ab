#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class Visitor;

/// A visitor and the gift, which is had for watching an advertisement. Its argument is the visitor's index.
class VisitorPanel : public AbstractPopup {
    COMPONENT(VisitorPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    /// Sends the visitor away.
    void OnCloseClick() override;
    void Accept();

    Ref<Text> m_Title, m_Desc, m_RewardName, m_RewardNum;
    Ref<Image> m_Character, m_RewardIcon, m_RewardEmblem;
    Ref<Button> m_AcceptBtn, m_NotAcceptBtn;
    std::shared_ptr<Visitor> m_visitor;

    FIELDS(m_Title, m_Desc, m_RewardName, m_RewardNum, m_Character, m_RewardIcon, m_RewardEmblem, m_AcceptBtn,
           m_NotAcceptBtn)
};

} // namespace Moxhaven::Game
