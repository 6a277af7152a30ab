/*
 * Drives buttons, lists, tabs, sliders, text fields and popups with a simulated finger and
 * keyboard, then looks at what they report. Panels are built from XML, and listeners append to
 * m_Heard, so one string records both which events came and their order. TakeHeard empties it,
 * which lets a test check one stretch at a time. Positions are design pixels from the middle of
 * the screen.
 */
#include "engine/ui/ui_test.h"

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_events.h"

class ControlsTest : public UiTest {
protected:
    void ShowAndListen(const std::string& xml) {
        // Listens to the buttons that exist now; any added to the panel later would not be heard.
        for (const Ref<Button>& button : Show(xml)->GetComponentsInChildren<Button>()) {
            button->onClick.Add([this, name = button->node().name()] { m_Heard += name; });
        }
    }
    std::string TakeHeard() { return std::exchange(m_Heard, ""); }

    std::string m_Heard;
};

TEST_F(ControlsTest, SmallButtonsHaveRoomForAFingerButDoNotRobTheirNeighbours) {
    ShowAndListen(R"(<Panel><Blocker/><Button name="A" size="30"/><Button name="B" size="30" pos="40 0"/></Panel>)");
    // A spans -15 to 15 and B spans 25 to 55. A tap 25 outside an edge still counts (-40, 80), one
    // 35 outside does not (90), and in the gap the nearer button wins: 18 goes to A, 23 to B.
    for (const auto& [x, heard] : {std::pair(-40.f, "A"), {12, "A"}, {18, "A"}, {23, "B"}, {80, "B"}, {90, ""}}) {
        TapAt({x, 0});
        EXPECT_EQ(TakeHeard(), heard) << x;
    }
    // A press that is dragged off the button before release is no click.
    Press({0, 0});
    MoveTo({-200, 0});
    Release();
    Get<Button>("B")->SetInteractable(false);
    Tap("B");
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(ControlsTest, TheFrontmostCanvasThatListensTakesThePress) {
    ShowAndListen(R"(<Panel name="Front" order="20"><Button name="A" size="100"/></Panel>)");
    ShowAndListen(R"(<Panel order="10"><Button name="B" size="100"/></Panel>)");
    TapAt({});
    Get<Raycaster>("Front")->SetEnabled(false);
    TapAt({});
    // Switched on again so that the hidden layer alone is what lets the third tap through to B.
    Get<Raycaster>("Front")->SetEnabled(true);
    Get<Raycaster>("Front")->node().SetLayer(static_cast<int>(Layer::HiddenUI));
    TapAt({});
    EXPECT_EQ(TakeHeard(), "ABB");
}

TEST_F(ControlsTest, AButtonMayDestroyItsOwnPanel) {
    const Ref<Node> panel = Show(R"(<Panel><Button size="100"/></Panel>)");
    // The panel goes away while its button is still delivering the click, and the pointer then
    // rests over nothing.
    Get<Button>("Button")->onClick.Add([panel] { panel->DestroyImmediate(); });
    TapAt({});
    EXPECT_FALSE(panel);
    EXPECT_FALSE(UiEvents::IsPointerOverUi());
}

TEST_F(ControlsTest, DraggingAListScrollsItCoastsAndClicksNothing) {
    ShowAndListen(R"(<Panel><List name="List" height="400" gap="0" padding="0">
                       <Repeat n="0 1 2 3 4 5 6 7 8 9"><Button name="{n}" size="200"/></Repeat></List></Panel>)");
    const Ref<ScrollView> list = Get<ScrollView>("List");
    Tap("0");
    // Rows are 200 high in a 400 window, so row 2 begins just below the visible part and its
    // centre cannot be tapped.
    Tap("2"); // Clipped away.
    EXPECT_EQ(TakeHeard(), "0");

    Press({0, -150});
    // Small steps, one a frame, give the list a speed to coast with. The scroll range is 2000 -
    // 400 = 1600, so the 0.1 expected below is at least 160 more after release.
    for (float y = -130; y <= 50; y += 20) MoveTo({0, y});
    Release();
    const float released = list->verticalNormalizedPosition();
    Run(180);
    EXPECT_LT(list->verticalNormalizedPosition(), released - 0.1f);
    EXPECT_EQ(TakeHeard(), "");

    list->SetVerticalNormalizedPosition(1);
    // The list is at its top already (1 is the top), so this pull overshoots and must spring back.
    Press({0, 150});
    MoveTo({0, -150});
    EXPECT_GT(list->verticalNormalizedPosition(), 1);
    Release();
    Run(90);
    EXPECT_NEAR(RectOf("0").max().y, 200, 0.01);

    // Hiding nine rows at the bottom leaves 200 of content in a 400 window; one frame later the
    // remaining row must sit at the top.
    list->SetVerticalNormalizedPosition(0);
    for (const char* name : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) Get<Button>(name)->SetActive(false);
    Run(1);
    EXPECT_NEAR(RectOf("0").max().y, 200, 0.01);
}

TEST_F(ControlsTest, TheOldTabGoesOffBeforeTheNewOneComesOn) {
    Show(R"(<Panel><Tabs><Tab name="A" text="a" isOn="true"/><Tab name="B" text="b"/></Tabs></Panel>)");
    for (const std::string name : {"A", "B"}) {
        Get<Toggle>(name)->onValueChanged.Add([this, name](bool on) { m_Heard += name + (on ? "+" : "-"); });
    }
    Tap("B");
    // Tapping the tab that is already on must raise no event.
    Tap("B");
    EXPECT_EQ(TakeHeard(), "A-B+");
}

TEST_F(ControlsTest, SliderFollowsTheFinger) {
    Show(R"(<Panel><Slider name="Slider" width="414" maxValue="10" wholeNumbers="true"/></Panel>)");
    // 85 lies (85 + 207) / 414, about 0.7, of the way along, which whole numbers turn into 7. The
    // later move leaves the slider on both axes, yet the drag goes on and stops at full.
    Press({85, 0});
    EXPECT_EQ(Get<Slider>("Slider")->value(), 7);
    MoveTo({350, 100});
    EXPECT_EQ(Get<Image>("Fill")->fillAmount(), 1);
}

TEST_F(ControlsTest, InputFieldEditsByCharacterWithinItsLimit) {
    Show(R"(<Panel><InputField characterLimit="4"/></Panel>)");
    const auto key = [](KeyCode code) {
        Post(Input::KeyChanged{code, true});
        Post(Input::KeyChanged{code, false});
    };
    Tap("InputField");
    // The fifth character exceeds the limit and is dropped. Left and Backspace then remove 山, x
    // fills the free place and y is refused. The tap elsewhere takes the focus away, so z goes
    // nowhere.
    Post(Input::TextTyped{"雾隐山庄门"});
    key(KeyCode::LeftArrow);
    key(KeyCode::Backspace);
    Post(Input::TextTyped{"xy"});
    TapAt({0, 400});
    Post(Input::TextTyped{"z"});
    EXPECT_EQ(Get<InputField>("InputField")->text(), "雾隐x庄");
    EXPECT_EQ(Input::textInputField(), nullptr);
}

TEST_F(ControlsTest, AHidingPanelSwallowsTapsAndFinishesOnceEvenWhileTimeStandsStill) {
    ShowAndListen(R"(<Panel><Button name="Below" size="100"/></Panel>)");
    ShowAndListen(R"(<Popup name="Popup" order="10"><Button name="Above" size="100"/></Popup>)");
    Get<UiAnimation>("Popup")->onOutFinish.Add([this] { m_Heard += "Hidden"; });
    Time::SetTimeScale(0);

    UiAnimation::ShowByName("Popup");
    Run(12);
    UiAnimation::HideByName("Popup");
    // The second call must not make the finish event come twice.
    UiAnimation::HideByName("Popup");
    // TapAt runs three frames, and the popup must still be hiding through them to keep the tap
    // from Below.
    TapAt({});
    EXPECT_EQ(TakeHeard(), "");
    Run(30);
    TapAt({});
    EXPECT_EQ(TakeHeard(), "HiddenBelow");
}
