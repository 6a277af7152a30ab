/*
 * Reads the command line and runs one of the tool's commands. Each command is a struct whose
 * `AddTo` binds options to its members and registers a callback; parsing fills the members and
 * then calls it. `GameOptions` turns the options shared by the game commands into
 * `Driver::Options`. `drive` and `bot` can also replace the process with a fresh one, handing
 * their state over through options hidden from the help. Failures travel as exceptions to `main`,
 * which prints them and returns 1.
 */
#include "base/field_text.h"
#include "base/files.h"
#include "dev/bench.h"
#include "dev/bot/bot.h"
#include "dev/contact_sheet.h"
#include "dev/lint.h"
#include "dev/monkey/ordeals.h"
#include "dev/node_query.h"
#include "dev/script_player.h"
#include "dev/show.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/sprites.h"
#include "engine/host/window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace {

/// The program starts again with those arguments, so that nothing but the files is carried over.
[[noreturn]] void ReplaceProcess(std::vector<std::string> arguments) {
    // A successful `execv` throws away whatever is still in the output buffers, so they are
    // written out first.
    std::fflush(nullptr);
    // The pointers refer to the strings in `arguments`, which must stay unchanged until `execv`;
    // the list has to end with a null pointer.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // This path is the running program itself, so the working folder and the first argument play
    // no part in finding it. `execv` returns only when it fails, so the throw needs no condition.
    execv("/proc/self/exe", pointers.data());
    throw std::system_error(errno, std::generic_category(), "cannot start again");
}

/// The options of every command that runs the game.
struct GameOptions {
    // The options keep references to the members, so this object must stay where it is until
    // parsing is over.
    void AddTo(CLI::App& command) {
        command.add_option("--data-dir", base.dataDir, "The data folder (default: a temporary one)")->type_name("DIR");
        command.add_option("--now", now, "The local time at the start")->capture_default_str();
        command.add_option("--seed", base.seed, "The seed of chance")->capture_default_str();
        command.add_option("--lang", language, "The system's language")
            ->check(CLI::IsMember({"zh", "en"}))
            ->capture_default_str();
        command.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
        command.add_flag("--verbose", verbose, "Print the game's whole log, not only its errors");
        // An empty group keeps the option out of the help. A restart passes it so that the new
        // process still removes a temporary folder.
        command.add_flag("--remove-data-dir", base.removeDataDir)->group("");
    }

    // Also sets up the console for the whole process. Call it once a run: a second call could add
    // a second listener and print each error twice.
    Driver::Options Apply() const {
        Console::SetEcho(verbose);
        if (!verbose && printsErrors)
            Console::AddListener([](Console::Severity severity, std::string_view line) {
                if (severity >= Console::Severity::Error) std::cerr << "error: " << line << '\n';
            });
        const Window::Options screen = Window::Options::OfSize(size);
        // `base` already holds the options that need no conversion; the ones kept as text are
        // converted into the copy.
        Driver::Options options = base;
        options.now = DateTime::Parse(now);
        options.language = LanguageOfLocale(language);
        options.width = screen.width;
        options.height = screen.height;
        return options;
    }

    Driver::Options base;
    // These stay as text so that a restart can pass them on in the form they were given.
    std::string now = "2026-03-02T10:00:00", language = "zh", size = "720x1280";
    bool verbose = false, printsErrors = true;
};

struct Drive {
    void AddTo(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("drive", "Play a script without a window, on a virtual clock");
        game.AddTo(command);
        command.add_option("SCRIPT", file, "A file of commands; - is standard input")->required();
        // Excludes `--data-dir` because the copy chooses its own data folder.
        command.add_option("--from", from, "Play on a copy of this data folder, which stays as it was")
            ->type_name("DIR")
            ->check(CLI::ExistingDirectory)
            ->excludes("--data-dir");
        command.add_flag("--window", shown, "Draw every frame in a window on the display, as the game does");
        // Takes one value each time it appears; otherwise it could swallow the `-` that a restart
        // puts at the end as the script.
        command.add_option("--resume", resumedLines)->allow_extra_args(false)->group("");
        command.add_option("--input-lines", inputLines)->group("");
        command.footer(ScriptPlayer::Help());
        command.callback([this] { Run(); });
    }

    void Run() const {
        Script script;
        // Lines handed over by a restart come first, ahead of anything from the script named on
        // the command line.
        for (const std::string& line : resumedLines) script.lines.push_back(ScriptLine::Parse(line));
        if (file == "-")
            script.inputLines = inputLines;
        else
            script.Include(file);

        // Only one branch is evaluated, so `Apply` runs once either way.
        Driver::Options options = from.empty() ? game.Apply() : OnCopyOf(from, game.Apply());
        options.shown = shown;
        Driver driver(options);
        ScriptPlayer player(driver, script);
        // The callback does not come back: it ends in `ReplaceProcess`, which starts the program
        // anew or throws.
        player.restart = [this](const Driver::Options& options, const Script& rest) { Restart(options, rest); };
        driver.Boot();
        player.Play();
        driver.Quit();
    }

    // Rebuilds the command line for the rest of the script. The folder, time and seed come from
    // the options passed in, the language and size from the original text.
    void Restart(const Driver::Options& options, const Script& rest) const {
        std::vector<std::string> arguments{"moxhaven-dev",
                                           "drive",
                                           "--data-dir=" + options.dataDir,
                                           "--now=" + options.now.ToString(),
                                           fmt::format("--seed={}", options.seed),
                                           "--lang=" + game.language,
                                           "--size=" + game.size,
                                           fmt::format("--input-lines={}", rest.inputLines)};
        if (options.removeDataDir) arguments.emplace_back("--remove-data-dir");
        if (game.verbose) arguments.emplace_back("--verbose");
        if (shown) arguments.emplace_back("--window");
        // Each remaining line becomes one argument. No shell is involved, so spaces need no
        // quoting, and the `=` keeps a line that begins with a dash from being read as an option.
        for (const ScriptLine& line : rest.lines) arguments.push_back("--resume=" + line.ToString());
        arguments.emplace_back("-");
        ReplaceProcess(std::move(arguments));
    }

    /// A new data folder that goes with the driver, filled from a kept one: a restart plays on in the copy.
    static Driver::Options OnCopyOf(const std::string& folder, Driver::Options options) {
        options.dataDir = Driver::NewTemporaryFolder();
        options.removeDataDir = true;
        // The new folder already exists, so the contents of `folder` go directly into it. The kept
        // folder is only read.
        std::filesystem::copy(folder, options.dataDir, std::filesystem::copy_options::recursive);
        return options;
    }

    GameOptions game;
    std::string file, from;
    std::vector<std::string> resumedLines;
    int inputLines = 0;
    bool shown = false;
};

struct Show {
    void AddTo(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("show", "Draw one template, without its scripts");
        game.AddTo(command);
        command.add_option("TEMPLATE", name)->required();
        command.add_option("FILE", file, "The PNG file to write")->required();
        command.add_option("--view", view, "The world camera: \"x y size\"")->capture_default_str();
        command.add_option("--wait", seconds, "Seconds to run first")->capture_default_str();
        command.add_flag("--tree", printTree, "Print its nodes too");
        command.add_option("--clip", clip, "A clip for its figures to play over and over");
        command.add_option("--frames", frames, "Pictures to take, at half size on one sheet")
            ->check(CLI::Range(1, 48))
            ->capture_default_str();
        command.add_option("--every", every, "Seconds between them")->capture_default_str();
        command.callback([this] { Run(); });
    }

    void Run() const {
        // The driver is never booted, so the scene is empty except for the template staged next.
        Driver driver(game.Apply());
        Node& shown = StageTemplate(name, ParseAs<Vec3>(view));
        if (!clip.empty())
            for (const Ref<Skeleton>& figure : shown.GetComponentsInChildren<Skeleton>(true)) figure->Play(clip, true);
        driver.Wait(seconds);
        // The first picture follows `--wait` and the others follow `--every`: with 1, 0.1 and
        // three frames, the waits are 1, 0.1 and 0.1 seconds.
        std::vector<Bitmap> pictures{driver.Capture()};
        while (std::ssize(pictures) < frames) {
            driver.Wait(every);
            pictures.push_back(driver.Capture());
        }
        // A single picture is written as captured; only several go through the sheet.
        const Bitmap picture = frames == 1 ? pictures[0] : ContactSheet(pictures);
        Files::WriteSafely(std::filesystem::absolute(file), picture.EncodePng());
        if (printTree) std::cout << NodeQuery::Tree(shown);
    }

    GameOptions game;
    std::string name, file, view = "0 0 10", clip;
    double seconds = 1, every = 0.1;
    int frames = 1;
    bool printTree = false;
};

struct Bench {
    void AddTo(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("bench", "Measure the largest sect");
        game.AddTo(command);
        command.add_option("--hours", hours, "How long to watch the memory")->capture_default_str();
        // `Apply` belongs inside the callback: when the command is added, the options have not
        // been read yet.
        command.callback([this] { RunBench(game.Apply(), hours); });
    }

    GameOptions game;
    double hours = 8;
};

// `monkey` and `kill` bind their shared options to the same members. That works because `main`
// accepts exactly one command a run.
struct Ordeals {
    void AddTo(CLI::App& app) {
        CLI::App& monkey = AddCommand(app, "monkey", "Play at random until something breaks");
        monkey.add_option("--actions", actions, "How many")->capture_default_str();
        monkey.callback([this] { RunMonkey(game.Apply(), age(), actions); });

        CLI::App& kill = AddCommand(app, "kill", "Kill the monkey's game again and again, and check every next start");
        kill.add_option("--times", kills, "How often")->capture_default_str();
        kill.callback([this] { RunKills(game.Apply(), age(), kills); });
    }

    // The command belongs to `app`; the reference lets the caller add the option and callback that
    // differ.
    CLI::App& AddCommand(CLI::App& app, const std::string& name, const std::string& description) {
        CLI::App& command = *app.add_subcommand(name, description);
        game.AddTo(command);
        command.add_option("--sect", sect, "What to make of an empty data folder")
            ->check(CLI::IsMember({"new", "middle", "late"}))
            ->capture_default_str();
        return command;
    }

    // The names allowed for `--sect` must also be names in `SectAge`, apart from upper and lower
    // case.
    SectAge age() const { return ParseEnum<SectAge>(sect, LetterCase::Ignore); }

    GameOptions game;
    std::string sect = "new";
    int actions = 10'000, kills = 200;
};

struct PlayAsBot {
    void AddTo(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("bot", "Play from a new save to the end, as a sensible player would");
        game.AddTo(command);
        command.add_option("--days", plan.days, "The most days to play")->capture_default_str();
        // The `!` makes the flag store false when it is given; without it `watchesAds` keeps its
        // default.
        command.add_flag("!--no-ads", plan.watchesAds, "Watch no advertisement");
        command.add_option("--until", until, "Stop there")->check(CLI::IsMember({"tutorial"}));
        command.add_option("--sitting", leg.sitting)->group("");
        // Hidden, and written by `Relaunch` as four numbers in one argument: `12,30,45,900` is
        // split at the commas into four values.
        command.add_option("--day-began", dayBegan)->delimiter(',')->expected(4)->group("");
        command.callback([this] { Run(); });
    }

    void Run() {
        plan.stopsAfterTutorial = !until.empty();
        plan.relaunch = [this](const Driver::Options& options, const BotLeg& next) { Relaunch(options, next); };
        // The order must match the one `Relaunch` writes: buildings, disciples, levels passed,
        // team force. An empty list means no earlier process handed anything over, and `leg` keeps
        // its defaults.
        if (!dayBegan.empty()) leg.dayBegan = {dayBegan.at(0), dayBegan.at(1), dayBegan.at(2), dayBegan.at(3)};
        // Must come before `Apply`, which reads it to decide whether to add the listener.
        game.printsErrors = false; // The first unexpected one ends the run.
        RunBot(game.Apply(), plan, leg);
    }

    // Hands the next leg to a new process. The time and seed are the ones this process was given,
    // while the folder comes from the driver's options, so a temporary one is kept in use.
    [[noreturn]] void Relaunch(const Driver::Options& options, const BotLeg& next) const {
        const BotProgress& began = next.dayBegan;
        std::vector<std::string> arguments{"moxhaven-dev",
                                           "bot",
                                           "--data-dir=" + options.dataDir,
                                           "--now=" + game.now,
                                           fmt::format("--seed={}", game.base.seed),
                                           "--lang=" + game.language,
                                           "--size=" + game.size,
                                           fmt::format("--days={}", plan.days),
                                           fmt::format("--sitting={}", next.sitting),
                                           fmt::format("--day-began={},{},{},{}", began.buildings, began.disciples,
                                                       began.levelsPassed, began.teamForce)};
        if (!plan.watchesAds) arguments.emplace_back("--no-ads");
        if (options.removeDataDir) arguments.emplace_back("--remove-data-dir");
        if (game.verbose) arguments.emplace_back("--verbose");
        ReplaceProcess(std::move(arguments));
    }

    GameOptions game;
    BotPlan plan;
    BotLeg leg;
    std::vector<int64_t> dayBegan;
    std::string until;
};

struct ExportSprite {
    void AddTo(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("sprite", "Write one sprite as it was baked");
        command.add_option("NAME", name)->required();
        command.add_option("FILE", file, "The PNG file to write")->required();
        command.callback([this] { Run(); });
    }

    void Run() const {
        const SpritePtr sprite = Sprites::Find(name);
        if (!sprite) throw std::runtime_error("there is no sprite " + name);
        // Cuts the sprite's rectangle out of its texture. A relative file name is taken from the
        // working folder.
        Files::WriteSafely(std::filesystem::absolute(file), sprite->texture->pixels().Crop(sprite->rect).EncodePng());
    }

    std::string name, file;
};

struct Tile {
    void AddTo(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("tile", "Lay screenshots out on one sheet");
        command.add_option("FILE", file, "The JPEG file to write")->required();
        // Takes all the remaining names, so the output comes first: `tile sheet.jpg a b` lays out
        // `a` and `b`.
        command.add_option("SHOT", shots)->required();
        command.callback([this] { Run(); });
    }

    void Run() const {
        constexpr int kQuality = 90;
        std::vector<Bitmap> pictures;
        pictures.reserve(shots.size());
        // Every shot is decoded before the sheet is written, so an exception here leaves an
        // existing output file untouched.
        for (const std::string& shot : shots) pictures.push_back(Bitmap::Decode(Files::Read(shot)));
        Files::WriteSafely(std::filesystem::absolute(file), ContactSheet(pictures).EncodeJpeg(kQuality));
    }

    std::string file;
    std::vector<std::string> shots;
};

struct CheckContent {
    void AddTo(CLI::App& app) {
        CLI::App& command = *app.add_subcommand("lint", "Check the content");
        command.add_option("PROJECT", project, "The folder of the sources")->capture_default_str();
        command.callback([this] { Run(); });
    }

    void Run() const {
        // Kept until the checks are over, because its end takes the scene and the singletons with
        // it.
        const Driver driver;
        const std::vector<std::string> problems = Lint::Run(project);
        for (const std::string& problem : problems) std::cerr << problem << '\n';
        // The problems are already printed one to a line; throwing makes the exit status 1, so a
        // calling script notices.
        if (!problems.empty()) throw std::runtime_error("the content has mistakes");
    }

    std::string project = ".";
};

} // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("The developer's tool: Moxhaven without a window.", "moxhaven-dev");
        app.require_subcommand(1);
        // The callbacks hold pointers to these objects, so each must live in this scope until
        // parsing has finished, not in a temporary.
        Drive drive;
        drive.AddTo(app);
        Show show;
        show.AddTo(app);
        Bench bench;
        bench.AddTo(app);
        Ordeals ordeals;
        ordeals.AddTo(app);
        PlayAsBot bot;
        bot.AddTo(app);
        ExportSprite sprite;
        sprite.AddTo(app);
        Tile tile;
        tile.AddTo(app);
        CheckContent lint;
        lint.AddTo(app);
        // The commands run inside this macro. It handles the parser's own errors and the help by
        // returning the parser's exit code; what a command throws otherwise reaches the catch
        // below.
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "moxhaven-dev: " << error.what() << '\n';
        return 1;
    }
}
