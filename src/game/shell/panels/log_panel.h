#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The game's yes-or-no question. Its arguments are a title, a message, and perhaps the captions of the two buttons,
/// all already in the player's language.
class LogPanel : public AbstractPopup {
    COMPONENT(LogPanel, AbstractPopup)

public:
    /// Opens it in the top band, with what follows from either answer.
    static void Ask(const Args& texts, Action onAccept, Action onRefuse = {});

    /// Closing counts as refusing; a tap beside the dialog counts as neither.
    Action OnSuccessBtnEvent, OnRefuseBtnEvent;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnCloseClick() override { Answer(OnRefuseBtnEvent); }
    void GenerateItemName(const std::string& title);
    void Answer(Action callback);

    Ref<Text> m_LogCont;
    std::vector<Ref<Image>> m_NameList;
    Ref<Button> m_BlackBtn, m_AcceptBtn, m_RefuseBtn;

    FIELDS(m_LogCont, m_NameList, m_BlackBtn, m_AcceptBtn, m_RefuseBtn)
};

} // namespace Moxhaven::Game
