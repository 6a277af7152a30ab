/*
 * Runs skills from release to removal, each tied to a SkillInfo entry while it is active. A
 * release must pass the registered filters before an entry is made. Removal has two steps:
 * DoSkillRemove detaches the skill at once, and a later Update erases the entry and recycles it.
 * While paused, Update does neither updates nor erasing.
 */
#include "framework/runtime/skills/abstract_skill_system.h"

#include "framework/runtime/core/log.h"

namespace Brask {

void AbstractSkillSystem::RegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter) {
    if (std::ranges::count(m_SkillFilterList, filter) == 0) m_SkillFilterList.push_back(filter);
}

void AbstractSkillSystem::UnRegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter) {
    // Compares with a copy, because `filter` may refer to an element of this very list, which the
    // erasing overwrites.
    std::erase(m_SkillFilterList, std::shared_ptr(filter));
}

bool AbstractSkillSystem::ReleaseSkill(std::shared_ptr<ISkill> skill, ISkillReleaser* releaser) {
    if (!skill) return false;
    // DoSkillRemove clears this link, so a skill can be released again after its removal.
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    const auto filters = m_SkillFilterList; // a filter may unregister itself
    // The newest filter is asked first and the first refusal ends the search, before anything has
    // been changed.
    if (!std::all_of(filters.rbegin(), filters.rend(),
                     [&](const auto& filter) { return filter->CheckSkillReleaseAble(*skill, releaser); }))
        return false;

    SkillInfo& info = *m_SkillInfoList.emplace_back(SkillInfo::Allocate());
    info.skill = skill;
    // Linked before the release hook, so that a skill which removes itself there already has its
    // entry.
    skill->SetSkillInfo(&info);
    skill->DoSkillRelease(*this, releaser);
    return true;
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    if (skill) DoSkillRemove(skill->skillInfo());
}

void AbstractSkillSystem::DoSkillRemove(SkillInfo* info) {
    if (!info) return;
    info->skillState = SkillState::kRemove;
    // Taken out first, so that a skill which stops itself from its removal hook is not removed again.
    if (const std::shared_ptr<ISkill> skill = std::move(info->skill)) {
        skill->DoSkillRemove();
        // Cleared after the hook, which can still reach the entry.
        skill->SetSkillInfo(nullptr);
    }
}

void AbstractSkillSystem::RemoveAllSkill() {
    // No entry is erased here, so the indexes stay valid.
    for (size_t i = m_SkillInfoList.size(); i-- > 0;) DoSkillRemove(m_SkillInfoList.at(i).get());
}

void AbstractSkillSystem::RemoveSkillByReleaser(const ISkillReleaser* releaser) {
    for (size_t i = m_SkillInfoList.size(); releaser && i-- > 0;) {
        SkillInfo& info = *m_SkillInfoList.at(i);
        if (info.skill && info.skill->skillReleaser() == releaser) DoSkillRemove(&info);
    }
}

void AbstractSkillSystem::Update(float time) {
    if (isPause) return;
    // Going backwards, an erased entry does not shift those still to come, and a skill released
    // during this pass waits for the next one.
    for (size_t i = m_SkillInfoList.size(); i-- > 0;) {
        // This shared copy keeps the entry alive between its erasing and its recycling.
        const std::shared_ptr<SkillInfo> info = m_SkillInfoList.at(i);
        if (const std::shared_ptr<ISkill> skill = info->skill; skill && info->skillState != SkillState::kRemove) {
            skill->DoSkillUpdate(time);
        } else {
            // Runs the removal hook if the entry was only marked kRemove; an entry already
            // detached has no skill left to notify.
            DoSkillRemove(info.get());
            std::erase(m_SkillInfoList, info);
            info->Recycle2Cache();
        }
    }
}

} // namespace Brask
