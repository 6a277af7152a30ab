/*
 * Scans the raw text for tokens and replaces each one, in a copy, with what its processor returns.
 */
#include "framework/runtime/text/regex_helper.h"

#include "base/text.h"
#include "framework/runtime/core/log.h"

namespace Brask {

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (!m_KeyProcess.emplace(key, std::move(process)).second) Log::w("Already Register Key Process:" + key);
}

std::string RegexHelper::Key2Value(const std::string& key) const {
    const auto found = m_KeyProcess.find(key);
    // Runs a copy, so a processor may unregister itself while it runs.
    return found == m_KeyProcess.end() ? key : KeyProcess(found->second)();
}

std::string RegexHelper::ProcessString(std::string_view rawValue) const {
    std::string result(rawValue);
    for (size_t start = rawValue.find('<'); start != std::string_view::npos;) {
        const size_t next = rawValue.find('<', start + 1);
        const std::string_view run = rawValue.substr(start, next - start);
        if (const size_t close = run.rfind('>'); close != std::string_view::npos) {
            const std::string token(run.substr(0, close + 1));
            // Replaces every occurrence in the result, including one that an earlier value brought
            // in; the scan itself goes by the raw text.
            result = ReplaceAll(result, token, Key2Value(token));
        }
        start = next;
    }
    return result;
}

} // namespace Brask
