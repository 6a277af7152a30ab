/*
 * Checks the order in which the host tells components of focus, pause and quitting, first by
 * direct calls and then with a real window on a virtual display. A logging component joins the
 * words of these callbacks into one text for comparison. The second test runs the whole loop, from
 * a click through a button to a signal that ends it.
 */
#include "engine/host/host.h"

#include "app/wiring.h"
#include "base/wall_clock.h"
#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/screen.h"
#include "engine/templates/template.h"
#include "engine/ui/button.h"
#include "support/scene_test.h"
#include "support/virtual_display.h"

#include <csignal>

namespace {

struct LifeLog : Component {
    void WhenFocused(bool focused) override { text += focused ? "focus " : "blur "; }
    void WhenPaused(bool paused) override { text += paused ? "pause " : "resume "; }
    void WhenQuitting() override { text += "quit"; }
    std::string text;
};

using HostTest = SceneTest;

TEST_F(HostTest, ClosingFromTheBackgroundDoesNotPauseTwice) {
    const Ref<LifeLog> log = Node::Create("Log")->AddComponent<LifeLog>();
    Host::EnterForeground();
    Host::EnterBackground();
    Host::EnterForeground();
    Host::EnterBackground();
    // The game is already in the background, so closing adds just "quit"; from the foreground it
    // would add blur and pause first, as the next test shows.
    Host::Close();
    EXPECT_EQ(log->text, "blur pause resume focus blur pause quit");
}

TEST_F(HostTest, AWideWindowTakesARealClickAndSigtermClosesIt) {
    // The click comes from another process, so the loop and its deadline need real time.
    WallClock::UseSystem();
    Wiring::Connect();
    const VirtualDisplay display;
    Window window({.width = 760, .height = 640});
    const Ref<LifeLog> log = Node::Create("Log")->AddComponent<LifeLog>();
    const Ref<Node> scene = Template(R"(<Node><Camera/><Canvas script="CanvasScaler Raycaster" layer="UI">
        <Image script="Button" size="40 40" pos="200 400"/></Canvas></Node>)",
                                     "Scene", "test")
                                .Instantiate();
    scene->GetComponentInChildren<Button>()->onClick.Add([&] {
        log->text += "click ";
        std::raise(SIGTERM);
    });
    // Should the click be lost, the loop ends after 30 seconds and the comparison fails, where it
    // would otherwise run on.
    const double deadline = WallClock::Uptime() + 30;
    Scene::At(FramePhase::Begin).Add({this, [=] {
                                          if (WallClock::Uptime() > deadline) Application::Quit();
                                      }});

    // The game is 360 pixels wide in the middle of the window, at half its design size.
    Host::Step(kFrame);
    // The game begins at (760 - 360) / 2 = 200, so 480 is 280 into it, or 560 in design pixels,
    // and 120 down is 240. From the middle at 360, 640 that is 200 right and 400 up, where the
    // button is.
    ASSERT_EQ(std::system("xdotool search --sync --name Moxhaven mousemove --window %1 480 120 click 1"), 0);
    Host::Run(window, nullptr);
    EXPECT_EQ(log->text, "click blur pause quit");
    // The size is shared by the process, and later tests count on the design size.
    Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
}

} // namespace
