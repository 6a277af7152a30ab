#pragma once

#include "framework/runtime/skills/skill.h"

namespace Brask {

/// Runs skills: admits each past a chain of filters, ticks it, and removes it on request.
class AbstractSkillSystem {
public:
    virtual ~AbstractSkillSystem() = default;

    /// Filters are asked newest first.
    void RegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter);
    void UnRegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter);

    /// False for a skill that is running already or that a filter refuses.
    bool ReleaseSkill(std::shared_ptr<ISkill> skill, ISkillReleaser* releaser);

    /// A removed skill is idle at once; its record is dropped by the next `Update`.
    void RemoveSkill(ISkill* skill);
    void RemoveAllSkill();
    void RemoveSkillByReleaser(const ISkillReleaser* releaser);

    void Update(float time);

    bool isPause = false;

protected:
    static void DoSkillRemove(SkillInfo* info);

    std::vector<std::shared_ptr<SkillInfo>> m_SkillInfoList;

private:
    std::vector<std::shared_ptr<ISkillReleaseFilter>> m_SkillFilterList;
};

} // namespace Brask
