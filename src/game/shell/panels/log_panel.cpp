/*
 * Puts a yes-or-no question to the player and runs the callback that belongs to the answer. Ask
 * passes the two callbacks through a connect function and the texts as opening arguments, which
 * OnPanelOpen writes into the view. All three buttons end in Answer, which closes the panel first
 * and calls back afterwards.
 */
#include "game/shell/panels/log_panel.h"

#include "base/text.h"
#include "engine/scene/time.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {
namespace {

/// A Chinese title takes a slot for each character, an English one for each word.
std::vector<std::string> SlotTextsOf(const std::string& title) {
    if (!CommonUIMethod::IsChinese()) return Words(title);
    std::vector<std::string> characters;
    // The size counts bytes, so a title of multi-byte characters reserves more than the loop
    // fills.
    characters.reserve(title.size());
    for (int i = 0; i < CharacterCount(title); ++i) characters.push_back(Substring(title, i, 1));
    return characters;
}

} // namespace

void LogPanel::Ask(const Args& texts, Action onAccept, Action onRefuse) {
    const auto connect = [onAccept = std::move(onAccept), onRefuse = std::move(onRefuse)](AbstractPanel* panel) {
        LogPanel& dialog = Require(dynamic_cast<LogPanel*>(panel));
        dialog.OnSuccessBtnEvent = onAccept;
        dialog.OnRefuseBtnEvent = onRefuse;
    };
    UIMgr::S().OpenTopPanel(UIID::LogPanel, connect, texts);
}

void LogPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    // The member is read at the tap, not here, so a callback connected after this method still
    // counts.
    m_AcceptBtn->onClick.Add({this, [this] { Answer(OnSuccessBtnEvent); }});
    m_RefuseBtn->onClick.Add({this, &LogPanel::OnCloseClick});
    m_BlackBtn->onClick.Add({this, [this] { Answer([] { Time::SetTimeScale(1); }); }});
}

void LogPanel::OnPanelOpen(const Args& args) {
    GenerateItemName(args.Get<std::string>(0));
    m_LogCont->SetText(args.Get<std::string>(1));
    if (args.size() > 2) m_AcceptBtn->GetComponentInChildren<Text>()->SetText(args.Get<std::string>(2));
    if (args.size() > 3) m_RefuseBtn->GetComponentInChildren<Text>()->SetText(args.Get<std::string>(3));
}

void LogPanel::GenerateItemName(const std::string& title) {
    const std::vector<std::string> texts = SlotTextsOf(title);
    // With four slots and two texts, slots 0 and 1 are filled and 2 and 3 are emptied and hidden.
    // Texts beyond the last slot are not shown.
    for (std::size_t i = 0; i < m_NameList.size(); ++i) {
        m_NameList[i]->SetActive(i < texts.size());
        m_NameList[i]->GetComponentInChildren<Text>(true)->SetText(i < texts.size() ? texts[i] : "");
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as closing may clear the member it came from.
void LogPanel::Answer(Action callback) {
    // It has to be the base's method: this class's own OnCloseClick calls Answer again and would
    // never end.
    Super::OnCloseClick();
    callback();
}

} // namespace Moxhaven::Game
