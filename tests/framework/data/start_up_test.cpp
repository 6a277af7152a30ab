/*
 * Checks the start of the application: its process of steps, its life-cycle events and its
 * settings. A process fills a container with nodes, which are run over several frames, report the
 * total progress and end in a call to the finish listener. Listeners are added before the first
 * frame, and settings are mounted before they are first read, so that neither comes too late.
 */
#include "framework/data/app/abstract_application_mgr.h"
#include "framework/data/app/abstract_start_process.h"
#include "framework/data/app/app_config.h"
#include "framework/runtime/actors/abstract_actor.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "support/content_test.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

using StartUpTest = ContentTest;

struct QuickStep : ExecuteNode {
    void OnBegin() override {
        // Finishing does not raise progress to 1, so half a step is what gets reported. With four
        // steps the total is (index + 0.5) / 4: 0.125 for the first and 0.875 for the last.
        progress = 0.5f;
        isFinish = true;
    }
};

struct FourSteps : AbstractStartProcess {
    void InitExechuteContainer() override {
        for (int i = 0; i < 4; ++i) Append(std::make_shared<QuickStep>());
    }
};

TEST_F(StartUpTest, StepsTakeAFrameEachAndTheProcessRemovesItself) {
    const Ref<FourSteps> process = Node::Create("Game")->AddComponent<AbstractActor>()->AddMonoCom<FourSteps>();
    std::vector<float> reports;
    int finishes = 0;
    process->executeContainer()->On_ExecuteScheduleEvent.Add([&](float total) { reports.push_back(total); });
    process->SetFinishListener([&] { ++finishes; });
    RunFrames(3);
    EXPECT_EQ(finishes, 0);
    RunFrames(3);
    EXPECT_THAT(reports, testing::ElementsAre(0.125f, 0.375f, 0.625f, 0.875f));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(process);
}

struct Game : AbstractApplicationMgr<Game> {};

TEST_F(StartUpTest, TheLifeCycleReachesTheBusInPairs) {
    using enum EngineEventID;
    std::vector<std::string> heard;
    // The order of registering differs from the order heard, which follows the Send calls below.
    // The last digit of the event's number is noted, and the quit handler must already find the
    // quitting flag set.
    for (const auto id : {OnApplicationQuit, OnAfterApplicationFocusChange, OnApplicationFocusChange,
                          OnAfterApplicationPauseChange, OnApplicationPauseChange}) {
        EventSystem::S().Register(id, [&](int key, const Args&) {
            heard.push_back(Concat(key % 10, MonoSingleton::isApplicationQuit() ? " quitting" : ""));
        });
    }
    Game::S();
    RunFrames();
    Scene::SendFocus(false);
    Scene::SendPause(true);
    Scene::SendQuit();
    EXPECT_THAT(heard, testing::ElementsAre("3", "6", "4", "5", "7 quitting"));
}

TEST_F(StartUpTest, TheShippedSettingsAreAReleaseWithAGuideAndNoServer) {
    EXPECT_EQ(AppConfig::S().appMode, APP_MODE::ReleaseMode);
    EXPECT_TRUE(AppConfig::S().isGuideActive);
    EXPECT_FALSE(AppConfig::S().isResUpdateActive);
}

TEST_F(StartUpTest, SettingsFallBackToTheDefaultAssetAndAreACopy) {
    Put("resources/Config/DefaultAppConfig.asset", "<AppConfig appMode='TestMode'/>");
    PackAndMount();
    // Changes the singleton's copy only: loading the asset again still gives TestMode.
    AppConfig::S().appMode = APP_MODE::DebugMode;
    EXPECT_TRUE(WasLogged("Not Find App Config, Will Use Default App Config."));
    EXPECT_EQ(AppConfig::S().appMode, APP_MODE::DebugMode);
    EXPECT_EQ(AppConfig::LoadInstance()->appMode, APP_MODE::TestMode);
}

} // namespace
} // namespace Brask
