/*
 * Parses the command line and then plays one session from set-up to shutdown. Play first settles
 * process-wide state (echo, signals, random seed, language), then connects the components, mounts
 * the package, opens the data folder and creates the window and speaker. Only after that does it
 * boot the scene and hand control to the host loop. An exception derived from std::exception that
 * escapes any of this ends in main, as a message on standard error and exit status 1.
 */
#include "app/wiring.h"
#include "base/console.h"
#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprites.h"
#include "engine/audio/audio_device.h"
#include "engine/host/application.h"
#include "engine/host/data_folder.h"
#include "engine/host/host.h"
#include "engine/host/window.h"
#include "engine/scene/scene.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>

namespace {

struct Options {
    std::string dataDir, size;
    bool verbose = false;
};

/// Beside the program in a build tree; under share/ once installed.
std::string PackagePath() {
    const std::filesystem::path folder = Application::programFolder();
    const std::filesystem::path beside = folder / "content.apk";
    const std::filesystem::path installed = folder.parent_path() / "share/moxhaven/content.apk";
    // When neither package exists, the path beside the program is returned.
    return !exists(beside) && exists(installed) ? installed : beside;
}

void Play(const Options& options) {
    Console::SetEcho(options.verbose);
    // Writing to a closed pipe or socket now fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    Random::Seed(std::random_device()());
    Application::SetSystemLanguage(LanguageOfEnvironment());
    const Window::Options windowOptions =
        options.size.empty() ? Window::Options{} : Window::Options::OfSize(options.size);

    Wiring::Connect();
    Assets::Mount(PackagePath());
    // Declared before the window and the speaker, so it is destroyed after both.
    const DataFolder folder(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir);
    Window window(windowOptions);
    if (const SpritePtr icon = Sprites::Find("AppIcon")) window.SetIcon(icon->texture->pixels().Crop(icon->rect));
    AudioDevice speaker;

    Wiring::Boot();
    Host::Run(window, [&speaker](bool paused) { speaker.SetPaused(paused); });
    // Clears the scene while the speaker, window and data folder still exist; they are destroyed
    // when this function returns.
    Scene::Clear();
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app("Found a martial-arts sect in the mountains, and watch it grow.", "moxhaven");
        app.set_version_flag("--version", std::string("moxhaven ") + Application::VERSION);
        app.add_option("--data-dir", options.dataDir, "Where the save is kept (default: $XDG_DATA_HOME/moxhaven)")
            ->type_name("DIR");
        app.add_option("--size", options.size, "The window's size (default: what fits the display)")->type_name("WxH");
        app.add_flag("--verbose", options.verbose, "Print the game's log");
        // The macro returns from main by itself on a bad option, and also after --help or
        // --version, so Play does not run then.
        CLI11_PARSE(app, argc, argv);
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "moxhaven: " << error.what() << '\n';
        return 1;
    }
}
