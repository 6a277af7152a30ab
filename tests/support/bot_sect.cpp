/*
 * Finds or makes a saved sect by running the bot as a separate process. The folder's name holds
 * the days, the language and the build, so a changed bot or changed content leads to a new one. A
 * file lock lets one test process make it while the others wait, and a marker file tells them that
 * it is complete.
 */
#include "support/bot_sect.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::filesystem::path BotSect(int days, std::string_view language) {
    // The bot is looked up beside the running test program, whatever the working directory.
    const fs::path bot = fs::read_symlink("/proc/self/exe").parent_path() / "moxhaven-dev";
    // The bot plays the content packed beside it, which a change to content alone makes again.
    const auto stamp = [](const fs::path& file) {
        return fmt::format("{}-{}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
    };
    const std::string build = stamp(bot) + "-" + stamp(bot.parent_path() / "content.apk");
    // The closing dash matters for the clean-up below: without it `bot-1` would also match
    // `bot-10`.
    const std::string kind = fmt::format("bot-{}-{}-", days, language);
    const fs::path folder = bot.parent_path().parent_path() / "sect-saves" / (kind + build);
    fs::create_directories(folder);

    // Tests run side by side: the first makes the sect, and the others wait for it.
    const int lock = ::open((folder / "lock").c_str(), O_CREAT | O_RDWR, 0644);
    ::flock(lock, LOCK_EX);
    // The marker is written last, so a run that failed or was killed leaves none, and the next
    // caller clears the half-made data and starts again.
    if (!fs::exists(folder / "made")) {
        for (const fs::path& older : fs::directory_iterator(folder.parent_path())) {
            if (older != folder && older.filename().string().starts_with(kind)) fs::remove_all(older);
        }
        fs::remove_all(folder / "data");
        const std::string command =
            fmt::format("'{}' bot --days {} --lang {} --now 2026-03-02T10:00:00 --data-dir '{}' > '{}' 2>&1",
                        bot.string(), days, language, (folder / "data").string(), (folder / "bot.log").string());
        if (std::system(command.c_str()) != 0) {
            ::close(lock);
            throw std::runtime_error("the bot failed: see " + (folder / "bot.log").string());
        }
        std::ofstream(folder / "made") << command << '\n';
    }
    ::close(lock);
    return folder / "data";
}
