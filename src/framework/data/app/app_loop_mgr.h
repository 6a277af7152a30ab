// A call in every frame, for code that is not a component.
#pragma once

#include "framework/runtime/core/mono_singleton.h"
#include "framework/runtime/core/runner.h"

namespace Brask {

class AppLoopMgr : public TMonoSingleton<AppLoopMgr> {
public:
    /// An exception is logged, and skips the rest of the list for that frame.
    Signal<> onUpdate;

private:
    void EachFrame() override {
        ERunner::Run([this] { onUpdate(); });
    }
};

} // namespace Brask
