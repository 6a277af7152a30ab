// Actions that take time, put together one after another and side by side.
#pragma once

#include "base/delegate.h"

namespace Brask {

/// An action that calls `FinishCommand` when it is over, which may be inside `Start`.
class CommandNode : public Object {
public:
    using CommandNodeEvent = Delegate<void(CommandNode&)>;

    virtual void Start() = 0;
    virtual void FinishCommand() { m_OnCommandComplate(*this); }
    void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }

private:
    CommandNodeEvent m_OnCommandComplate;
};

using CommandNodePtr = std::shared_ptr<CommandNode>;

/// Starts all of its members, and is over when they all are.
class CommandGroup final : public CommandNode {
public:
    void Add(CommandNodePtr command) { m_GuideCommandList.push_back(std::move(command)); }
    void Start() override;

private:
    void OnSubCommandComplate();

    std::vector<CommandNodePtr> m_GuideCommandList;
    size_t m_ComplateCommandCount = 0;
};

class CommandSequence final : public CommandNode {
public:
    CommandSequence& Append(CommandNodePtr command);
    /// Runs side by side with the last one appended.
    CommandSequence& Join(CommandNodePtr command);
    void Start() override;

private:
    void StartNext(CommandNode& done);

    std::vector<CommandNodePtr> m_Chain;
};

} // namespace Brask
