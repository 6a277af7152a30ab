#pragma once

#include "base/delegate.h"

#include <map>
#include <string>

namespace Brask {

/// Expands tokens such as "<gold>" in a text, each by asking the processor registered for it.
class RegexHelper {
public:
    using KeyProcess = Delegate<std::string()>;

    /// A key is the whole token, brackets included. The first processor of a key stays.
    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key) { m_KeyProcess.erase(key); }
    void RemoveAllKeyProcess() { m_KeyProcess.clear(); }

    /// The key itself when it has no processor.
    std::string Key2Value(const std::string& key) const;
    /// A token runs from "<" to the last ">" before the next "<".
    std::string ProcessString(std::string_view rawValue) const;

private:
    std::map<std::string, KeyProcess> m_KeyProcess;
};

} // namespace Brask
