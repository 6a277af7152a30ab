/*
 * Plays one sitting of the game by running chores in order of urgency, then hands the run on
 * through plan.relaunch or ends it. RunBot decides who removes the data folder, PlaySitting
 * derives clock and seed from the leg's number, Launch takes the game from boot to quit, and Sit
 * repeats the chores. Progress is judged only at a day's last sitting, against BotLeg::dayBegan.
 * ErrorWatch collects what the game logs meanwhile, and its error surfaces at the next call of
 * ThrowIfAny.
 */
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
// Hours from the start of a day. The length sets the sittings in a day, and the largest must stand
// last, because PlaySitting takes it for the day's end.
constexpr int kHoursOfSittings[] = {0, 4, 8, 12};
constexpr int kMostMishapsInASitting = 20;

/// The most pressing first.
constexpr bool (*kChores[])(Sitting&) = {SignIn, Sell,   Recruit,    Build,       Collect,   Practise, CopyScrolls,
                                         Fetch,  Work,   Learn,      Equip,       Intensify, Forge,    Cook,
                                         Brew,   Patrol, RefillFood, MeetVisitor, Challenge, TakeTask};

/// What the game says in the ordinary course of things.
constexpr std::string_view kExpectedErrors[] = {"SDKConfig云配地址为空", "cur task info is null", "ResetDailyData"};

class ErrorWatch : public Object {
public:
    ErrorWatch() { Console::AddListener({this, &ErrorWatch::Read}); }
    ~ErrorWatch() override { Console::RemoveListener({this, &ErrorWatch::Read}); }

    // The error is not cleared, so every later call throws it again.
    void ThrowIfAny() {
        const std::scoped_lock lock(m_Mutex);
        if (!m_First.empty()) throw std::runtime_error("the game logged " + m_First);
    }

private:
    void Read(Console::Severity severity, std::string_view line) {
        if (severity < Console::Severity::Error) return;
        if (std::ranges::any_of(kExpectedErrors, [line](auto expected) { return Contains(line, expected); })) return;
        const std::scoped_lock lock(m_Mutex);
        // Only the first error is kept, since those after it may just follow from it.
        if (m_First.empty()) m_First = line;
    }

    std::mutex m_Mutex;
    std::string m_First;
};

/// How far the sect has come.
struct Standing {
    static constexpr char kHeading[] =
        "day  lobby  buildings  disciples  best force  team force  levels passed     coins";

    static Standing Now() {
        Standing now{.progress = {.disciples = std::ssize(Disciples()),
                                  .levelsPassed = LevelsPassed(),
                                  .teamForce = std::llround(BestForce(kTeamSize))},
                     .lobby = LobbyLevel(),
                     .bestForce = std::llround(BestForce(1)),
                     .coins = Player().GetCoinNum(),
                     .isFinished = !NextStep(FacilityType::Lobby) && !NextChallenge()};
        // Adds up levels, not buildings: levels 3, 2 and 0 count as 5, so an upgrade is progress
        // too.
        for (const FacilityType type : Facilities()) now.progress.buildings += LevelOf(type);
        return now;
    }

    void Print(int day) const {
        if (day == 1) fmt::print("{}\n", kHeading);
        fmt::print("{:3}  {:5}  {:9}  {:9}  {:10}  {:10}  {:13}  {:8}\n", day, lobby, progress.buildings,
                   progress.disciples, bestForce, progress.teamForce, progress.levelsPassed, coins);
        // Text still in the buffer would be lost if the relaunch replaces the process.
        std::fflush(stdout);
    }

    BotProgress progress;
    int lobby = 0;
    int64_t bestForce = 0, coins = 0;
    bool isFinished = false;
};

void Sit(Driver& driver, const BotPlan& plan, ErrorWatch& errors) {
    // Counted from the launch time in the options, so boot and tutorial use up part of the
    // sitting: after 4 minutes of them, 6 remain.
    const DateTime end = driver.options().now.AddSeconds(kSittingSeconds);
    Sitting sitting{Hands(driver), plan.watchesAds};
    // The check for errors is the loop's last expression, so it also runs after a round that
    // `continue` cuts short.
    for (int mishaps = 0; WallClock::Now() < end; errors.ThrowIfAny()) {
        sitting.isEnding = (end - WallClock::Now()).TotalSeconds() < kEndingSeconds;
        sitting.hands.GoHome();
        try {
            // Stops at the first chore that did something, so the next round starts again with the
            // most pressing.
            if (std::ranges::none_of(kChores, [&](auto chore) { return chore(sitting); }))
                sitting.hands.Wait(kIdleSeconds);
        } catch (const Interrupted&) {
            // An interruption costs the round but does not count as a mishap.
            continue;
        } catch (const OutOfReach& mishap) {
            fmt::print(stderr, "{}: {}\n", WallClock::Now().ToString(), mishap.what());
            // The first 20 mishaps are only printed; the 21st ends the run.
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
    // Declared before the driver, so it hears the boot and is destroyed after the driver.
    ErrorWatch errors;
    Driver driver(options);
    Begin(driver);
    if (!plan.stopsAfterTutorial) Sit(driver, plan, errors);
    AuditSave();
    // Read before the quit, while the game's state is still loaded.
    const Standing standing = Standing::Now();
    driver.Quit();
    // Catches what was logged since the last round, by the audit or the quit for instance.
    errors.ThrowIfAny();
    return standing;
}

uint64_t SeedOf(uint64_t seed, int sitting) {
    // Or every sitting would have the same luck.
    for (int passed = 0; passed <= sitting; ++passed) seed = seed * 31 + 1;
    return seed;
}

void RemoveFolder(const std::string& path) {
    std::error_code ignored;
    // With an error code, a failed removal does not throw, so it cannot replace the exception that
    // RunBot is passing on.
    std::filesystem::remove_all(path, ignored);
}

/// Plays the sitting of `leg`, and says whether another is due.
bool PlaySitting(Driver::Options options, const BotPlan& plan, BotLeg& leg) {
    // Sitting 5 falls on day 2 at hour 4, which is 28 hours or 100,800 s after the run's start.
    // The options are a copy, so the shift does not add up from one life to the next.
    const int day = leg.sitting / std::ssize(kHoursOfSittings) + 1;
    const int hour = kHoursOfSittings[leg.sitting % std::ssize(kHoursOfSittings)];
    options.now = options.now.AddSeconds(((day - 1) * 24 + hour) * 3600.0);
    options.seed = SeedOf(options.seed, leg.sitting);
    const Standing today = Launch(options, plan);
    if (plan.stopsAfterTutorial) return false;
    ++leg.sitting;
    if (hour != std::ranges::max(kHoursOfSittings)) return true;

    today.Print(day);
    if (!today.progress.IsAheadOf(leg.dayBegan))
        throw std::runtime_error("a dead end: a whole day brought no progress");
    leg.dayBegan = today.progress;
    return !today.isFinished && day < plan.days;
}

} // namespace

} // namespace Bot

void RunBot(Driver::Options options, const BotPlan& plan, const BotLeg& leg) {
    using namespace Bot;
    // Must be asked before the next line fills in the folder's name.
    const bool isScratch = options.dataDir.empty() || options.removeDataDir;
    if (options.dataDir.empty()) options.dataDir = Driver::NewTemporaryFolder();
    options.removeDataDir = false; // Not when a sitting ends: it is the run's.
    BotLeg next = leg;
    try {
        if (PlaySitting(options, plan, next)) {
            // The folder has a name by now, so this flag is what tells the next life that it
            // belongs to the run.
            options.removeDataDir = isScratch;
            return plan.relaunch(options, next);
        }
    } catch (...) {
        if (isScratch) RemoveFolder(options.dataDir);
        throw;
    }
    if (isScratch) RemoveFolder(options.dataDir);
}
