// What the cells of the guide tables name: triggers, commands, and parameters that are worked out at run time.
// Their parameters are texts, or objects of the row's common list.
#pragma once

#include "base/args.h"
#include "engine/scene/node.h"

namespace Brask {

class GuideStep;

class IRuntimeParam : public Object {
public:
    virtual void SetParam(const Args& /*param*/) {}
};

/// Finds a node of the UI; null while it is not there.
class IUINodeFinder {
public:
    virtual Ref<Node> FindNode() = 0;

protected:
    ~IUINodeFinder() = default;
};

/// The finder among the parameters, or null. The row that it came from keeps it alive.
Ref<IUINodeFinder> FinderAt(const Args& param, int index);
/// The text among the parameters; empty when it is missing or something else.
std::string TextAt(const Args& param, int index);

/// Watches for a condition on behalf of a guide or a step.
class ITrigger : public IRuntimeParam {
public:
    /// May be asked of a trigger that was never started.
    virtual bool isReady() = 0;
    /// `listener` is called whenever readiness may have changed, also from inside this call.
    virtual void Start(Action listener) = 0;
    /// The listener is not called afterwards.
    virtual void Stop() = 0;
};

/// Something that an active step does. The first command to call `FinishStep` ends the step, and all are then undone.
class AbstractGuideCommand : public IRuntimeParam {
public:
    void Start();
    /// `forceClean` says that the step is being reset, not finished.
    void Finish(bool forceClean);
    /// Every command of the step has finished by the time this returns.
    void FinishStep();

    Ref<GuideStep> guideStep;

protected:
    virtual void OnStart() {}
    virtual void OnFinish(bool /*forceClean*/) {}

private:
    bool m_IsRunning = false;
};

} // namespace Brask
