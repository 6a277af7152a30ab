#pragma once

#include "engine/bridge/android.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"
#include "support/scene_test.h"

/// A scene test that leaves no singleton behind.
class FrameworkTest : public SceneTest {
protected:
    ~FrameworkTest() override { ForgetTheProcess(); }

    /// As a restart would: only the files and the preferences stay.
    static void ForgetTheProcess() {
        Scene::Clear();
        Brask::Singletons::ResetAll();
        Brask::Log::SetLevel(Brask::LogLevel::Normal);
        Android::Reset();
    }
};
