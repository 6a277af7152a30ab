/*
 * Passes a text to a float panel, opening the panel first if it is not there. ShowOn does this for
 * each kind of message, which differ only in panel class, id and band.
 */
#include "framework/ui/messages/float_message.h"

#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message_panel.h"

namespace Brask {
namespace {

/// The id that the game's enumeration keeps for this panel.
constexpr int kMyFloatMessagePanel = 10;

template <class Panel>
void ShowOn(EnumKey uiID, PanelType band, const std::optional<std::string>& msg) {
    // Holds its own copy of the text, since it may run after a load. Without a text the panel
    // still opens but plays nothing.
    const auto play = [msg](AbstractPanel* opened) {
        auto* panel = dynamic_cast<Panel*>(opened);
        if (panel && msg) panel->PlayFloatMessage(*msg);
    };
    if (const Ref<Panel> open = UIMgr::S().FindPanel(uiID).template As<Panel>()) return play(open);
    UIMgr::S().OpenPanel(uiID, band, play, {});
}

} // namespace

void FloatMessage::ShowMsg(const std::optional<std::string>& msg) {
    ShowOn<FloatMessagePanel>(EngineUI::FloatMessagePanel, PanelType::Auto, msg);
}

void FloatMessage::ShowLightMsg(const std::optional<std::string>& msg) {
    ShowOn<FloatMessagePanel>(EngineUI::LightMessagePanel, PanelType::Auto, msg);
}

void MyFloatMessage::ShowMsg(const std::optional<std::string>& msg) {
    ShowOn<MyFloatMessagePanel>(kMyFloatMessagePanel, PanelType::Top, msg);
}

} // namespace Brask
