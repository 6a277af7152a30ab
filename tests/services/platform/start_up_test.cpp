/*
 * Tests the order of a start: consent, then permissions and SDKs. The first tests run a whole game
 * through a `Driver`; the others call the managers on the fixture's simulated Android, where a
 * test withholds permissions, takes the privacy helper away or answers from another thread. The
 * last one reads the configuration from a package that has none.
 */
#include "dev/driver.h"
#include "dev/game_start.h"
#include "dev/node_query.h"
#include "device/android/android_system.h"
#include "engine/net/http.h"
#include "services/platform/platform_test.h"
#include "services/platform/startup/privacy_mgr.h"
#include "support/content_test.h"

using namespace Brask;
using StartUp = PlatformTest;

TEST(Consent, RefusingLeavesWithoutStartingAnythingAndIsAskedAgain) {
    const TemporaryFolder folder;
    // Both runs share the folder, so the second finds the dialog again only if the refusal was not
    // stored as an answer.
    for (int run = 0; run < 2; ++run) {
        Driver game({.dataDir = folder.path()});
        const AndroidCallLog bridge;
        game.Boot();
        game.TapWhenReady("ConsentDialog/Disagree");
        EXPECT_TRUE(game.WaitUntil([&] { return game.hasQuit(); }, 1));
        // No bridge call up to the exit may name a class in an sdk package.
        EXPECT_THAT(bridge.calls, testing::Each(testing::Not(testing::HasSubstr(".sdk."))));
    }
}

TEST(Consent, TheShippedGameMakesNoRequest) {
    // Atomic, so that requests made on other threads are counted too.
    std::atomic<int> requests = 0;
    Driver game;
    Http::SetStandIn([&](const HttpRequest&) { return ++requests, HttpResponse(); });
    game.Boot();
    ReachMainMenu(game);
    game.Wait(90, 0.5);
    Http::SetStandIn(nullptr);
    EXPECT_EQ(requests, 0);
}

TEST_F(StartUp, TheGameWaitsForTheConsentAloneAndTheSdksStartOnceOnAnyAnswer) {
    Device::WithholdPermission(AndroidPermissionDefine::READ_PHONE_STATE, Device::PermissionAnswer::Denied);
    Device::WithholdPermission(AndroidPermissionDefine::ACCESS_COARSE_LOCATION,
                               Device::PermissionAnswer::DeniedForGood);
    Preferences::SetInt(PrivacyDefine::SAVE_KEY, 0);
    SDKMgr::S().Init();
    bool hasStarted = false;
    SDKMgr::S().CheckPrivacy([&] { hasStarted = true; });
    // The game goes on within the call, while the permissions are still open.
    EXPECT_TRUE(hasStarted);
    EXPECT_FALSE(WasLogged("After Permission"));

    RunFrames(3);
    // One permission is denied and the other denied for good, yet the SDKs start, and exactly once
    // for the two answers.
    EXPECT_EQ(std::ranges::count(m_Lines, "Init[SDKMgr] After Permission"), 1);
    EXPECT_THAT(m_Exceptions, testing::IsEmpty());
}

TEST_F(StartUp, AMissingHelperCountsAsConsent) {
    // Clears the simulated bridge and puts back only the system, so there is no privacy helper to
    // ask. Opening the policy must then do no harm either.
    Android::Reset();
    Device::InstallAndroidSystem();
    bool hasStarted = false;
    SDKMgr::S().CheckPrivacy([&] { hasStarted = true; });
    PrivacyMgr::S().JumpToPrivacyPolicy();
    EXPECT_TRUE(hasStarted);
}

TEST_F(StartUp, AnAnswerFromAnotherThreadIsHandledOnTheMainOne) {
    AndroidObject listener;
    Android::Define("org.moxhaven.game.PrivacyHelper").On(Android::CONSTRUCTOR, [&]() -> AndroidObject {
        // The helper keeps the listener it is given, so that the test can answer in the user's
        // place.
        return AndroidObject::Implement("Helper")
            .On("setListener", [&](const AndroidObject& given) { listener = given; })
            .On("getPrivacyHelper", [] { return AndroidObject(); });
    });
    std::thread::id agreedOn;
    PrivacyMgr::S().Init([&] { agreedOn = std::this_thread::get_id(); }, nullptr);
    EXPECT_EQ(listener.className(), "org.moxhaven.game.ExActivityListener");

    // The join ends the answering thread before a frame runs; the callback must wait for that
    // frame and run on this thread.
    std::jthread([&] { listener.Call("onAgree"); }).join();
    RunFrames();
    EXPECT_EQ(agreedOn, std::this_thread::get_id());
    EXPECT_EQ(Preferences::GetInt(PrivacyDefine::SAVE_KEY), 1);
}

TEST_F(ContentTest, AMissingSdkConfigurationGivesTheDefaults) {
    // Packs only the project configuration that the fixture writes.
    PackAndMount();
    EXPECT_EQ(SDKConfig::S().bundleID(), Application::IDENTIFIER);
    EXPECT_TRUE(WasLogged("Not Find SDK Config"));
}
