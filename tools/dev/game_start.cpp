#include "dev/game_start.h"

#include "dev/driver.h"
#include "dev/node_query.h"
#include "framework/data/app/app_config.h"

void ReachMainMenu(Driver& driver) {
    Brask::AppConfig::S().isGuideActive = false;
    constexpr double kPatience = 30, kFadeIn = 0.5;
    const auto isShown = [](const char* path) { return !NodeQuery::Find(path).empty(); };
    driver.WaitUntil([&] { return isShown("ConsentDialog") || isShown("MainMenuPanel"); }, kPatience);
    if (isShown("ConsentDialog")) driver.TapWhenReady("ConsentDialog/Agree");
    if (!driver.WaitUntil([&] { return isShown("MainMenuPanel"); }, kPatience))
        throw std::runtime_error("the main menu did not appear");
    driver.Wait(kFadeIn);
}
