/*
 * Has a child process build and save a sect with every building at its top level, then plays that
 * save in this process and prints what it costs. RunBench sets the order: launch, frames, panels,
 * memory, and last a crowd four times as large. One Driver and one ScenePainter serve all the
 * steps after the launch, so each step starts from the state that the one before it left. The
 * first frame cost is kept, because the last figure is a ratio to it.
 */
#include "dev/bench.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "dev/facility_cheats.h"
#include "dev/game_start.h"
#include "dev/monkey/sect_age.h"
#include "dev/script_player.h"
#include "engine/render/scene_painter.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/ui_id.h"
#include "game/tables/quarters_tables.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

namespace {

using namespace Moxhaven::Game;

// The default clock counts only the calling thread's processor time, so sleeping costs nothing.
// For example, 2 s and 5,000,000 ns give 2005 ms.
double ProcessorMilliseconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Work that the action hands to other threads is not in the answer, because both readings come
// from the caller's clock.
double Timed(const Action& work) {
    const double start = ProcessorMilliseconds();
    work();
    return ProcessorMilliseconds() - start;
}

/// Nothing here is ever drawn, so the graphics driver and its textures are not in this figure.
double ResidentMegabytes() {
    // The second field of statm is the resident size in pages. With pages of 4096 bytes, 25,600 of
    // them are 100 MB.
    const int64_t pages = ParseLong(Words(Files::Read("/proc/self/statm")).at(1));
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Report(std::string_view what, const std::string& figure) {
    fmt::print("{:<46}{}\n", what, figure);
}

int Beds() {
    int beds = 0;
    // Relies on the living rooms having consecutive enum values from East1 to West4. It counts
    // beds at the top level, whatever level the rooms have now.
    for (int room = int(FacilityType::LivableRoomEast1); room <= int(FacilityType::LivableRoomWest4); ++room) {
        beds += TDFacilityLivableRoomTable::GetCapability(room, FacilityMgr::GetFacilityMaxLevel(FacilityType(room)));
    }
    return beds;
}

void Enrol(Driver& driver, int count) {
    ScriptPlayer(driver, {}).Play(fmt::format("enrol {} 1", count));
    driver.Wait(30, 0.1); // They walk in and spread out.
}

/// In a process of its own, so that this one then launches as cold as a player's does.
void SaveTheLargestSect(const Driver::Options& options) {
    // The fork comes before this process has a Driver, so the child shares no running game with
    // it.
    if (fork() == 0) {
        Driver driver(options);
        driver.Boot();
        ReachMainMenu(driver);
        for (const FacilityType type : EnumValues<FacilityType>()) {
            if (type >= FacilityType::Lobby && type < FacilityType::BulletinBoard)
                RaiseFacilityTo(type, FacilityMgr::GetFacilityMaxLevel(type));
        }
        Enrol(driver, Beds());
        PassTheTutorial();
        driver.Quit();
        // Leaves without running destructors or exit handlers, so the driver must have quit by the
        // line above.
        _exit(0);
    }
    int status = 0;
    // A status other than 0 covers both a failing exit code and a death by signal.
    if (wait(&status) < 0 || status != 0) throw std::runtime_error("the largest sect could not be built");
}

void MeasureLaunch(Driver& driver) {
    const double gameStart = WallClock::Uptime();
    driver.Boot();
    driver.WaitUntil([] { return bool(UIMgr::S().FindPanel(UIID::MainMenuPanel)); }, 30);
    // The process clock sums all threads since this process began, but not the child that built
    // the sect.
    Report("launch to main menu",
           fmt::format("{:.2f} s of logo, {:.2f} s of work on all threads", WallClock::Uptime() - gameStart,
                       ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) / 1e3));
}

/// Answers the cost of a frame and its draw list together.
double MeasureFrames(Driver& driver, ScenePainter& painter, int disciples) {
    constexpr int kFrames = 1200;
    double logic = 0, painting = 0;
    size_t drawCalls = 0;
    // An unmeasured first painting keeps one-time costs out of the average.
    painter.Paint();
    for (int frame = 0; frame < kFrames; ++frame) {
        logic += Timed([&] { driver.Step(); }) / kFrames;
        // The time is averaged over the frames, but the draw calls are the peak of any single
        // frame.
        painting += Timed([&] { drawCalls = std::max(drawCalls, painter.Paint().batches().size()); }) / kFrames;
    }
    Report(fmt::format("a frame's logic, {} disciples", disciples), fmt::format("{:.3f} ms", logic));
    Report("its draw list", fmt::format("{:.3f} ms, at most {} draw calls", painting, drawCalls));
    return logic + painting;
}

constexpr UIID kHeaviestPanels[] = {UIID::DisciplePanel, UIID::WarehousePanel, UIID::BulletinBoardPanel,
                                    UIID::ChallengePanel, UIID::SignInPanel};

/// Answers what opening the panel and drawing its first frame cost.
double OpenAndClose(Driver& driver, ScenePainter& painter, UIID panel) {
    const double cost = Timed([&] {
        UIMgr::S().OpenPanel(panel);
        driver.Step();
        painter.Paint();
    });
    // Settling and closing stay outside the timed part.
    driver.Wait(1);
    UIMgr::S().ClosePanelAsUIID(panel);
    driver.Wait(1);
    return cost;
}

void MeasurePanels(Driver& driver, ScenePainter& painter) {
    for (const UIID panel : kHeaviestPanels) {
        // Stored before the report is made, because C++ does not fix the order in which a call's
        // arguments are evaluated, and the first opening must come first.
        const double first = OpenAndClose(driver, painter, panel);
        Report("opening " + EnumName(panel),
               fmt::format("{:.1f} ms the first time, then {:.1f} ms", first, OpenAndClose(driver, painter, panel)));
    }
}

/// A player who looks in every ten minutes and opens each of those panels, while the sect works on between visits.
/// Everything that a first opening keeps for later is kept by now, so any growth is a leak.
void MeasureMemory(Driver& driver, ScenePainter& painter, double hours) {
    constexpr double kBetweenVisits = 600;
    const double before = ResidentMegabytes();
    for (double spent = 0; spent < hours * 3600; spent += kBetweenVisits) {
        for (const UIID panel : kHeaviestPanels) OpenAndClose(driver, painter, panel);
        // Each of the five panels has already taken 2 s of waiting, so 590 s remain of the 600. A
        // started visit is played in full: 0.25 hours makes two rounds, not one and a half.
        driver.Wait(kBetweenVisits - 2.0 * std::size(kHeaviestPanels), 0.25);
    }
    Report("memory", fmt::format("{:.1f} MB, and {:.1f} MB after {} hours", before, ResidentMegabytes(), hours));
}

} // namespace

void RunBench(Driver::Options options, double hoursOfPlay) {
    options.dataDir = std::filesystem::temp_directory_path() / fmt::format("moxhaven-bench-{}", getpid());
    SaveTheLargestSect(options);
    // Set only after the child is done, because its folder has to survive for the launch measured
    // here.
    options.removeDataDir = true;
    options.now = options.now.AddHours(1);

    Driver driver(options);
    MeasureLaunch(driver);
    driver.Wait(30, 0.1);

    ScenePainter painter;
    const double cost = MeasureFrames(driver, painter, Beds());
    MeasurePanels(driver, painter);
    MeasureMemory(driver, painter, hoursOfPlay);

    // These join the disciples already enrolled, one for each bed, which makes four times the
    // beds. A cost of 2 ms that becomes 7 ms is reported as 3.5 times.
    Enrol(driver, 3 * Beds());
    Report("four times the disciples",
           fmt::format("{:.1f} times the cost", MeasureFrames(driver, painter, 4 * Beds()) / cost));
}
