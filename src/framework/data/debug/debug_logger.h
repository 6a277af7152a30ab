#pragma once

#include "base/args.h"
#include "base/console.h"
#include "framework/runtime/core/mono_singleton.h"

#include <deque>
#include <thread>

class Text;

namespace Brask {

/// Copies the main thread's log lines into a file, and those that tell of trouble onto the screen.
class DebugLogger : public TMonoSingleton<DebugLogger> {
public:
    static constexpr int MAX_DUMP_STACK_LINE = 6;

    /// Begins a new "outLog.txt" in `dumpPath`, or in the player's folder when that is empty.
    void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
    void HandleLog(std::string_view logString, std::string_view stackTrace, Console::Severity type);

    /// Adds one line to the screen.
    static void SaveLog(const Args& objs);
    /// Logs the five nearest callers.
    static void DumpStack();
    /// What is on the screen, oldest first.
    static const std::deque<std::string>& lines();

private:
    void OnConsoleLine(Console::Severity type, std::string_view line);
    void EachFrame() override;
    void AfterFrame() override;

    const std::thread::id m_MainThread = std::this_thread::get_id();
    std::string m_Outpath;
    bool m_Dump2Screen = true, m_Dump2File = true;
    Ref<Text> m_Overlay;
};

namespace LogHelper {

/// One information line each.
void LogArray(const std::vector<std::string>& value);

} // namespace LogHelper
} // namespace Brask
