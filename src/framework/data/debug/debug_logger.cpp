#include "framework/data/debug/debug_logger.h"

#include "base/call_stack.h"
#include "base/text.h"
#include "engine/host/application.h"
#include "framework/data/debug/debug_overlay.h"
#include "framework/runtime/core/log.h"

#include <filesystem>
#include <fstream>

namespace Brask {
namespace {

constexpr size_t MAX_LINES = 21;

/// Outlives the logger's component.
struct Captured : TSingleton<Captured> {
    std::deque<std::string> m_Lines, m_WriteTxt;
};

/// Up to `count` of the callers, leaving out the logging's own functions.
std::string DescribeCallers(int count) {
    std::string text;
    for (const StackFrame& frame : CallStack()) {
        const bool isLogging = std::ranges::any_of(
            std::array{"DescribeCallers", "DebugLogger::", "Console::", "Log::", "Delegate<", "Signal<"},
            [&](const char* part) { return Contains(frame.function, part); });
        if (text.empty() && isLogging) continue;
        if (count-- == 0) break;
        text += Format("{0}: {1}() :[{2}]", frame.file, frame.function, frame.line) + "\n";
    }
    return text;
}

} // namespace

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
    Log::i("Init[DebugLogger]");
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    m_Outpath = (dumpPath.empty() ? Application::persistentDataPath() : dumpPath) + "/outLog.txt";
    Log::i("日志记录文件：" + m_Outpath);
    if (dump2File) std::filesystem::remove(m_Outpath);

    const Console::Listener listener(this, &DebugLogger::OnConsoleLine);
    Console::RemoveListener(listener);
    if (dump2File || dump2Screen) Console::AddListener(listener);
}

void DebugLogger::OnConsoleLine(Console::Severity type, std::string_view line) {
    if (std::this_thread::get_id() != m_MainThread) return;
    HandleLog(line, type == Console::Severity::Info ? "" : Trim(DescribeCallers(1)), type);
}

void DebugLogger::HandleLog(std::string_view logString, std::string_view stackTrace, Console::Severity type) {
    if (m_Dump2File) Captured::S().m_WriteTxt.emplace_back(logString);
    if (type == Console::Severity::Info) return;
    SaveLog({logString});
    SaveLog({stackTrace});
}

void DebugLogger::SaveLog(const Args& objs) {
    std::vector<std::string> texts;
    for (const Arg& value : objs) texts.push_back(value.ToString());
    std::deque<std::string>& lines = Captured::S().m_Lines;
    if (lines.size() == MAX_LINES) lines.pop_front();
    lines.push_back(Join(texts, ", "));
}

void DebugLogger::DumpStack() {
    const std::string callers = DescribeCallers(MAX_DUMP_STACK_LINE - 1);
    if (callers.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(callers);
    Log::w("**********  END STACK **********");
}

const std::deque<std::string>& DebugLogger::lines() {
    return Captured::S().m_Lines;
}

void DebugLogger::EachFrame() {
    std::deque<std::string>& queue = Captured::S().m_WriteTxt;
    if (!m_Dump2File || queue.empty()) return;
    for (std::ofstream file(m_Outpath, std::ios::app); !queue.empty(); queue.pop_front()) {
        if (!(file << queue.front() << std::endl)) throw std::runtime_error("Cannot write " + m_Outpath);
    }
}

void DebugLogger::AfterFrame() {
    if (!m_Dump2Screen || lines().empty()) return;
    if (!m_Overlay) m_Overlay = CreateDebugOverlay(node(), {0, 1}, Color{1, 0, 0, 1});
    m_Overlay->SetText(Join(std::vector(lines().begin(), lines().end()), "\n"));
}

void LogHelper::LogArray(const std::vector<std::string>& value) {
    for (const std::string& line : value) Log::i(line);
}

} // namespace Brask
