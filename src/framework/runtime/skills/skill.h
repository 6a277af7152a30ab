#pragma once

// Timed effects, called skills, and the interfaces between them, their casters and the system that runs them.

#include "framework/runtime/pools/object_pool.h"

namespace Brask {

class AbstractSkillSystem;
class ISkill;

enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

/// Whoever casts a skill. It outlives its skills, or has them removed with `RemoveSkillByReleaser`.
class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;
    virtual void OnSkillRelease(ISkill& skill) = 0;
    virtual void OnSkillRemove(ISkill& skill) = 0;
};

class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;
    virtual int filterSort() const = 0;
    virtual bool CheckSkillReleaseAble(ISkill& skill, ISkillReleaser* releaser) = 0;
};

/// The system's pooled record of one running skill, which it keeps alive.
class SkillInfo final : public ICacheAble, public std::enable_shared_from_this<SkillInfo> {
public:
    static std::shared_ptr<SkillInfo> Allocate();
    static void ResetSkillID() { s_NextSkillID = 0; }

    void OnCacheReset() override;
    void Recycle2Cache();

    int skillID() const { return m_SkillID; }
    std::shared_ptr<ISkill> skill;
    SkillState skillState = SkillState::kUnInit;

private:
    static inline int s_NextSkillID = 0;
    int m_SkillID = -1;
};

class ISkill {
public:
    virtual ~ISkill() = default;

    /// Null while the skill is idle.
    virtual SkillInfo* skillInfo() const = 0;
    virtual void SetSkillInfo(SkillInfo* info) = 0;
    virtual AbstractSkillSystem* skillSystem() const = 0;
    virtual ISkillReleaser* skillReleaser() const = 0;

    virtual void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

class AbstractSkill : public ISkill {
public:
    SkillInfo* skillInfo() const override { return m_SkillInfo; }
    void SetSkillInfo(SkillInfo* info) override { m_SkillInfo = info; }
    AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
    ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }
    /// Seconds since the release.
    float runTime() const { return m_RunTime; }

    void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;
    void StopSelf();

protected:
    virtual void OnSkillUpdate(float /*deltaTime*/) {}
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

private:
    float m_RunTime = 0;
    SkillInfo* m_SkillInfo = nullptr;
    AbstractSkillSystem* m_SkillSystem = nullptr;
    ISkillReleaser* m_SkillReleaser = nullptr;
};

} // namespace Brask
