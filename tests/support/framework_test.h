#pragma once

#include "engine/bridge/android.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"
#include "support/scene_test.h"
#include "support/temporary_folder.h"

/// A scene test with an empty data folder and no preferences, which leaves no singleton behind.
class FrameworkTest : public SceneTest {
protected:
    FrameworkTest() {
        Application::SetPersistentDataPath(m_DataFolder.path());
        Preferences::Open("");
    }
    ~FrameworkTest() override { ForgetTheProcess(); }

    /// As a restart would: only the files and the preferences stay.
    static void ForgetTheProcess() {
        Scene::Clear();
        Brask::Singletons::ResetAll();
        Brask::Log::SetLevel(Brask::LogLevel::Normal);
        Android::Reset();
    }

    TemporaryFolder m_DataFolder;
};
