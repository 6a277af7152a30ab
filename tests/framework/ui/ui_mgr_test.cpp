/*
 * Tests the panel manager as a whole: stacking and masks, the order of hooks and listeners, hide
 * masks, the back key, attached pages, float messages, message boxes and scaling to the screen.
 * The fixture registers four small templates, two of them popups that write their hooks into one
 * shared trace. Tests open and close panels through the UIMgr singleton, run frames so that
 * pending work finishes, then compare the trace or the names on the UI layer.
 */
#include "framework/ui/manager/ui_mgr.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/input/key_code_tracker.h"
#include "framework/ui/layout/resolution_helper.h"
#include "framework/ui/messages/float_message.h"
#include "framework/ui/messages/msg_box.h"
#include "framework/ui/panels/abstract_popup.h"
#include "support/panel_test.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

enum TestUI { Hall = 1, Shop, Note, Leaf };

class TracedPopup : public AbstractPopup {
    COMPONENT(TracedPopup, AbstractPopup)

public:
    // Shared by all popups of this type, so that the order of hooks across panels shows in one
    // string, as in "Hall:close Shop:open ".
    static inline std::string s_Trace;
    BackKeyCodeResult backKey = BackKeyCodeResult::NONE;

    BackKeyCodeResult OnBackKeyDown() override {
        Note("back");
        return backKey;
    }

private:
    void Note(const std::string& hook) { s_Trace += uiName() + ":" + hook + " "; }
    // The first argument, if given, is only a marker that lands in the trace ("open1"). The second
    // is an action run while the open hook is still on the stack, which lets a test call back into
    // the manager from there.
    void OnPanelOpen(const Args& args) override {
        Note("open" + (args.empty() ? "" : args[0].ToString()));
        if (args.size() > 1) args.Get<Action>(1)();
    }
    void OnClose() override { Note("close"); }
};

class UIMgrTest : public PanelTest {
protected:
    UIMgrTest() {
        // The templates name TracedPopup as their script, so the type is registered before a panel
        // is built from them.
        ComponentRegistry::Add<TracedPopup>();
        const std::string popup = "<Popup script='TracedPopup' close='m_CloseBtn'/>";
        AddPanel(Hall, "Hall", popup);
        AddPanel(Shop, "Shop", popup, 1);
        AddPanel(Note, "Note", "<Panel script='AbstractPanel' hideMask='Hide'/>");
        AddPanel(Leaf, "Leaf", "<Box script='AbstractPage'/>");
        // The trace is static and outlives a fixture, so entries left by an earlier test are
        // dropped here.
        TakeTrace();
    }

    static std::string TakeTrace() { return std::exchange(TracedPopup::s_Trace, ""); }
    static std::string Stack() {
        std::string names;
        for (const Ref<Node>& panel : ui().uiRoot()->panelRoot()->Children()) {
            // A hidden panel can remain a child of the root on another layer, so children are
            // filtered by layer. The names come in child order, with the topmost panel last.
            if (panel->layer() == static_cast<int>(Layer::UI)) names += panel->name() + " ";
        }
        return names;
    }
    static UIMgr& ui() { return UIMgr::S(); }
};

TEST_F(UIMgrTest, TheMaskFollowsTheTopPopupAndGoesWithTheLast) {
    ui().OpenPanel(Shop);
    ui().OpenPanel(Hall);
    RunSeconds(1);
    EXPECT_EQ(Stack(), "Shop MaskPanel Hall ");
    // Shop is already open, so this raises it above Hall instead of adding a second one, and the
    // mask moves to just below it.
    ui().OpenPanel(Shop);
    RunSeconds(1);
    EXPECT_EQ(Stack(), "Hall MaskPanel Shop ");

    Tap("Shop/Frame/CloseBtn");
    // The button refuses input as soon as it is tapped, while the closing is still under way, so a
    // second tap cannot close anything twice.
    EXPECT_FALSE(UiEvents::AcceptsInput(*Scene::Find("Shop/Frame/CloseBtn")));
    RunSeconds(1);
    EXPECT_EQ(Stack(), "MaskPanel Hall ");

    ui().ClosePanelAsUIID(Hall);
    RunFrames();
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(ui().FindTopPanel(), -1);
}

TEST_F(UIMgrTest, ListenersRunAfterTheOpenOfALoadedPanelAndBeforeThatOfACachedOne) {
    const auto listener = [] { TracedPopup::s_Trace += "listener "; };
    ui().OpenPanel(Shop, listener, Args{1});
    RunFrames();
    const Ref<AbstractPanel> first = ui().FindPanel(Shop);
    first->CloseSelfPanel();
    // This opening gets the same Shop instance back. Its listener runs before the open hook, while
    // on the first opening the hook came first, so a listener cannot rely on the new arguments
    // having been handled.
    ui().OpenPanel(Shop, listener, Args{2});
    RunFrames();
    EXPECT_EQ(TakeTrace(), "Shop:open1 listener Shop:close listener Shop:open2 ");
    EXPECT_EQ(ui().FindPanel(Shop), first);
}

TEST_F(UIMgrTest, APanelMayReplaceItselfInsideItsOpenHook) {
    int updates = 0;
    EventSystem::S().Register(EngineEventID::OnPanelUpdate, [&] { ++updates; });
    const auto replace = [] {
        ui().ClosePanelAsUIID(Hall);
        ui().OpenPanel(Shop, [] { TracedPopup::s_Trace += "listener "; }, {});
    };
    // Hall closes itself and opens Shop before its own open call has returned. The manager has to
    // cope with its list of panels changing in the middle of that call.
    ui().OpenPanel(Hall, Args{1, replace});
    ui().ReSortPanel();
    EXPECT_EQ(TakeTrace(), "Hall:open1 Hall:close Shop:open listener ");
    // The nested close and open and the extra sort together announce a single update.
    EXPECT_EQ(updates, 1);
    RunFrames();
    EXPECT_EQ(Stack(), "MaskPanel Shop ");
}

TEST_F(UIMgrTest, HideMasksParkOrDisarmWhatIsBelow) {
    ui().OpenPanel(Hall);
    RunFrames();
    const Ref<AbstractPanel> hall = ui().FindPanel(Hall);
    const Vec3 home = hall->node().position();
    ui().OpenPanel(Note);
    RunFrames();
    EXPECT_EQ(Stack(), "Note ");
    // Hall is hidden without being deactivated: it has left the UI layer but its node stays
    // active. Hiding Note must bring it back to the very position it had.
    EXPECT_TRUE(hall->node().activeInHierarchy());

    ui().FindPanel(Note)->HideSelfPanel();
    ui().SetTopPanelHideMask(PanelHideMask::UnInteractive);
    RunFrames();
    EXPECT_EQ(Stack(), "MaskPanel Hall ");
    EXPECT_EQ(hall->node().position(), home);
    // With UnInteractive the panel stays visible in its place, and only its Raycaster is switched
    // off so that it takes no taps.
    EXPECT_FALSE(hall->GetComponent<Raycaster>()->enabled());
}

TEST_F(UIMgrTest, TheBackKeyGoesDownTheStackUntilItIsBlocked) {
    ui().OpenPanel(Hall);
    ui().OpenPanel(Shop);
    RunFrames();
    TakeTrace();
    KeyCodeEventInfo key;
    EventSystem::S().Send(EngineEventID::BackKeyDown, &key);
    // Both popups return NONE, so the key passes from Shop down to Hall and stays unprocessed.
    EXPECT_FALSE(key.IsProcess());
    ui().FindPanel(Shop).As<TracedPopup>()->backKey = BackKeyCodeResult::PROCESS_AND_BLOCK;
    // Shop now blocks, so the trace gains one more "Shop:back" and no second "Hall:back".
    EventSystem::S().Send(EngineEventID::BackKeyDown, &key);
    EXPECT_TRUE(key.IsProcess());
    EXPECT_EQ(TakeTrace(), "Shop:back Hall:back Shop:back ");
}

TEST_F(UIMgrTest, ASingletonPageIsAttachedOnceAndClosesWithItsPanel) {
    ui().OpenPanel(Shop);
    RunFrames();
    const Ref<AbstractPanel> shop = ui().FindPanel(Shop);
    std::vector<AbstractPage*> pages;
    for (int i = 0; i < 2; ++i)
        shop->AttachPage(Leaf, &shop->node(), [&](AbstractPage* page) { pages.push_back(page); });
    // Both callbacks have run without a frame in between, and both received the one page that
    // GetPage returns.
    EXPECT_THAT(pages, testing::ElementsAre(shop->GetPage(Leaf), shop->GetPage(Leaf)));
    EXPECT_TRUE(pages[0]->hasOpen());
    pages[0]->CloseSelfPanel();
    EXPECT_FALSE(pages[0]->hasOpen());
}

TEST_F(UIMgrTest, ABurstOfFloatMessagesLosesNoneAndThePanelThenCloses) {
    RunSeconds(1);
    for (const char* text : {"first", "second", "third"}) FloatMessage::S().ShowMsg(text);
    RunSeconds(0.6);
    std::vector<std::string> shown;
    for (const Ref<Text>& text : ui().FindPanel(EngineUI::FloatMessagePanel)->GetComponentsInChildren<Text>())
        shown.push_back(text->text());
    // All three messages sent in the same frame have their own text by now. The order is that of
    // the nodes in the tree, not the order of sending.
    EXPECT_THAT(shown, testing::ElementsAre("second", "first", "third"));
    RunSeconds(2);
    EXPECT_FALSE(ui().FindPanel(EngineUI::FloatMessagePanel));
}

TEST_F(UIMgrTest, AFloatMessageOnAReusedItemStartsWithItsWholeBacking) {
    RunSeconds(1);
    FloatMessage::S().ShowMsg("first");
    RunSeconds(0.5);
    const Ref<AbstractPanel> panel = ui().FindPanel(EngineUI::FloatMessagePanel);
    // A lambda, so that the alphas are read anew from the images at each call and can be compared
    // over time.
    const auto opaque = [&] {
        std::vector<float> alphas;
        for (const Ref<Image>& image : panel->GetComponentsInChildren<Image>()) alphas.push_back(image->alpha());
        return alphas;
    };
    const std::vector<float> fresh = opaque();
    ASSERT_GE(fresh.size(), 2u);
    EXPECT_FLOAT_EQ(fresh[0], 0.6f);
    EXPECT_FLOAT_EQ(fresh[1], 1);

    RunSeconds(1.2);
    EXPECT_LT(opaque()[1], 1) << "the whole backing fades with the text";
    RunSeconds(1);
    // This message follows one that has faded out, so the faded alphas must be reset for the list
    // to equal the fresh one again.
    FloatMessage::S().ShowMsg("second");
    RunSeconds(0.1);
    EXPECT_EQ(opaque(), fresh);
    EXPECT_FLOAT_EQ(panel->GetComponentInChildren<Text>()->alpha(), 1);
}

TEST_F(UIMgrTest, TheLatestMessageBoxStaysEvenWhenAButtonAskedForIt) {
    const auto askAgain = [] { MsgBox::S().Show({.context = "Really?", .style = MsgBoxUIStyle::S_Context_OK}); };
    MsgBox::S().Show({.context = "Superseded", .style = MsgBoxUIStyle::Default});
    // Asked for in the same frame as the box above, which it replaces before any frame has run.
    MsgBox::CreateBuilder().SetContext("Leave?").SetUIStyle(MsgBoxUIStyle::Default).SetOkListener(askAgain).Show();
    RunFrames();
    EXPECT_EQ(Scene::Find("Context")->GetComponent<Text>()->text(), "Leave?");
    Tap("OkButton");
    // The OK listener asks for a new box during the tap that closes the old one; the closing must
    // not take the new box with it.
    EXPECT_EQ(Scene::Find("Context")->GetComponent<Text>()->text(), "Really?");
    Tap("CenterButton");
    EXPECT_FALSE(ui().FindPanel(EngineUI::MsgBoxPanel));
}

TEST_F(UIMgrTest, ATallerScreenStretchesOnlyWhatDoesNotKeepItsRatio) {
    using enum ResolutionHelper::ResolutionMode;
    const int width = Screen::width(), height = Screen::height();
    const ResolutionHelper& helper = ResolutionHelper::S();
    // A height of 5/4 of the design gives a vertical factor of 1.25 and a horizontal one of 1. A y
    // of 8 thus becomes 10 while x stays 8.
    Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT * 5 / 4);
    RunFrames();
    EXPECT_EQ(helper.TranslateScale({2, 2, 2}, KeepRatio), Vec3(2, 2, 0));

    UiRect& target = *Node::Create("Target")->AddComponent<UiRect>();
    target.SetAnchoredPosition({8, 8});
    helper.AdapterResolution(target, Normal);
    EXPECT_EQ(target.node().localScale(), Vec3(1, 1.25f, 1));
    EXPECT_EQ(target.anchoredPosition(), Vec2(8, 10));
    // The screen size is global, so it is put back for the tests that follow.
    Screen::SetSize(width, height);
}

} // namespace
} // namespace Brask
