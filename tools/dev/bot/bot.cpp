#include "dev/bot/bot.h"

#include "base/text.h"
#include "base/wall_clock.h"
#include "dev/bot/chores.h"
#include "dev/monkey/save_audit.h"
#include "dev/tutorial_player.h"
#include "guide/engine/guide_mgr.h"

#include <fmt/core.h>

#include <filesystem>

namespace Bot {

namespace {

constexpr double kSittingSeconds = 600, kEndingSeconds = 60, kIdleSeconds = 3;
constexpr int kHoursOfSittings[] = {0, 4, 8, 12};
constexpr int kMostMishapsInASitting = 20;

/// The most pressing first.
constexpr bool (*kChores[])(Sitting&) = {SignIn,      Sell,       Recruit,     Build,     Collect, Practise,
                                         CopyScrolls, Fetch,      Work,        Learn,     Equip,   Intensify,
                                         Forge,       RefillFood, MeetVisitor, Challenge, TakeTask};

/// What the game says in the ordinary course of things.
constexpr std::string_view kExpectedErrors[] = {"SDKConfig云配地址为空", "cur task info is null", "ResetDailyData"};

class ErrorWatch : public Object {
public:
    ErrorWatch() { Console::AddListener({this, &ErrorWatch::Read}); }
    ~ErrorWatch() override { Console::RemoveListener({this, &ErrorWatch::Read}); }

    void ThrowIfAny() {
        const std::scoped_lock lock(m_Mutex);
        if (!m_First.empty()) throw std::runtime_error("the game logged " + m_First);
    }

private:
    void Read(Console::Severity severity, std::string_view line) {
        if (severity < Console::Severity::Error) return;
        if (std::ranges::any_of(kExpectedErrors, [line](auto expected) { return Contains(line, expected); })) return;
        const std::scoped_lock lock(m_Mutex);
        if (m_First.empty()) m_First = line;
    }

    std::mutex m_Mutex;
    std::string m_First;
};

/// A data folder that lasts from one sitting to the next, and no longer than the run.
class ScratchFolder {
public:
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path = Driver::NewTemporaryFolder();
};

/// How far the sect has come.
struct Standing {
    static constexpr char kHeading[] =
        "day  lobby  buildings  disciples  best force  team force  levels passed     coins";

    static Standing Now() {
        Standing now{.lobby = LobbyLevel(),
                     .disciples = static_cast<int>(Disciples().size()),
                     .levelsPassed = LevelsPassed(),
                     .bestForce = std::llround(BestForce(1)),
                     .teamForce = std::llround(BestForce(kTeamSize)),
                     .coins = Player().GetCoinNum(),
                     .isFinished = !NextStep(FacilityType::Lobby) && !NextChallenge()};
        for (const FacilityType type : Facilities()) now.buildings += LevelOf(type);
        return now;
    }

    /// Coins alone are no progress.
    bool IsAheadOf(const Standing& before) const {
        return buildings > before.buildings || disciples > before.disciples || teamForce > before.teamForce ||
               levelsPassed > before.levelsPassed;
    }

    void Print(int day) const {
        if (day == 1) fmt::print("{}\n", kHeading);
        fmt::print("{:3}  {:5}  {:9}  {:9}  {:10}  {:10}  {:13}  {:8}\n", day, lobby, buildings, disciples, bestForce,
                   teamForce, levelsPassed, coins);
        std::fflush(stdout);
    }

    int lobby = 0, buildings = 0, disciples = 0, levelsPassed = 0;
    int64_t bestForce = 0, teamForce = 0, coins = 0;
    bool isFinished = false;
};

void Sit(Driver& driver, const BotPlan& plan, ErrorWatch& errors) {
    const DateTime end = driver.options().now.AddSeconds(kSittingSeconds);
    Sitting sitting{Hands(driver), plan.watchesAds};
    for (int mishaps = 0; WallClock::Now() < end; errors.ThrowIfAny()) {
        sitting.isEnding = (end - WallClock::Now()).TotalSeconds() < kEndingSeconds;
        sitting.hands.GoHome();
        try {
            if (std::ranges::none_of(kChores, [&](auto chore) { return chore(sitting); }))
                sitting.hands.Wait(kIdleSeconds);
        } catch (const Interrupted&) {
            continue;
        } catch (const OutOfReach& mishap) {
            fmt::print(stderr, "{}: {}\n", WallClock::Now().ToString(), mishap.what());
            if (++mishaps > kMostMishapsInASitting) throw;
        }
    }
    sitting.hands.GoHome();
}

/// From the logo to the main menu, which for a new player lies beyond the tutorial. That must take under 15 minutes.
void Begin(Driver& driver) {
    constexpr int kLastGuideOfTutorial = 20;
    const DateTime start = WallClock::Now();
    driver.Boot();
    if (!Brask::GuideMgr::IsGuideFinish(kLastGuideOfTutorial)) {
        TutorialPlayer::PlayThrough(driver, kLastGuideOfTutorial);
        fmt::print("The tutorial took {:.1f} minutes.\n", (WallClock::Now() - start).TotalMinutes());
    } else if (!driver.WaitUntil([] { return Hands::Sees("MainMenuPanel"); }, 30)) {
        throw std::runtime_error("the main menu did not appear");
    }
}

/// One life of the game's process, from the start to the quit.
Standing Launch(const Driver::Options& options, const BotPlan& plan) {
    ErrorWatch errors;
    Driver driver(options);
    Begin(driver);
    if (!plan.stopsAfterTutorial) Sit(driver, plan, errors);
    AuditSave();
    const Standing standing = Standing::Now();
    driver.Quit();
    errors.ThrowIfAny();
    return standing;
}

} // namespace

} // namespace Bot

void RunBot(Driver::Options options, const BotPlan& plan) {
    using namespace Bot;
    const ScratchFolder scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.path;
    const DateTime firstMorning = options.now;
    Standing today;
    for (int day = 1; day <= plan.days && !today.isFinished; ++day) {
        const Standing yesterday = today;
        for (const int hour : kHoursOfSittings) {
            options.now = firstMorning.AddSeconds(((day - 1) * 24 + hour) * 3600.0);
            options.seed = options.seed * 31 + 1; // Or every sitting would have the same luck.
            today = Launch(options, plan);
            if (plan.stopsAfterTutorial) return;
        }
        today.Print(day);
        if (!today.IsAheadOf(yesterday)) throw std::runtime_error("a dead end: a whole day brought no progress");
    }
}
