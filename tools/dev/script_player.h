#pragma once

#include "dev/commands.h"

/// Runs a script's lines through a driver.
class ScriptPlayer {
public:
    ScriptPlayer(Driver& driver, Script script) : m_Driver(driver), m_Script(std::move(script)) {}

    /// A line for each command.
    static std::string Help();

    /// Plays to the end or to `quit`. A failed line throws, naming itself.
    void Play();
    /// Plays these lines next. Meant for tests.
    void Play(std::string_view lines);

    /// Starts the game afresh with these options and the rest of the script. Without it, `restart` fails.
    Delegate<void(const Driver::Options&, const Script&)> restart;

private:
    void Run(const ScriptLine& line);
    void Restart(double secondsAway);
    /// Whether the game has quit of itself, by this line or before it.
    bool NoteQuit(const ScriptLine& line);
    /// Why the game quit, and in which line when that was an earlier one.
    std::string QuitReport(const ScriptLine& line) const;

    Driver& m_Driver;
    Script m_Script;
    /// The line in which the game quit of itself.
    std::string m_QuitAt;
};
