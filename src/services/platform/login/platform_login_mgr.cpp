/*
 * Takes the player from start-up to the stored callback. InitPlatformLogin keeps the callback and
 * calls Show, which puts up a splash when it can and then hands over to LoadLoginPanel. That
 * either ends the step itself or leaves it to the login panel, whose callBackAction leads back to
 * m_LoginShowedCB. Without splash and login panel the callback runs inside InitPlatformLogin, so
 * it must be stored before Show.
 */
#include "services/platform/login/platform_login_mgr.h"

#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "engine/ui/widgets.h"
#include "framework/data/files/file_mgr.h"
#include "framework/runtime/timing/call_with_delay.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/login/kelvad_game_sdk_adapter.h"
#include "services/platform/startup/distribution_channel.h"
#include "services/platform/startup/sdk_mgr.h"

namespace Brask {
namespace {

constexpr const char* LOGO_FILE = "platform_logo.png";
constexpr std::string_view CHANNELS_WITHOUT_LOGIN[] = {"taptap",   "toutiao", "bytedance", "xiaomi",
                                                       "kuaishou", "uc",      "wifi"};

} // namespace

void PlatformLoginMgr::WhenCreated() {
    m_TrsUIPanelRoot = UIMgr::S().uiRoot()->panelRoot();
}

void PlatformLoginMgr::InitPlatformLogin(Action callback) {
    DataAnalysisMgr::S().CustomEventDailySingle("InitPlatform", "start", true);
    KelvadGameSdkAdapter::S().Init(false);
    m_LoginShowedCB = std::move(callback);
    Show();
    DataAnalysisMgr::S().CustomEventDailySingle("InitPlatform", "end", true);
}

void PlatformLoginMgr::Show() {
    const auto splash = Assets::BuiltIn("UI/Panels/ChsPanel/PlatformPanel").As<Template>();
    // A missing template or logo file skips the delay as well as the splash.
    if (!splash || !FileMgr::S().FileExists(LOGO_FILE)) return LoadLoginPanel();

    // The capture runs Instantiate here and now, so the splash is visible during the delay; only
    // the body waits.
    const auto moveOn = [this, panel = splash->Instantiate(m_TrsUIPanelRoot)] {
        if (panel) panel->Destroy();
        LoadLoginPanel();
    };
    CustomExtensions::CallWithDelay(*this, moveOn, 1);
}

void PlatformLoginMgr::LoadLoginPanel() {
    const auto login = Assets::BuiltIn("UI/Panels/ChsPanel/LoginPanel").As<Template>();
    // The match is exact: "taptap" counts 1, which is true, and ends the step without a panel.
    if (!login || std::ranges::count(CHANNELS_WITHOUT_LOGIN, DistributionChannel())) {
        LetBackKeyQuit();
        return m_LoginShowedCB();
    }
    login->Instantiate(m_TrsUIPanelRoot)->GetComponent<BaseLoginPanel>()->callBackAction = {
        this, [this] { m_LoginShowedCB(); }};
}

void BaseLoginPanel::OnPanelInit() {
    m_LoginBtn->onClick.Add({this, [this] { KelvadGameSdkAdapter::S().Login({this, &BaseLoginPanel::OnLogin}); }});
}

void BaseLoginPanel::OnLogin(bool success) {
    // After a failed login the panel stays, so the player can press the button again.
    if (!success || !callBackAction) return;
    callBackAction();
    node().Destroy();
}

void BasePlatformPanel::OnPanelInit() {
    if (const FileMgr::Bytes logo = FileMgr::S().ReadSync(LOGO_FILE))
        bg->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(Bitmap::Decode(*logo))));
}

} // namespace Brask
