/*
 * Runs actions side by side in a group and one after another in a sequence, both driven by the
 * listener that a node calls when it finishes. A sequence finds the finished node in its chain and
 * starts the one after it; joining wraps the last node in a group.
 */
#include "guide/engine/command_node.h"

namespace Brask {

void CommandGroup::Start() {
    if (m_GuideCommandList.empty()) return FinishCommand();
    // Set before the first member starts, since a member may finish inside Start.
    m_ComplateCommandCount = m_GuideCommandList.size();
    for (const CommandNodePtr& member : std::vector(m_GuideCommandList)) {
        // A joined member still reports to the sequence until this hands it over to the group.
        member->SetCommandNodeEventListener({this, &CommandGroup::OnSubCommandComplate});
        member->Start();
    }
}

void CommandGroup::OnSubCommandComplate() {
    if (--m_ComplateCommandCount == 0) FinishCommand();
}

CommandSequence& CommandSequence::Append(CommandNodePtr command) {
    command->SetCommandNodeEventListener({this, &CommandSequence::StartNext});
    m_Chain.push_back(std::move(command));
    return *this;
}

CommandSequence& CommandSequence::Join(CommandNodePtr command) {
    auto group = m_Chain.empty() ? nullptr : std::dynamic_pointer_cast<CommandGroup>(m_Chain.back());
    if (!group) {
        group = std::make_shared<CommandGroup>();
        if (!m_Chain.empty()) {
            group->Add(m_Chain.back());
            m_Chain.pop_back();
        }
        Append(group);
    }
    group->Add(std::move(command));
    return *this;
}

void CommandSequence::Start() {
    m_Chain.empty() ? FinishCommand() : m_Chain.front()->Start();
}

void CommandSequence::StartNext(CommandNode& done) {
    const auto next = std::ranges::find(m_Chain, &done, [](const CommandNodePtr& node) { return node.get(); }) + 1;
    next == m_Chain.end() ? FinishCommand() : (*next)->Start();
}

} // namespace Brask
