/*
 * Waits for either first screen, agrees to the consent if it shows, and throws if the main menu
 * never comes.
 */
#include "dev/game_start.h"

#include "dev/driver.h"
#include "dev/node_query.h"
#include "framework/data/app/app_config.h"

void ReachMainMenu(Driver& driver) {
    Brask::AppConfig::S().isGuideActive = false;
    constexpr double kPatience = 30, kFadeIn = 0.5;
    using NodeQuery::IsShown;
    driver.WaitUntil([&] { return IsShown("ConsentDialog") || IsShown("MainMenuPanel"); }, kPatience);
    if (IsShown("ConsentDialog")) driver.TapWhenReady("ConsentDialog/Agree");
    if (!driver.WaitUntil([&] { return IsShown("MainMenuPanel"); }, kPatience))
        throw std::runtime_error("the main menu did not appear");
    // Lets the menu finish fading in before the script goes on.
    driver.Wait(kFadeIn);
}
