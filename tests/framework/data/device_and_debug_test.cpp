/*
 * Tries out the debugging aids, the device helpers and the date texts, which share little but the
 * framework fixture. Most tests feed in a short series of values and compare what was logged or
 * returned. Time moves only when a test steps the scene, so measured durations are exact. The
 * capture test renders to an offscreen window and reads the saved picture back.
 */
#include "base/files.h"
#include "device/android/android_system.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/data/debug/debug_logger.h"
#include "framework/data/debug/memory_mgr.h"
#include "framework/data/debug/time_debugger.h"
#include "framework/data/device/capture_helper.h"
#include "framework/data/device/device_id.h"
#include "framework/data/device/ombrel_evt_define.h"
#include "framework/data/device/utility_mgr.h"
#include "framework/data/language/date_format_helper.h"
#include "framework/runtime/scene/node_extensions.h"
#include "support/framework_test.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

using testing::HasSubstr;
using DebugTest = FrameworkTest;
using DeviceTest = FrameworkTest;
using DateFormatTest = FrameworkTest;

TEST_F(DebugTest, EveryLineReachesTheFileAndTheLatestTroubleTheScreen) {
    DebugLogger::S().InitDebuggerLog("", true, true);
    Log::i("calm");
    for (int i = 1; i <= 30; ++i) Log::w("trouble {0}", i);
    // Joined at once, so the line has been logged before the frame runs.
    std::jthread([] { Log::w("elsewhere"); }).join();
    RunFrames();

    const std::string file = Files::Read(m_DataFolder.path() / "outLog.txt");
    // Only the start and the end are compared; the line from the other thread may not stand at the
    // end.
    EXPECT_TRUE(file.starts_with("calm\ntrouble 1\n") && file.ends_with("trouble 30\n"));
    ASSERT_EQ(DebugLogger::lines().size(), 21u);
    EXPECT_THAT(DebugLogger::lines()[0], HasSubstr("device_and_debug_test.cpp"));
    // The second entry is already trouble 21, so the twenty warnings before it have made way.
    EXPECT_EQ(DebugLogger::lines()[1], "trouble 21");
    EXPECT_THAT(DebugLogger::S().GetComponentInChildren<Text>()->text(), HasSubstr("trouble 30"));
}

TEST_F(DebugTest, SectionsNest) {
    TimeDebugger debugger("T");
    debugger.Begin("a");
    debugger.Begin("b");
    debugger.End();
    Scene::Step(0.5);
    debugger.End();
    // One End more than there were Begins; it must do no harm.
    debugger.End();
    debugger.Dump(0);
    // Half a second is 500 ms or 5,000,000 ticks of 100 ns. Section b began and ended in the same
    // instant and gets no line.
    EXPECT_TRUE(WasLogged(":T\n\n#      a: [PassTime:500, PassTicks:5000000]\n\nEnd"));
}

TEST_F(DebugTest, MemoryOverBudgetIsReportedOnceAnExcursion) {
    // The budget lies between 45 and 60 MB. The first 60 is reported, the second belongs to the
    // same excursion, and 45 ends it, so the last 60 is reported again: two lines.
    for (const int64_t megabytes : {40, 60, 60, 45, 60})
        MemoryMgr::S().MonitorMemorySize({.heapUsed = megabytes << 20});
    EXPECT_EQ(m_Lines.size(), 2u);
}

TEST_F(DeviceTest, TheIdFallsBackWithoutAndroid) {
    // Has to come before the Android system is installed, as it checks the answer without one.
    EXPECT_EQ(DeviceID::Get(), "android_" + DeviceInfoHelper::GetUUID());
    Device::InstallAndroidSystem();
    EXPECT_THAT(DeviceID::Get(), testing::EndsWith("==_" + DeviceInfoHelper::GetUUID()));
}

TEST_F(DeviceTest, ALanguageKeepsItsFirstRatio) {
    // The language belongs to the whole process, so it is put back at the end for the tests that
    // follow.
    const SystemLanguage before = Application::systemLanguage();
    using enum SystemLanguage;
    for (const auto& [language, ratio] :
         {std::pair{English, 1.0f}, {Spanish, 0.6f}, {Korean, 0.36f}, {Chinese, 0.1f}}) {
        Application::SetSystemLanguage(language);
        EXPECT_EQ(UtilityMgr::S().getRatio(), ratio);
    }
    Application::SetSystemLanguage(before);
}

TEST_F(DeviceTest, AnActionIsReportedOnceAnIntervalAndTheExcessIsDropped) {
    // Without an interval nothing is reported, whatever the count.
    EXPECT_FALSE(OmbrelEvtDefine::AddPlayerActionCount("tap", 9));
    OmbrelEvtDefine::SetPlayerActionInterval("tap", 3, false);
    std::vector<bool> reports;
    // 5 passes the interval of 3 and the 2 left over are dropped; had they been kept, the next 1
    // would report. Instead it takes three more: 1, 2, 3.
    for (const int count : {5, 1, 1, 1}) reports.push_back(OmbrelEvtDefine::AddPlayerActionCount("tap", count));
    EXPECT_THAT(reports, testing::ElementsAre(true, false, false, true));
}

TEST_F(DeviceTest, ACaptureLeavesOutWhatIsMarkedAndBringsItBack) {
    const Window window({.width = 90, .height = 160, .offscreen = true});
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    const auto square = [](Vec2 position, Pixel color) {
        const auto renderer = Node::Create("Square")->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::FromTexture(std::make_shared<Texture>(Bitmap(128, 128, color)));
        renderer->node().SetPosition(position);
        return Ref<Node>(&renderer->node());
    };
    const Ref<Node> marked = square({-1, 1}, {255, 0, 0, 255}), shown = square({1, 3}, {0, 255, 0, 255});
    marked->AddComponent<ShareHideComponment>();

    Bitmap picture;
    // Decoded inside the callback, from the file at the path that it is given.
    const auto onSaved = [&](bool, const std::string& path) { picture = Bitmap::Decode(Files::Read(path)); };
    camera->StartRoutine(CaptureHelper::CaptureAsUITransform("share", marked, shown, onSaved, true));
    RunFrames();

    // The picture runs from one node to the other: two units across in 32 pixels, so 16 a unit.
    // Its top right must show the green square, while its bottom left lies on the marked one and
    // must not be red.
    ASSERT_EQ(picture.width, 32);
    EXPECT_GT(picture.At(28, 3).g, 200);
    EXPECT_LT(picture.At(3, 28).r, 50);
    // Hidden for the picture only; it must be active again afterwards.
    EXPECT_TRUE(marked->activeSelf());
}

TEST_F(DeviceTest, AUiNodeIsPlacedOverAPointOfTheWorld) {
    const auto world = Node::Create("World")->AddComponent<Camera>(), ui = Node::Create("UI")->AddComponent<Camera>();
    ui->orthographicSize = 50;
    const Ref<Node> canvas = Node::Create("Canvas"), marker = Node::Create("Marker", canvas);
    canvas->SetLocalScale({2, 2, 1});

    CustomExtensions::ScenePosition2UIPosition(*world, *ui, {1, 2, 9}, *marker);

    // The UI camera sees ten times as much as the world camera, so (1, 2) becomes (10, 20), and
    // the canvas's scale of 2 halves that for a local position. The depth of 9 is dropped. The
    // next line goes the opposite way.
    EXPECT_LT(Distance(marker->localPosition(), Vec3(5, 10)), 0.001f);
    EXPECT_LT(Distance(CustomExtensions::UIPosToScenePos(*world, *ui, marker->position()), Vec3(1, 2)), 0.001f);
}

// Without a language table every key stands for itself.
TEST_F(DateFormatTest, PicksTheUnitsThatArePresent) {
    using namespace DateFormatHelper;
    // 90061 s is one day, one hour, one minute and one second, so it shows which units a format
    // keeps: FormatMaxUnitTimeOutTwo stops at days and hours, while FormatTime turns the day into
    // hours and gives 25. 7300 s is over two hours, and the rest is cut off.
    const std::pair<std::string, std::string> cases[] = {
        {FormatMaxUnitTimeOutTwo(3599), "59:59"},
        {FormatMaxUnitTimeOutTwo(3600), "01:00"},
        {FormatMaxUnitTimeOutTwo(90061), "1:01"},
        {FormatMaxUnitDayOutOne(7300), "2Hours"},
        {FormatMaxUnitDayOutTwo(30), "0Minute30Second"},
        {FormatRemainTime(3601), "1HoursEx0Minute1Second"},
        {FormatRemainTimeOnlySymbol(90061), "01:01:01"},
        {FormatTime(59, false), "00:59"},
        {FormatTime(90061, false), "25:01:01"},
        {FormatDateTime(90061, true), "01天01时01分"},
        {FormatCaseDayNum(11) + FormatCaseDayNum(23) + FormatCaseDayNum(30), "TenOneTwoThreeThreeTen"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace Brask
