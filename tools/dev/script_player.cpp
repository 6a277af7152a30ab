/*
 * Plays script lines one by one: Run takes the first word as the command and lets its handler read
 * the rest, and Play puts the line's file and number before any error. Include and the restarts
 * are handled here because they need the script as well as the driver. NoteQuit keeps the first
 * line at which the game was found to have quit, so that a later failure can name it.
 */
#include "dev/script_player.h"

#include "base/text.h"
#include "base/wall_clock.h"

#include <fmt/core.h>

#include <filesystem>
#include <iostream>

namespace {

const std::vector<Command>& AllCommands() {
    // Built once and shared. Run compares iterators from separate calls, which is valid only
    // within the same vector.
    static const std::vector<Command> all = [] {
        std::vector<Command> commands = PlayerCommands();
        std::ranges::copy(GameCommands(), std::back_inserter(commands));
        return commands;
    }();
    return all;
}

std::string HelpLine(const std::string& usage, std::string_view help) {
    return fmt::format("  {:28}{}\n", usage, help);
}

} // namespace

std::string ScriptPlayer::Help() {
    std::string help = "Commands, one a line (# begins a comment):\n";
    for (const Command& command : AllCommands()) help += HelpLine(command.name + " " + command.arguments, command.help);
    return help + HelpLine("include FILE", "play another script, named from this one's folder") +
           HelpLine("restart [SECONDS]", "quit, and start again on the same data after that long") +
           HelpLine("kill-restart [SECONDS]", "the same with no quit events");
}

void ScriptPlayer::Play() {
    while (const std::optional<ScriptLine> line = m_Script.Next()) {
        try {
            Run(*line);
        } catch (const std::exception& error) {
            throw std::runtime_error(line->ToString() + ": " + error.what());
        }
        std::cout.flush();
    }
}

void ScriptPlayer::Play(std::string_view lines) {
    int number = 0;
    for (const std::string& text : Split(lines, '\n')) m_Script.lines.push_back({"script", ++number, text});
    Play();
}

void ScriptPlayer::Run(const ScriptLine& line) {
    CommandWords words(line.text);
    const std::string name = words.Next();
    // Inside scripts/a.txt, "include b.txt" means scripts/b.txt. Lines from standard input have no
    // folder, so the working directory serves.
    if (name == "include") return m_Script.Include(std::filesystem::path(line.file).parent_path() / words.Rest());
    if (name == "restart") m_Driver.Quit();
    if (name == "restart" || name == "kill-restart") return Restart(words.NextNumberOr(0));

    const auto command = std::ranges::find(AllCommands(), name, &Command::name);
    if (command == AllCommands().end()) throw std::runtime_error("there is no such command");
    // Once the game has gone only quit is let through, so a script may still end with it.
    if (m_Driver.hasQuit() && name != "quit") throw std::runtime_error(QuitReport(line));
    try {
        command->run(m_Driver, words);
    } catch (const std::exception&) {
        // What could not be done once the game had gone is not the fault to report.
        if (!NoteQuit(line)) throw;
        throw std::runtime_error(QuitReport(line));
    }
    // A command can succeed and yet end the game, so this is noted after a success too.
    NoteQuit(line);
    // Only the handler knows how many words it takes, so leftovers show after the command has
    // already acted.
    if (!words.empty()) throw std::runtime_error("expected only: " + name + " " + command->arguments);
    // An empty script also has inputLines at -1, so Play ends without reading standard input.
    if (name == "quit") m_Script = {};
}

bool ScriptPlayer::NoteQuit(const ScriptLine& line) {
    if (!m_Driver.hasQuit() || m_Driver.quitCause().empty()) return false;
    if (m_QuitAt.empty()) m_QuitAt = line.ToString();
    return true;
}

std::string ScriptPlayer::QuitReport(const ScriptLine& line) const {
    if (m_Driver.quitCause().empty()) return "the game has quit";
    const bool before = !m_QuitAt.empty() && m_QuitAt != line.ToString();
    return "the game quit" + (before ? " at " + m_QuitAt : "") + ": " + m_Driver.quitCause();
}

void ScriptPlayer::Restart(double secondsAway) {
    if (!restart) throw std::runtime_error("only moxhaven-dev can restart the game");
    Driver::Options options = m_Driver.options();
    options.now = WallClock::Now().AddSeconds(secondsAway + 1); // Starting takes a moment, and --now has whole seconds.
    ++options.seed;
    // The restart line has already left the queue, so the new game goes on with the line after it.
    restart(options, m_Script);
}
