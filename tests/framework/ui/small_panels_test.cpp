/*
 * Opens small panels from inline templates through UIMgr, lets frames or seconds pass, taps nodes
 * by name and asks which panel is on top. The tests cover closing by an outside tap, a chain that
 * hides its older panels, a toast that closes by itself and an exit question with a mask. A top
 * panel of -1 means that none is left.
 */
#include "framework/ui/transitions/panel_chain.h"
#include "support/panel_test.h"

namespace Brask {
namespace {

using SmallPanelsTest = PanelTest;

TEST_F(SmallPanelsTest, ATipClosesOnATapOutsideItEachTimeItIsOpened) {
    enum { Below = 1, Tip };
    AddPanel(Below, "Below", "<Panel script='AbstractPanel'><Box name='Outside' size='40' anchor='top'/></Panel>");
    AddPanel(Tip, "Tip",
             "<Panel script='AbstractPanel TipsPanel'><Image name='Inside' size='200' raycastTarget='true'/></Panel>",
             1);
    UIMgr::S().OpenPanel(Below);
    // The second round shows that the outside tap still works after the tip has been closed and
    // opened again.
    for (int opening = 0; opening < 2; ++opening) {
        UIMgr::S().OpenPanel(Tip);
        RunFrames(3);
        Tap("Inside");
        EXPECT_EQ(UIMgr::S().FindTopPanel(), Tip);
        Tap("Outside");
        RunFrames();
        EXPECT_EQ(UIMgr::S().FindTopPanel(), Below);
    }
}

TEST_F(SmallPanelsTest, AChainShowsOnlyItsNewestPanel) {
    enum { First = 1, Second };
    AddPanel(First, "First", "<Panel script='AbstractPanel'/>");
    AddPanel(Second, "Second", "<Panel script='AbstractPanel'/>");
    PanelChain chain;
    for (const int id : {First, Second}) {
        chain.Open(id);
        RunFrames(3);
    }
    const Node& first = UIMgr::S().FindPanel(First)->node();
    // The older panel still exists while covered; it is hidden by being moved off the UI layer,
    // and comes back to it when the newer one closes.
    EXPECT_NE(first.layer(), static_cast<int>(Layer::UI));
    chain.CloseTopPanel();
    RunFrames(3);
    EXPECT_EQ(first.layer(), static_cast<int>(Layer::UI));
    EXPECT_EQ(UIMgr::S().FindTopPanel(), First);
}

TEST_F(SmallPanelsTest, AToastOpenedAgainRestartsItsSecond) {
    enum { Toast = 1 };
    AddPanel(Toast, "Toast", "<Panel script='ToastPanel'><Text bind='m_Content'/></Panel>");
    for (int opening = 0; opening < 2; ++opening) {
        UIMgr::S().OpenPanel(Toast, PanelListener(), Args{std::string("Saved")});
        // The second check falls 1.4 seconds after the first opening, so the toast would be gone
        // had reopening not restarted its second. The last wait ends 1.2 seconds after the second
        // opening.
        RunSeconds(0.7);
        EXPECT_EQ(UIMgr::S().FindTopPanel(), Toast);
    }
    RunSeconds(0.5);
    EXPECT_EQ(UIMgr::S().FindTopPanel(), -1);
}

TEST_F(SmallPanelsTest, CancellingTheExitQuestionTakesItsMaskAway) {
    AddPanel(EngineUI::ExitPanel, "Exit", R"(<Panel script="ExitPanel"><Row>
               <Button bind="m_OkButton" style="primary"/><Button name="Stay" bind="m_CancelButton" style="secondary"/>
             </Row></Panel>)");
    UIMgr::S().OpenPanel(EngineUI::ExitPanel);
    RunSeconds(0.5);
    // Without this check the test could pass with no mask ever having been shown.
    EXPECT_TRUE(UIMgr::S().FindPanel(EngineUI::MaskPanel));
    Tap("Stay");
    RunFrames(2);
    EXPECT_EQ(UIMgr::S().FindTopPanel(), -1);
}

} // namespace
} // namespace Brask
