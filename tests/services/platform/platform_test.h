#pragma once

#include "base/json/json.h"
#include "base/text.h"
#include "device/device.h"
#include "device/platform/platform_sdks.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_mgr.h"
#include "support/panel_test.h"

#include <gmock/gmock.h>

#include <thread>

/// The platform services on the stand-ins and the shipped configuration, without the game.
class PlatformTest : public PanelTest {
protected:
    PlatformTest() {
        Device::Install();
        Application::SetUrlOpener([this](const std::string& url) { m_OpenedUrls.push_back(url); });
    }
    ~PlatformTest() override { Application::SetUrlOpener(nullptr); }

    /// As for a player who agreed in an earlier run.
    static void StartSdks() {
        Preferences::SetInt("IAgreeWithPrivacyPolicy", 0);
        Brask::SDKMgr::S().Init();
        Brask::SDKMgr::S().CheckPrivacy([] {});
    }

    static void RestartAt(DateTime now) {
        ForgetTheProcess();
        WallClock::UseVirtual(now);
        Device::Install();
    }

    /// The calls across the bridge since this was last asked that contain `part`, without their packages.
    std::vector<std::string> TakeCalls(std::string_view part = "") {
        std::vector<std::string> found;
        for (std::string call : std::exchange(m_Bridge.calls, {})) {
            if (call.starts_with("java.") || !Contains(call, part)) continue;
            call =
                ReplaceAll(ReplaceAll(call, "<android.app.Activity>", "activity"), "<android.app.Application>", "app");
            found.push_back(call.substr(call.rfind('.', call.find('(')) + 1));
        }
        return found;
    }

    /// Runs frames while other threads work.
    bool RunUntilLogged(std::string_view text) {
        for (int i = 0; i < 3000 && !WasLogged(text); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames();
        }
        return WasLogged(text);
    }

    AndroidCallLog m_Bridge;
    std::vector<std::string> m_OpenedUrls;
};
