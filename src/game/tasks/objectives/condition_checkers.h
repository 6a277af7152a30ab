// The conditions of story objectives. A table names one by what precedes "Checker".
#pragma once

#include "base/args.h"
#include "base/format.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class IConditionChecker {
public:
    virtual ~IConditionChecker() = default;

    /// Throws when the target is of the wrong kind.
    virtual void Init(int id, const Arg& targetValue) = 0;
    virtual bool IsFinished() const = 0;
    virtual std::string GetTargetValue() const = 0;
    virtual std::string GetCurrentValue() const { return {}; }
    /// From 0 to 1; 0 when either value is no number.
    virtual float GetProgressPercent() const;
};

template <class T>
class ConditionCheckerBase : public IConditionChecker {
public:
    void Init(int id, const Arg& targetValue) override {
        m_TaskId = id;
        m_TargetValue = targetValue.As<T>();
    }
    bool IsFinished() const override { return false; }
    std::string GetTargetValue() const override { return Concat(m_TargetValue); }

protected:
    int m_TaskId = 0;
    T m_TargetValue{};
};

class DefaultConditionChecker : public ConditionCheckerBase<int> {
public:
    bool IsFinished() const override { return true; }
};

/// Met once something else has marked the task's saved record as unclaimed.
class ManualFinishChecker : public ConditionCheckerBase<std::string> {
public:
    bool IsFinished() const override;
};

/// Met when the sect has as many disciples as the target.
class StudentAmountChecker : public ConditionCheckerBase<int> {
public:
    bool IsFinished() const override;
};

// These have no rule of their own: whatever its name, each counts disciples.
class StudentLevelChecker : public StudentAmountChecker {};
class StudentQualityChecker : public StudentAmountChecker {};
class TaskCountChecker : public StudentAmountChecker {};
class KongfuCountChecker : public StudentAmountChecker {};
class KongfuQualityChecker : public StudentAmountChecker {};
class BuildCountChecker : public StudentAmountChecker {};
class BuildLevelChecker : public StudentAmountChecker {};
class ChallengeChecker : public StudentAmountChecker {};
class ArmorCountChecker : public StudentAmountChecker {};
class ArmorQualityChecker : public StudentAmountChecker {};
class ArmsCountChecker : public StudentAmountChecker {};
class ArmsQualityChecker : public StudentAmountChecker {};

void RegisterConditionCheckers();

} // namespace Moxhaven::Game
