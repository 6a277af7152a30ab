#include "dev/game_start.h"

#include "dev/driver.h"
#include "dev/node_query.h"

void ReachMainMenu(Driver& driver) {
    constexpr double kPatience = 30, kFadeIn = 0.5;
    const auto isThere = [] {
        // LATER platform: tap the consent's accept button when it is showing
        return !NodeQuery::Find("MainMenuPanel").empty();
    };
    if (!driver.WaitUntil(isThere, kPatience)) throw std::runtime_error("the main menu did not appear");
    driver.Wait(kFadeIn);
}
