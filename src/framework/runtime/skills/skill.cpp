/*
 * Takes a skill through release, ticks and removal, and hands out the pooled, numbered records of
 * running skills. System and releaser are set before the release hooks run and cleared after the
 * removal hooks, so both can use them.
 */
#include "framework/runtime/skills/skill.h"

#include "framework/runtime/skills/abstract_skill_system.h"

namespace Brask {

std::shared_ptr<SkillInfo> SkillInfo::Allocate() {
    auto info = ObjectPool<SkillInfo>::S().Allocate();
    // Counts before use: the first ID after a reset is 1.
    info->m_SkillID = ++s_NextSkillID;
    return info;
}

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    skillState = SkillState::kUnInit;
}

void SkillInfo::Recycle2Cache() {
    ObjectPool<SkillInfo>::S().Recycle(shared_from_this());
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) {
    m_RunTime = 0;
    m_SkillSystem = &system;
    m_SkillReleaser = releaser;
    OnSkillRelease();
    if (releaser) releaser->OnSkillRelease(*this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRemove(*this);
    m_SkillReleaser = nullptr;
    m_SkillInfo = nullptr;
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

void AbstractSkill::StopSelf() {
    // An idle skill has no system, so this does nothing.
    if (m_SkillSystem) m_SkillSystem->RemoveSkill(this);
}

} // namespace Brask
