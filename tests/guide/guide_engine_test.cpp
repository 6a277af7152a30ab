/*
 * Feeds small guide and step tables to the guide engine and reads from a trace which commands
 * started, finished or were reset. Start replaces the guide manager as a new run would, while the
 * progress saved by the earlier manager stays, so a test can call it twice to see a guide resume.
 * Events, taps and passing frames then drive the steps. The last test checks the command sequence
 * alone, without the engine.
 */
#include "base/text.h"
#include "engine/ui/button.h"
#include "framework/data/tables/guide_tables.h"
#include "framework/runtime/events/engine_event_id.h"
#include "game/model/ui_id.h"
#include "guide/engine/command_node.h"
#include "guide/engine/guide_mgr.h"
#include "guide/game/optional/event_command.h"
#include "guide/game/optional/skip_guide.h"
#include "guide/game/optional/ui_clip.h"
#include "services/platform/real_name/real_name_mgr.h"
#include "support/panel_test.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

constexpr const char* kOnDate = "EventTrigger:Brask.EngineEventID,OnDateUpdate";

/// Writes its parameter into the trace when it starts, and a "-" or, when reset, a "!" when it finishes.
class TraceCommand : public AbstractGuideCommand {
public:
    // Static, because the engine creates the commands itself and a test has no instance to ask.
    // The fixture empties it before each test.
    static inline std::string s_Trace;
    void SetParam(const Args& pv) override { m_Label = TextAt(pv, 0); }

private:
    // Never finishes on its own, so a step that has nothing else stays open and its label gets no
    // sign behind it.
    void OnStart() override { s_Trace += m_Label; }
    void OnFinish(bool forceClean) override { s_Trace += forceClean ? "!" : "-"; }

    std::string m_Label;
};

class GuideEngineTest : public PanelTest {
protected:
    static constexpr int kShop = 1;

    GuideEngineTest() {
        AddPanel(
            kShop, "Shop",
            "<Panel script='AbstractPanel'><Button name='Buy' size='90'/><Button name='Sell' size='90' pos='200 0'/></Panel>");
        AddPanel(EngineUI::HighlightMaskPanel, "HighlightMaskPanel", "<Use template='HighlightMaskPanel'/>");
        AddPanel(EngineUI::GuideHandPanel, "GuideHandPanel", "<Use template='GuideHandPanel'/>");
        TakeTrace();
    }

    /// Cells stand between blanks, and "_" is an empty one.
    static std::string Table(const std::string& columns, const std::vector<std::string>& rows) {
        std::string text = columns + "\n" + columns + "\n" + columns + "\n" + Join(rows, "\n") + "\n";
        // Blank and underscore become one blank first, then blanks become tabs, so "1 _ 0" ends up
        // with two tabs in a row around an empty cell. In the other order the underscores would
        // survive. Cells themselves therefore cannot contain blanks.
        return ReplaceAll(ReplaceAll(text, " _", " "), " ", "\t");
    }
    /// As a new run of the game would.
    static void Start(const std::vector<std::string>& guides, const std::vector<std::string>& steps) {
        // The old manager must be gone before the tables change, so that its running steps do not
        // mix with the new ones.
        if (GuideMgr::Existing()) GuideMgr::S().node().DestroyImmediate();
        RunFrames();
        TDGuideTable::Parse(Table("Id Trigger CommonParam RequireGuideId JumpTrigger", guides));
        TDGuideStepTable::Parse(Table("Id GuideID Trigger Command CommonParam RequireStepId KeyFrame", steps));
        // The command has to be known before tracking starts, because a guide with an EmptyTrigger
        // runs its first step at once.
        GuideMgr::S().RegisterGuideCommand<TraceCommand>();
        GuideMgr::S().StartGuideTrack();
    }
    static std::string TakeTrace() { return std::exchange(TraceCommand::s_Trace, ""); }
};

TEST_F(GuideEngineTest, StepsRunInOrderAndResumeAfterTheirKeyFrame) {
    const std::vector<std::string> guides{Format("1 {0} _ 0 _", kOnDate), "2 EmptyTrigger _ 1 _"};
    // The last column marks step 11 as a key frame; each delay keeps its step open for one second.
    const std::vector<std::string> steps{"11 1 EmptyTrigger TraceCommand:a;DelayCommand:1 _ 0 1",
                                         "12 1 EmptyTrigger TraceCommand:b;DelayCommand:1 _ 11 0",
                                         "13 1 EmptyTrigger TraceCommand:c;DelayCommand:1 _ 12 0",
                                         "21 2 EmptyTrigger TraceCommand:d _ 0 0"};
    Start(guides, steps);
    EXPECT_EQ(TakeTrace(), "");
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    RunSeconds(2.5);
    // After 2.5 seconds two delays are over and the third is still running, hence no sign after c.
    EXPECT_EQ(TakeTrace(), "a-b-c");

    Start(guides, steps);
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    RunSeconds(2.5);
    // The guide goes on after the key frame, so b runs again although it had finished before. When
    // c ends, guide 1 is done and guide 2, which waited for it, starts d.
    EXPECT_EQ(TakeTrace(), "b-c-d");
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideEngineTest, GuidesThatCannotRunFreeThoseThatWaitForThem) {
    // Guide 1 is jumped over, guide 2 has an unknown trigger and guide 3 has no steps. Each counts
    // as finished, or guide 4 would wait forever.
    Start({"1 EmptyTrigger _ 0 EmptyTrigger", "2 NoSuchTrigger _ 1 _", "3 EmptyTrigger _ 2 _", "4 EmptyTrigger _ 3 _"},
          {"11 1 EmptyTrigger TraceCommand:jumped _ 0 0", "41 4 EmptyTrigger TraceCommand:last _ 0 0"});
    EXPECT_EQ(TakeTrace(), "last");
    EXPECT_TRUE(GuideMgr::IsGuideFinish(3));
    EXPECT_TRUE(WasLogged("Create Trigger Failed:NoSuchTrigger"));
}

TEST_F(GuideEngineTest, NothingStartsAfterItsStepHasFinished) {
    Start({"1 EmptyTrigger _ 0 _"},
          {"11 1 EmptyTrigger OpenPanelCommand:Brask.EngineUI,MaskPanel;EventPauseCommand _ 0 0"});
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
    // Opening the panel already ends the step, so the pause listed behind it must not start and
    // leave its mask on the screen.
    EXPECT_EQ(UIMgr::S().topPanelHideMask(), PanelHideMask::None);
}

TEST_F(GuideEngineTest, AHighlightedButtonIsTheOnlyWayOnAndStillWorks) {
    Start(
        {"1 EmptyTrigger _ 0 _"},
        {"11 1 TopPanelTrigger:Shop;UINodeVisibleTrigger:#0 "
         "TraceCommand:#1;HighlightUICommand:#0;GuideHandCommand:#0;ButtonHackCommand:#0 UINodeFinder:Shop,Buy;go 0 0"});
    // Closing the panel in the second round takes the target away from the running step, which is
    // reset and starts again when the panel returns.
    for (int round = 0; round < 2; ++round) {
        UIMgr::S().ClosePanelAsUIID(kShop);
        RunFrames();
        EXPECT_EQ(UIMgr::S().FindTopPanel(), -1);
        UIMgr::S().OpenPanel(kShop);
        RunSeconds(0.5);
    }
    for (const char* name : {"Buy", "Sell"}) {
        Scene::Find(name)->GetComponent<Button>()->onClick.Add([name] { TraceCommand::s_Trace += name; });
    }
    for (const char* name : {"Sell", "Buy", "Sell"}) Tap(name);
    // The trace reads: started, reset, started again. The first tap on Sell is swallowed, Buy ends
    // the step and still clicks, and afterwards Sell works as usual.
    EXPECT_EQ(TakeTrace(), "go!go-BuySell");
    EXPECT_EQ(UIMgr::S().FindTopPanel(), kShop);
}

TEST_F(GuideEngineTest, APressReachesTheTargetThroughWhateverCoversIt) {
    constexpr int kCounter = 2;
    AddPanel(kCounter, "Counter",
             "<Panel script='AbstractPanel'><Button name='Buy' size='90'/><Button name='Sell' size='90' pos='0 200'/>"
             "<RaycastArea name='Glass' size='600'/></Panel>");
    UIMgr::S().OpenPanel(kCounter);
    Start({"1 EmptyTrigger _ 0 _"},
          {"11 1 EmptyTrigger TraceCommand:a;ButtonHackCommand:#0 UINodeFinder:Counter,Buy 0 0"});
    for (const char* name : {"Buy", "Sell"}) {
        Scene::Find(name)->GetComponent<Button>()->onClick.Add([name] { TraceCommand::s_Trace += name; });
    }
    RunFrames();
    // Under the same cover, but off the target.
    Tap("Sell");
    EXPECT_EQ(TakeTrace(), "a");
    EXPECT_FALSE(GuideMgr::IsGuideFinish(1));
    // Glass has its middle where Buy lies, so the press hits the cover but counts for the target
    // below it. The step ends before the click is passed on.
    Tap("Glass");
    EXPECT_EQ(TakeTrace(), "-Buy");
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideEngineTest, RealNameVerificationComesBeforeAStepThatIsUnderWay) {
    UIMgr::S().OpenPanel(kShop);
    RunFrames();
    PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    RealNameMgr::RegisterPanels();
    RealNameMgr::S().InitLocal();
    Start({"1 EmptyTrigger _ 0 _"},
          {"11 1 EmptyTrigger HighlightUICommand:#0;ButtonHackCommand:#0 UINodeFinder:Shop,Sell 0 0"});
    RunSeconds(1);
    Tap("Sell");
    // The verification panel lies over the guide, so the tap on the target does not get through
    // until it is skipped.
    EXPECT_FALSE(GuideMgr::IsGuideFinish(1));

    Tap("SkipBtn");
    RunSeconds(3);
    Tap("Sell");
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideEngineTest, EventsAndTheBackgroundEndAStepAndTheSkipButtonEndsTheGuide) {
    using namespace Moxhaven::Game;
    // These commands belong to the game rather than the engine and must be registered before Start
    // reads the steps.
    GuideCommandFactory::S().Register<EventCommand, SkipGuideCommand>();
    AddPanel(UIID::SkipGuidePanel, "SkipGuidePanel", "<Use template='SkipGuidePanel'/>");
    Start({"1 EmptyTrigger _ 0 _"},
          {"11 1 EmptyTrigger TraceCommand:a;EventCommand:No,Such,Brask.EngineEventID,OnDateUpdate _ 0 0",
           "12 1 EmptyTrigger TraceCommand:b;SkipGuideCommand:true _ 11 0",
           "13 1 EmptyTrigger TraceCommand:c;SkipGuideCommand _ 12 0", "14 1 EmptyTrigger TraceCommand:d _ 13 0"});
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    // The first background tap ends step 12, which was given true. The second falls in step 13,
    // which was not, and does nothing. The skip button then ends the whole guide, so d never
    // starts.
    for (const char* name : {"BgButton", "BgButton", "SkipButton"}) {
        RunSeconds(0.5);
        EXPECT_FALSE(GuideMgr::IsGuideFinish(1));
        Tap(name);
    }
    EXPECT_EQ(TakeTrace(), "a-b-c-");
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideEngineTest, TheSkipButtonEndsTheGuideOverABackgroundThatCounts) {
    using namespace Moxhaven::Game;
    GuideCommandFactory::S().Register<SkipGuideCommand>();
    AddPanel(UIID::SkipGuidePanel, "SkipGuidePanel", "<Use template='SkipGuidePanel'/>");
    Start({"1 EmptyTrigger _ 0 _"},
          {"11 1 EmptyTrigger TraceCommand:a;SkipGuideCommand:true _ 0 0", "12 1 EmptyTrigger TraceCommand:b _ 11 0"});
    RunSeconds(0.5);
    Tap("SkipButton");
    // Here a background tap would count too, and would merely move on to b. The missing b shows
    // that the button was hit and ended the guide.
    EXPECT_EQ(TakeTrace(), "a-");
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideEngineTest, AClipSettlesOnItsTargetAndPassesTheTapBeforeTheStepEnds) {
    using namespace Moxhaven::Game;
    GuideCommandFactory::S().Register<UIClipCommand>();
    AddPanel(UIID::UIClipPanel, "UIClipPanel", "<Use template='UIClipPanel'/>");
    UIMgr::S().OpenPanel(kShop);
    Start({"1 EmptyTrigger _ 0 _"},
          {"11 1 EmptyTrigger TraceCommand:a;UIClipCommand:#0,120,0|10|0 UINodeFinder:Shop,Sell 0 0"});
    // Looks the hole up afresh each time, because it changes while the clip closes in.
    const auto hole = [] { return Scene::FindComponent<UIClipImage>()->holes().at(0); };
    RunFrames();
    EXPECT_GT(hole().cornerRadius, 640);
    RunSeconds(3);
    EXPECT_NEAR(hole().cornerRadius, 120, 0.5);
    // Sell lies at 200, 0 and the parameter 0|10|0 shifts the hole, which gives 200, 10.
    EXPECT_LT(Distance(hole().bounds.center(), Vec2{200, 10}), 0.5);

    for (const char* name : {"Buy", "Sell"}) {
        Scene::Find(name)->GetComponent<Button>()->onClick.Add([name] { TraceCommand::s_Trace += name; });
        Tap(name);
    }
    // Buy lies outside the hole and its tap is swallowed. Sell is clicked first and the step ends
    // after it, the reverse of the order with ButtonHackCommand.
    EXPECT_EQ(TakeTrace(), "aSell-");
}

TEST(CommandSequence, JoinedNodesRunSideBySide) {
    struct Step : CommandNode {
        // Starting does not finish the step, so the test decides when each one is over.
        void Start() override { isStarted = true; }
        bool isStarted = false;
    };
    const auto a = std::make_shared<Step>(), b = std::make_shared<Step>(), c = std::make_shared<Step>();
    bool isOver = false;
    CommandSequence sequence;
    sequence.Append(a).Join(b).Append(c).SetCommandNodeEventListener([&] { isOver = true; });
    sequence.Start();
    // The joined step finishes first, and c must still wait for a: a group is done when both of
    // its members are.
    b->FinishCommand();
    EXPECT_TRUE(a->isStarted && !c->isStarted);
    a->FinishCommand();
    EXPECT_TRUE(c->isStarted && !isOver);
    c->FinishCommand();
    EXPECT_TRUE(isOver);
}

} // namespace
} // namespace Brask
