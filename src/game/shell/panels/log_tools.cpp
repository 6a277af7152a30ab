/*
 * Keeps a text overlay that can be hidden and brought back by its button; in release mode it hides
 * itself before the button gets a handler.
 */
#include "game/shell/panels/log_tools.h"

#include "framework/data/app/app_config.h"

namespace Moxhaven::Game {

void LogTools::OnUIInit() {
    if (AppConfig::S().appMode == APP_MODE::ReleaseMode) return SetActive(false);
    const auto bringBack = [this] {
        if (m_IsShowing) Show(true);
    };
    m_LogBtn->onClick.Add({this, bringBack});
}

void LogTools::Show(bool show) {
    m_ContentText->SetActive(show);
    m_IsShowing = !show;
}

} // namespace Moxhaven::Game
