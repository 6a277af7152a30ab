/*
 * Checks the ID-number functions directly, then plays the real game through a `Driver` with a
 * local key-value server that decides whether verification is on. `Answer` sets what the server
 * says and has to come before the `Launch` that should see it. Each `Launch` starts a new game at
 * a given date on the same data folder, so playing time and a stored identity carry over between
 * the launches of one test as they would between restarts.
 */
#include "base/files.h"
#include "dev/driver.h"
#include "dev/game_start.h"
#include "dev/node_query.h"
#include "framework/runtime/events/engine_event_id.h"
#include "services/platform/platform_test.h"
#include "services/platform/real_name/real_name_mgr.h"
#include "services/platform/real_name/real_name_remote_conf_mgr.h"
#include "support/test_server.h"

using namespace Brask;
using namespace RealNameHelper;

namespace {

// Six digits of region, eight of birth date, three of sequence and a check character: born on 29
// February 2000, a date that exists only because 2000 was a leap year.
constexpr const char* kAdult = "110105200002290013";
// The fifteen-digit form has a two-digit year and no check character: 850607 is 7 June 1985.
constexpr const char* kOldFormAdult = "110105850607001";
constexpr const char* kMinor = "110105201503070013";

using IdNumbers = PlatformTest;

TEST_F(IdNumbers, AreCheckedByFormRegionDateAndCheckCharacter) {
    for (const char* valid : {kAdult, kOldFormAdult, kMinor, "11010519491231002X", "11010519491231002x"})
        EXPECT_TRUE(ValidIDCard(valid)) << valid;
    // In order: a wrong check character, 29 February 2001 (with a right check character, so only
    // the date can fail it), an unknown region and month 13. Then come a sign and a letter among
    // the digits, and a number one digit short. The six Chinese characters take 18 bytes in UTF-8,
    // so a check of length alone would let them through.
    for (const char* invalid : {"", "110105200002290014", "110105200102290010", "990105850607001", "110105851307001",
                                "+10105850607001", "1x0105850607001", "11010585060700", "一二三四五六"})
        EXPECT_FALSE(ValidIDCard(invalid)) << invalid;
}

TEST_F(IdNumbers, BandsIgnoreDaysAndAtEightAlsoMonths) {
    using enum RealNameAgeType;
    // The rows fit a clock in March 2026. At 16 and 18 the month counts and the day does not: 31
    // March 2010 is already 16, 1 April 2010 is not. At 8 the year alone counts, so 31 December
    // 2018 is already in the second band. An impossible month falls into the youngest band.
    const std::pair<const char*, RealNameAgeType> births[] = {
        {"20190101", Age0to8},   {"20181231", Age8to16}, {"20100401", Age8to16}, {"20100331", Age16to18},
        {"20080401", Age16to18}, {"20080331", Over18},   {"20081301", Age0to8}};
    // The filler 0000 is not a right check character for these births, so the band has to come
    // from the date alone.
    for (const auto& [birth, band] : births) EXPECT_EQ(ValidAge18(Concat("110105", birth, "0000")), band) << birth;
    EXPECT_EQ(ValidAge18(kOldFormAdult), Over18);
}

/// The real game against a key-value server that switches verification on.
class RealName : public testing::Test, public Object {
protected:
    // Listens before the first launch, so that `m_Log` also holds what is printed during start-up.
    RealName() {
        Console::AddListener({this, [this](Console::Severity, std::string_view line) { m_Log += line; }});
        Answer(R"({"open_enter":true})");
    }

    // The value is a JSON text inside a JSON string, so `Json(parameters).ToString()` quotes and
    // escapes it once more.
    void Answer(const std::string& parameters) {
        m_Server.Serve("/v1/kv/K862/all/real_name_params",
                       R"({"success":true,"data":{"v":)" + Json(parameters).ToString() + "}}");
    }

    void Launch(DateTime now) {
        if (m_Game && !m_Game->hasQuit()) m_Game->Quit();
        m_Game.reset();
        m_Game.emplace(Driver::Options{.dataDir = m_Folder.path(), .now = now});
        m_Game->Boot();
        SDKConfig::S().remoteConfUrl = m_Server.Url();
        m_IsFetched = false;
        // Registered before the way to the main menu, or an answer that comes in during it would
        // be missed.
        EventSystem::S().Register(EngineEventID::OnRealNameRemoteConfFetched, [this] { m_IsFetched = true; });
        ReachMainMenu(*m_Game);
        // The game runs on a virtual clock but the server answers in real time, so each
        // unsuccessful look sleeps 10 ms. Without that the 15 virtual seconds could be over before
        // the answer arrives.
        const auto isFetched = [this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_IsFetched ? 0 : 10));
            return m_IsFetched;
        };
        // A failed ASSERT leaves only `Launch`; the test that called it goes on.
        ASSERT_TRUE(m_Game->WaitUntil(isFetched, 15));
        m_Game->Wait(1);
    }

    static bool IsShown(const char* path) { return NodeQuery::IsShown(path); }
    void Tap(const char* path) { m_Game->TapWhenReady(path); }
    // Frames of just over a second keep long play cheap: 30 minutes are about 1800 frames.
    void PlayMinutes(double minutes) { m_Game->Wait(minutes * 60, 1.0003); }

    void FillIn(const char* number) {
        Tap("InputName");
        m_Game->Type("张三丰");
        Tap("InputCard");
        m_Game->Type(number);
        Tap("RealNameCommitPanel/BtnAgree");
        m_Game->Wait(0.5);
    }

    // The game is declared after the server and the folder, so it is destroyed before them.
    TestServer m_Server{TestServer::Tls::Valid};
    TemporaryFolder m_Folder;
    std::optional<Driver> m_Game;
    std::string m_Log;
    bool m_IsFetched = false;
};

TEST_F(RealName, AGuestHasAnHourADayAcrossRestarts) {
    Launch({2026, 3, 2, 23});
    Tap("ProtectBtn");
    Tap("RealNameChildProtectedPanel/CloseBtn");
    Tap("RealNameSkipPanel/SkipBtn");
    m_Game->Wait(0.5);
    m_Game->Expect("RealNameTipPopPanel", "仅可体验1.0小时");
    PlayMinutes(30);
    EXPECT_FALSE(IsShown("RealNameTipPopPanel"));

    // Half an hour is used up already. 29 minutes more make 59 and pass midnight, and the next two
    // make 61 and end the play, so a session that runs into a new day gets no new hour.
    Launch({2026, 3, 2, 23, 45});
    PlayMinutes(29);
    EXPECT_FALSE(IsShown("RealNameGuestFinishPanel") || IsShown("RealNameSkipPanel"));
    PlayMinutes(2);
    EXPECT_TRUE(IsShown("RealNameGuestFinishPanel"));
    EXPECT_FALSE(IsShown("RealNameGuestFinishPanel/CloseBtn"));
    // The finish panel has no close button and covers the menu, so a tap on what lies behind it
    // has to throw.
    EXPECT_ANY_THROW(m_Game->Tap("MainMenuPanel/SettingBtn"));

    Launch({2026, 3, 3, 1});
    EXPECT_TRUE(IsShown("RealNameSkipPanel"));
}

TEST_F(RealName, AnAdultIsFreeAndLeavesNoTrace) {
    Launch({2026, 3, 2, 23});
    Tap("RealNameSkipPanel/ConfirmBtn");
    // Only the first 14 digits, which are refused. After going back, End puts the caret behind
    // them and 0013 completes `kAdult`.
    FillIn("11010520000229");
    Tap("RealNamePopPanel/BtnBack");
    Tap("InputCard");
    m_Game->Press(KeyCode::End);
    m_Game->Type("0013");
    Tap("RealNameCommitPanel/BtnAgree");
    m_Game->Wait(0.5);
    m_Game->Expect("RealNameTipPopPanel", "您是成年人");
    EXPECT_FALSE(IsShown("RealNameSkipPanel"));

    Launch({2026, 3, 3, 23});
    EXPECT_FALSE(IsShown("RealNameSkipPanel") || IsShown("RealNameChildWarningPopPanel"));
    // Quits first, so that files written on the way out are searched too.
    m_Game->Quit();
    std::string everything = m_Log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.path())) {
        if (entry.is_regular_file()) everything += Files::Read(entry.path());
    }
    for (const TestServer::Request& request : m_Server.requests()) everything += request.path + request.body;
    // The 14 digits are part of both the refused and the completed number, so one search finds
    // either in the log, the files or the requests.
    EXPECT_FALSE(Contains(everything, "张三丰") || Contains(everything, "11010520000229"));
}

TEST_F(RealName, AMinorStopsAtTheCurfewAndAtTheDaysAllowance) {
    constexpr const char* kStop = "RealNameChildWarningPopPanel";
    Launch({2026, 3, 2, 21, 58});
    Tap("RealNameSkipPanel/ConfirmBtn");
    FillIn(kMinor);
    m_Game->Expect("RealNameTipPopPanel", "8-16岁");
    // 21:58 and one minute is still before ten; two minutes more pass it and bring the stop.
    PlayMinutes(1);
    EXPECT_FALSE(IsShown(kStop));
    PlayMinutes(2);
    Tap("QuiteBtn");
    EXPECT_TRUE(m_Game->WaitUntil([this] { return m_Game->hasQuit(); }, 1));

    Launch({2026, 3, 3, 7, 58});
    EXPECT_TRUE(IsShown(kStop));

    Answer(R"({"open_enter":true,"open_child_close":true})");
    // An ordinary Thursday allows 180 ticks, the Labour Day holiday 360. Starting two ticks short,
    // 0.6 minutes do not reach the limit and 1.2 do, which fits a tick of half a minute: 90
    // minutes against three hours.
    for (const auto& [day, ticks] : {std::pair{DateTime(2026, 4, 30, 9), 180}, {DateTime(2026, 5, 1, 9), 360}}) {
        Launch(day);
        Preferences::SetInt(REALNAME_LIMIT_PLAY_TIME, ticks - 2);
        PlayMinutes(0.6);
        EXPECT_FALSE(IsShown(kStop));
        PlayMinutes(0.6);
        Tap("RealNameChildWarningPopPanel/CloseBtn");
    }
}

TEST_F(RealName, AClockSetBackNeitherGivesAMinorAnotherDayNorTakesTheNext) {
    constexpr const char* kStop = "RealNameChildWarningPopPanel";
    Answer(R"({"open_enter":true,"open_child_close":true})");
    Launch({2026, 3, 10, 9});
    Tap("RealNameSkipPanel/ConfirmBtn");
    FillIn(kMinor);
    Preferences::SetInt(REALNAME_LIMIT_PLAY_TIME, 178);
    PlayMinutes(1.2);
    EXPECT_TRUE(IsShown(kStop));

    // The allowance was used up on 10 March. Going back to the 9th, or returning to the 10th,
    // still finds it used; the 11th brings a new one.
    for (const auto& [now, stopped] : {std::pair{DateTime(2026, 3, 9, 9), true},
                                       {DateTime(2026, 3, 10, 10), true},
                                       {DateTime(2026, 3, 11, 9), false}}) {
        Launch(now);
        EXPECT_EQ(IsShown(kStop), stopped) << now.ToString();
    }
}

TEST_F(RealName, ANullAnswerLeavesItOff) {
    Answer("null");
    Launch({2026, 3, 2, 10});
    EXPECT_FALSE(IsShown("RealNameSkipPanel"));
}

} // namespace
