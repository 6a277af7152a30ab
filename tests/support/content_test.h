/*
 * Lets a test write a few content files, pack them with the real packer and mount the result in
 * place of the shipped package. Files go in with `Put` first, since `PackAndMount` takes the
 * folder as it stands; a later `Put` needs another call.
 */
#pragma once

#include "base/files.h"
#include "engine/assets/assets.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/data/resources/res_mgr.h"
#include "pack/build.h"
#include "support/framework_test.h"
#include "support/temporary_folder.h"

/// A framework test with a small content folder of its own, which goes through the real packer.
class ContentTest : public FrameworkTest {
protected:
    ContentTest() {
        Application::SetPersistentDataPath(m_Folder.path() / "player");
        Preferences::DeleteAll();
        // Gives every package a project configuration, even if the test adds nothing.
        Put("resources/Config/ProjectConfig.asset", "<ProjectPathConfig/>");
    }
    // The mount outlives the fixture, so the shipped content is put back for the next test.
    ~ContentTest() override { Assets::Mount(Application::programFolder() + "/content.apk"); }

    void Put(const std::string& path, const std::string& text) { Files::WriteSafely(contentFolder() / path, text); }
    std::filesystem::path contentFolder() const { return m_Folder.path() / "content"; }
    std::filesystem::path packageFile() const { return m_Folder.path() / "test.apk"; }
    std::filesystem::path cacheFolder() const { return m_Folder.path() / "cache"; }

    void PackAndMount() {
        Pack::BuildPackage(contentFolder(), packageFile(), Pack::BakeCache(cacheFolder()));
        Assets::Mount(packageFile());
        // Comes after the mount, so that the manager starts from the new package.
        Brask::ResMgr::S().InitResMgr();
    }

    TemporaryFolder m_Folder;
};
