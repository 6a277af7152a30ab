#include "dev/monkey/ordeals.h"

#include "base/files.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "dev/monkey/monkey.h"
#include "dev/monkey/save_audit.h"
#include "game/facilities/sign_in/sign_system_mgr.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

/// Keeps one data folder for all the sittings of a run. A temporary one goes with it.
class SharedFolder {
public:
    explicit SharedFolder(Driver::Options& options) {
        if (options.dataDir.empty()) options.dataDir = m_Temporary = Driver::NewTemporaryFolder();
    }
    SharedFolder(const SharedFolder&) = delete;
    ~SharedFolder() {
        std::error_code ignored;
        if (!m_Temporary.empty()) fs::remove_all(m_Temporary, ignored);
    }

private:
    std::string m_Temporary;
};

void RefuseLitter(const std::string& folder) {
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".tmp" || Contains(file.filename().string(), ".damaged-"))
            throw std::runtime_error("the start left " + file.string());
    }
}

/// From the launch to the first screen, with all that must hold there.
void Start(Driver& driver, SectAge age) {
    driver.Boot();
    EnterSect(driver, age);
    RefuseLitter(driver.options().dataDir);
    AuditSave();
}

/// The actions go into the game's log, where `--verbose` shows them among their effects.
void LogAction(const std::string& action) {
    Console::Info("monkey: " + action);
}

/// Left alone, everybody must come to the end of what he was doing, whatever was done to the clock meanwhile.
void LeaveAlone(Driver& driver) {
    constexpr int kNights = 20;
    for (int night = 0; !StillAtWork().empty(); ++night) {
        if (night == kNights) throw std::runtime_error(StillAtWork() + " never finishes");
        driver.Background(8 * 3600);
        driver.Wait(60, 0.25);
    }
}

/// One sitting: it counts `done` up, to `actions` at most.
void PlaySitting(Driver& driver, int& done, int actions) {
    constexpr int kLongestSitting = 1500, kActionsBetweenWaysBack = 150;
    Monkey monkey(driver, driver.options().seed);
    monkey.onAction = LogAction;
    for (const int end = std::min(actions, done + 1 + monkey.Roll(kLongestSitting)); done < end && !driver.hasQuit();) {
        ++done;
        monkey.Act();
        if (monkey.Roll(kActionsBetweenWaysBack) == 0) monkey.FindTheWayBack();
        AuditSave();
    }
    if (monkey.Roll(2) == 0) {
        monkey.FindTheWayBack();
        if (!driver.hasQuit()) LeaveAlone(driver);
    }
    driver.Quit();
}

/// What a killed process leaves for the next, in memory that they share.
struct Legacy {
    DateTime now;
    int builtLevels = 0;
    int killsInAWrite = 0;
};

int BuiltLevels() {
    int levels = 0;
    for (const auto& row : Moxhaven::Game::Clan().ownedFacilityData.GetUnlockFacilityList()) levels += row->level;
    return levels;
}

enum class Death { None, BetweenActions, InAWrite };

/// Gives the writes that follow a reward to pay twice or to lose, on a day that has one.
void SignIn(Driver& driver) {
    driver.TapWhenReady("MainMenuPanel/SignInBtn");
    if (Moxhaven::Game::SignSystemMgr::S().weekSignState().isSignAble()) driver.TapWhenReady("SignInPanel/AcceptBtn");
}

void PlayToTheDeath(const Driver::Options& options, SectAge age, Death death, Legacy& legacy) {
    constexpr int kMostActions = 200, kMostWriteSteps = 60;
    Driver driver(options);
    Monkey monkey(driver, options.seed);
    monkey.onAction = LogAction;
    const auto die = [&] {
        legacy.now = WallClock::Now();
        return std::raise(SIGKILL);
    };
    // Each step of each file's writes in turn, from the start's own to those of the actions.
    int stepsLeft = death == Death::InAWrite ? legacy.killsInAWrite++ % kMostWriteSteps : -1;
    if (death == Death::InAWrite) Files::SetWriteFault([&](Files::WriteStep) { return stepsLeft-- == 0 ? die() : 0; });

    const int hadBuilt = legacy.builtLevels;
    Start(driver, age);
    if (BuiltLevels() < hadBuilt) throw std::runtime_error("buildings that the last start loaded are lost");
    Moxhaven::Game::GameDataMgr::S().Save();
    legacy.builtLevels = BuiltLevels();
    monkey.FindTheWayBack();
    if (death == Death::None) return;
    SignIn(driver);
    monkey.FindTheWayBack();

    for (int left = monkey.Roll(kMostActions); !driver.hasQuit() && (left > 0 || death == Death::InAWrite); --left)
        monkey.Act();
    die();
}

/// Answers the wait status of a process that does `work`.
int InAChild(const Action& work) {
    const pid_t child = fork();
    if (child == 0) _exit(Guarded(work) ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), "fork");
    return status;
}

} // namespace

void RunMonkey(Driver::Options options, SectAge age, int actions) {
    const SharedFolder folder(options);
    int done = 0;
    try {
        for (std::mt19937_64 dice(options.seed); done < actions; options.seed = dice()) {
            Driver driver(options);
            Start(driver, age);
            PlaySitting(driver, done, actions);
            options.now = WallClock::Now().AddSeconds(std::array{1, 600, 30'000, 200'000}[dice() % 4]);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("after action {}: {}", done, error.what()));
    }
    fmt::print("{} actions, and nothing broke\n", done);
}

void RunKills(Driver::Options options, SectAge age, int kills) {
    const SharedFolder folder(options);
    void* shared = mmap(nullptr, sizeof(Legacy), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    Legacy& legacy = *new (shared) Legacy{options.now};

    std::mt19937_64 dice(options.seed);
    for (int done = 0; done <= kills; ++done) {
        const Death death = done == kills ? Death::None : done % 2 == 0 ? Death::InAWrite : Death::BetweenActions;
        options.seed = dice();
        options.now = legacy.now.AddSeconds(std::array{1, 60, 30'000}[dice() % 3]);
        const int status = InAChild([&] { PlayToTheDeath(options, age, death, legacy); });
        if (death == Death::None ? status != 0 : !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw std::runtime_error(fmt::format("the game failed after {} kills", done));
    }
    fmt::print("{} kills, and every start was sound\n", kills);
}
