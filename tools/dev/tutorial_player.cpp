/*
 * Looks at which nodes are shown and answers with taps, keeping no memory between moves.
 * PlayThrough repeats Move until the guide is finished. Move tries the tutorial's own pointers
 * first, and the other targets only when no tutorial panel is up.
 */
#include "dev/tutorial_player.h"

#include "dev/driver.h"
#include "dev/node_query.h"
#include "engine/render/camera.h"
#include "guide/engine/guide_mgr.h"

namespace TutorialPlayer {
namespace {

using NodeQuery::IsShown;

/// A press where the node is, whatever covers it.
bool PressAt(Driver& driver, std::string_view path) {
    if (!IsShown(path)) return false;
    const Node& node = driver.Find(path);
    driver.TapAt(Require(Camera::ForLayer(node.layer())).WorldToScreenPoint(node.position().xy()));
    return true;
}

// The order of the paths is their priority: the search stops at the first node that is shown, so
// one call makes at most one press.
bool PressFirstOf(Driver& driver, std::initializer_list<const char*> paths) {
    return std::ranges::any_of(paths, [&](const char* path) { return PressAt(driver, path); });
}

} // namespace

bool IsOnScreen() {
    constexpr const char* kPanels[] = {"StoryPanel",          "StoryWithCircleMaskPanel", "MyGuidePanel",
                                       "MaskClickWorldPanel", "GuideMaskPanel",           "SectNamePanel"};
    return std::ranges::any_of(kPanels, IsShown);
}

bool PressWhatIsPointedAt(Driver& driver) {
    return !IsShown("GuideMaskPanel") && PressFirstOf(driver, {"MyGuidePanel/Hand", "MaskClickWorldPanel/Hand",
                                                               "Speech/NextButton", "SectNamePanel/AcceptBtn"});
}

void Move(Driver& driver) {
    // With a tutorial panel up and nothing to press, the move is only the wait below.
    if (!PressWhatIsPointedAt(driver) && !IsOnScreen()) {
        PressFirstOf(driver, {"ConsentDialog/Agree", "PromotionPanel/ExitBtn", "RewardPanel/CloseBtn",
                              "GetDisciplePanel/BlackBtn", "CombatSettlementPanel/ExitBtn", "VisitorPanel/NotAcceptBtn",
                              "WorkPlaces/WuWood/Bubble", "WorkPlaces/QingRock/Bubble"});
    }
    driver.Wait(0.7, 1.0 / 30);
}

void PlayThrough(Driver& driver, int guideID) {
    // The limit is checked before each move, so a move already begun runs to its end.
    for (const double end = WallClock::Uptime() + 15 * 60; !Brask::GuideMgr::IsGuideFinish(guideID);) {
        if (WallClock::Uptime() > end) throw std::runtime_error(Format("guide {0} did not finish", guideID));
        Move(driver);
    }
}

} // namespace TutorialPlayer
