#include "device/android/android_system.h"
#include "engine/render/screen.h"
#include "framework/runtime/android/android_extensions.h"
#include "framework/runtime/android/display_metrics.h"
#include "framework/runtime/android/permissions.h"
#include "support/framework_test.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

using testing::ElementsAre;

struct AndroidTest : FrameworkTest {
    AndroidTest() { Device::InstallAndroidSystem(); }
};

TEST_F(AndroidTest, ChoosesAMethodByTheExactTypesOfItsArguments) {
    const AndroidObject sdk = Android::Define("com.example.Sdk")
                                  .On("f", [](int) { return "int"; })
                                  .On("f", [](float) { return "float"; })
                                  .On("f", [](const std::string&) { return "text"; });

    EXPECT_EQ(sdk.Call<std::string>("f", 1), "int");
    EXPECT_EQ(sdk.Call<std::string>("f", 1.0f), "float");
    EXPECT_EQ(sdk.Call<std::string>("f", nullptr), "text");
    EXPECT_THROW(sdk.Call("f", 1.0), AndroidError);
    EXPECT_THROW(sdk.Call<int>("f", 1), AndroidError);
    EXPECT_THROW(Android::New("com.example.Missing"), AndroidError);
    EXPECT_THROW(AndroidObject().Call("f"), AndroidError);
}

TEST_F(AndroidTest, HasJavaCollections) {
    const AndroidObject map = Android::New("java.util.HashMap");
    const AndroidObject list = Android::New("java.util.ArrayList");
    list.Call("add", Android::New("java.lang.Long", int64_t{7}));
    map.Call("put", "list", list);
    map.Call("put", "json", Android::New("org.json.JSONObject", R"({ "a": 1 })"));

    EXPECT_EQ(map.Call<std::string>("toString"), R"({list=[7], json={"a":1}})");
}

TEST_F(AndroidTest, ToastsAndMessagesArriveInALaterFrame) {
    std::string heard;
    Android::SetMessageReceiver(
        "Push", AndroidObject::Implement("Push").On("OnText", [&](const std::string& text) { heard = text; }));
    Android::SendMessage("Push", "OnText", "hello");
    CustomExtensions::ShowToast("saved");
    EXPECT_FALSE(WasLogged("saved") || !heard.empty());

    RunFrames();

    EXPECT_TRUE(WasLogged("Toast: saved"));
    EXPECT_EQ(heard, "hello");
}

TEST_F(AndroidTest, BuzzesUnlessSwitchedOff) {
    const AndroidCallLog log;
    CustomExtensions::DoBuzz(30);
    Preferences::SetInt("BuzzState", 0);
    CustomExtensions::DoBuzz(40);

    EXPECT_THAT(log.calls, ElementsAre(testing::_, "android.os.Vibrator.vibrate(30)"));
}

TEST_F(AndroidTest, AsksOnlyForMissingPermissions) {
    std::vector<std::string> answers;
    const auto note = [&](std::string verdict) {
        return [&, verdict = std::move(verdict)](const std::string& name) { answers.push_back(verdict + name); };
    };
    Device::WithholdPermission("B", Device::PermissionAnswer::DeniedForGood);
    Device::WithholdPermission("C", Device::PermissionAnswer::Granted);

    CustomExtensions::RequestPermissions({"A", "B", "C"}, note("yes "), note("no "), note("never "));
    RunFrames();
    CustomExtensions::RequestPermissions({"A", "C"}, note("yes "), {}, {});

    EXPECT_THAT(answers, ElementsAre("never B", "yes C", "yes "));
}

TEST_F(AndroidTest, MeasuresTheScreenByAndroidsDensity) {
    using namespace DisplayMetricsUtil;
    const Vec2 before = Screen::size();
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(DisplayMetricsAndroid::S().LongSidePixels, 1920);
    DisplayMetricsAndroid::S().DensityDPI = 480;

    EXPECT_EQ(DpToPixel(10), 30);
    EXPECT_EQ(PixelToDp(1080), 359);
    EXPECT_FLOAT_EQ(GetShortSideInInch(), 2.2f);
    EXPECT_TRUE(IsScreenSizeSmartphone());
    DisplayMetricsAndroid::S().DensityDPI = 240;
    EXPECT_EQ(GetResolutionType(), ResolutionType::hdpi);
    EXPECT_TRUE(IsScreenSizeSmartphone()) << "the class is decided once";
    Screen::SetSize(before.x, before.y);
}

} // namespace
} // namespace Brask
