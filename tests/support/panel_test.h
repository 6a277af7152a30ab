/*
 * Stands up what panels need without starting the game: the wiring, the resource manager and the
 * table rows of three framework panels. A test adds its own panels with AddPanel, which ties a
 * table row to a resource creator through one shared path, so that opening the panel builds the
 * XML that the test wrote. Tap then drives them through the input queue and the scene's frames.
 */
#pragma once

#include "app/wiring.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/templates/template.h"
#include "engine/ui/ui_rect.h"
#include "framework/data/resources/res_factory.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "support/framework_test.h"
#include "support/temporary_folder.h"

/// A test of panels without the game: the real package and UI root, the framework's panels, and any that the test
/// writes itself.
class PanelTest : public FrameworkTest {
protected:
    PanelTest() {
        using namespace Brask;
        Application::SetPersistentDataPath(m_Folder.path());
        Wiring::Connect();
        ResMgr::S().InitResMgr();
        UIDataTable::SetABMode(true);
        for (const EngineUI id : {EngineUI::MaskPanel, EngineUI::FloatMessagePanel, EngineUI::MsgBoxPanel}) {
            UIDataTable::AddPanelData(id, {}, EnumName(id), true, 1);
        }
    }

    static void AddPanel(Brask::EnumKey id, const std::string& name, const std::string& xml, int cacheCount = 0) {
        using namespace Brask;
        // With the bare placeholder as prefix, the panel's path stays "Written/" plus its name,
        // the very key that RegisterResCreate gets below.
        PanelData::PREFIX_PATH = "{0}";
        // This setting is static: the constructor added its panels with the mode on, and it stays
        // off after this call.
        UIDataTable::SetABMode(false);
        UIDataTable::AddPanelData(id, {}, "Written/" + name, true, cacheCount);
        const auto blueprint = std::make_shared<Template>(xml, name, name);
        ResFactory::RegisterResCreate("Written/" + name, [blueprint](const std::string& resName) {
            return WrittenRes::Make(resName, blueprint);
        });
    }

    /// A real press and release on the node whose path ends so.
    static void Tap(std::string_view path) {
        // The pointer must be over the node before the press. Press and release then get an input
        // frame and a scene frame each, and the last BeginFrame leaves the release behind.
        Input::Post(Input::PointerMoved{Scene::Find(path)->GetComponent<UiRect>()->screenRect().center()});
        for (const bool held : {true, false}) {
            Input::Post(Input::PointerButton{held});
            Input::BeginFrame();
            RunFrames();
        }
        Input::BeginFrame();
    }

private:
    struct WrittenRes : Brask::AbstractRes {
        static Brask::ResPtr Make(const std::string& name, const Asset& written) {
            const auto res = FromPool<WrittenRes>(name);
            res->m_Asset = written;
            return res;
        }
        // Make has already set the asset, so there is nothing to read.
        bool LoadSync() override {
            SetResState(Brask::eResState::kReady);
            return true;
        }
        void Recycle2Cache() override {}
        void OnReleaseRes() override {}
    };

    TemporaryFolder m_Folder;
};
