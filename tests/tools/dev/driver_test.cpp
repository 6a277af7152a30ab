/*
 * Plays short scripts against a small shop scene and checks both their effect on its buttons and
 * the words of their failures. Each test goes through Play, which turns an exception into its
 * message, so that an empty string means success. The scene holds one node for each way a tap can
 * go wrong: covered, hidden, or scrolled out of a mask. Later tests cover a game that ends in
 * mid-script and the printing of a save.
 */
#include "dev/script_player.h"
#include "engine/host/application.h"
#include "engine/templates/template.h"
#include "engine/ui/button.h"
#include "framework/runtime/save/data_class_handler.h"
#include "support/virtual_display.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

class DriverTest : public testing::Test {
protected:
    // Members are built before this body, so the step runs one frame with the scene already in
    // place.
    explicit DriverTest(Driver::Options options = {}) : m_Driver(std::move(options)) { m_Driver.Step(); }

    /// What the script failed with; empty when it did not.
    std::string Play(std::string_view lines) {
        try {
            ScriptPlayer(m_Driver, {}).Play(lines);
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    Button& ButtonAt(std::string_view path) { return *m_Driver.Find(path).GetComponent<Button>(); }

    // Must stay declared before m_Scene, which is instantiated while the driver exists and let go
    // before it.
    Driver m_Driver;
    Ref<Node> m_Scene = Template(R"(<Node><Camera/><Canvas script="CanvasScaler Raycaster" layer="UI">
        <Image name="Cell" script="Button" size="100 100" pos="-200 0"/>
        <Image name="Cell" script="Button" size="100 100" pos="200 0"><Text name="Price" text="9 coins"/></Image>
        <Image name="Below" script="Button" size="100 100"/>
        <Image name="Cover" raycastTarget="true" size="150 150"/>
        <Image name="Hidden" active="false"/>
        <Image name="Panel" raycastTarget="true" size="400 400" pos="0 300">
          <Image name="List" script="Mask" size="200 100" pos="0 50">
            <Image name="Row" script="Button" size="200 100"/>
            <Image name="Row" script="Button" size="200 100" pos="0 -100"/>
          </Image>
        </Image>
      </Canvas></Node>)",
                                 "Shop", "test")
                            .Instantiate();
};

TEST_F(DriverTest, TapsAreRealPresses) {
    int clicks = 0;
    ButtonAt("Cell[1]").onClick.Add([&] { ++clicks; });
    ButtonAt("Row").onClick.Add([&] { ++clicks; });
    // Five taps make four clicks. Cell[1] is hit by its path, through its child Price and by
    // coordinates; Row adds the fourth. Plain `Cell` means the first of that name, which has no
    // counter.
    EXPECT_EQ(
        Play("# a comment\n\ntap Shop/Cell[1]\ntap Price\ntap-at 560 640\ntap Cell\nexpect Cell 9 coins\ntap Row"), "");
    EXPECT_EQ(clicks, 4);
}

TEST_F(DriverTest, AFailedLineNamesItselfAndTheReason) {
    ButtonAt("Cell").onClick.Add([] { throw std::runtime_error("boom"); });
    // Each reason is only a part of the message. Row[1] sits 100 below the centre of a list 100
    // high, so it spans -150 to -50 and lies wholly outside the mask's -50 to 50. The cases share
    // one driver, which must still play after a failed script.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\ntap Below", "script:2: tap Below: Shop/Canvas/Below is covered by Shop/Canvas/Cover"},
        {"tap Hidden", "nothing visible"},
        {"tap List/Row[1]", "List/Row is out of view in Shop/Canvas/Panel/List"},
        {"wait-for Hidden 1", "did not appear"},
        {"expect Price 8", "shows \"9 coins\""},
        {"tap Cell", "boom"},
        {"wait soon", "soon"},
        {"tap-at 1 2 3", "expected only"},
        {"dance", "no such command"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(Play(script), testing::HasSubstr(reason));
}

TEST_F(DriverTest, AGameThatQuitsItselfSaysSoAndWhen) {
    ButtonAt("Cell").onClick.Add([] { Application::Quit(); });
    // The tap that quits succeeds; the next line fails, and names both itself and the line during
    // which the game ended.
    EXPECT_THAT(Play("tap Cell\nwait 1"),
                testing::HasSubstr("script:2: wait 1: the game quit at script:1: tap Cell: it quit itself"));
}

// A base, and listed before DriverTest, so that DISPLAY is set before the driver opens its window
// and the display outlives that window.
struct WithDisplay {
    VirtualDisplay display;
};

/// In a window on a display of its own, as `drive --window` plays.
class ShownDriverTest : WithDisplay, public DriverTest {
protected:
    ShownDriverTest() : DriverTest({.shown = true}) {}
};

// A time limit such as `timeout`'s ends a slow run so; it must not read as the game quitting of itself.
TEST_F(ShownDriverTest, AGameClosedFromOutsideSaysSoAndWhen) {
    ButtonAt("Cell").onClick.Add([] { std::raise(SIGTERM); });
    EXPECT_THAT(Play("tap Cell\nwait 1"),
                testing::HasSubstr("script:2: wait 1: the game quit at script:1: tap Cell: its window was closed, "
                                   "or it was sent SIGINT or SIGTERM"));
}

struct Purse : Brask::IDataClass {
    int coins = 3;
    FIELDS(coins)
};

TEST_F(DriverTest, PrintsTheSaveWithItsUnwrittenChanges) {
    Brask::DataClassHandler<Purse> handler;
    handler.Load();
    // Changed in memory and not saved, so the 8 printed below cannot have come from a file.
    Brask::DataClassHandler<Purse>::data()->coins = 8;
    testing::internal::CaptureStdout();
    Play("save-json");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"coins\":8}\n");
}

} // namespace
