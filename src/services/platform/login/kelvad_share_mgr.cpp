/*
 * Sends shares and sign-ins to a static Java helper class and raises the outcomes as this
 * manager's own events. Two adapters act as the Java callbacks; their events are relayed on the
 * main thread to the members of the same name. Results reach the relays only after `Init` has
 * handed both adapters to the helper.
 */
#include "services/platform/login/kelvad_share_mgr.h"

#include "base/files.h"
#include "engine/bridge/android.h"
#include "engine/host/application.h"
#include "engine/render/texture.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/bridges/main_thread.h"

namespace Brask {
namespace {

// Finds the Java constant by the spelling of the C++ enumerator: `LoginType::Vistor` reads the
// field "Vistor". Renaming an enumerator therefore breaks the lookup.
AndroidObject ConstantOf(const char* enumClass, auto member) {
    return IsEnumMember(member) ? Android::Class(enumClass).Get<AndroidObject>(EnumName(member)) : AndroidObject();
}

} // namespace

AndroidObject KelvadShareMgr::Helper() {
    return Android::Class(KelvadShareDefine::OrrinHelperClaseeName);
}

void KelvadShareMgr::OnSingletonInit() {
    // Each pointer to member names the same event in the adapter and in this manager, so one loop
    // links all three pairs.
    for (const auto event : {&ShareEvents::OnShareSuccess, &ShareEvents::OnShareCancle, &ShareEvents::OnShareFailed}) {
        ListenOnMainThread(m_AndroidShare.*event, {this, [this, event] { (this->*event)(this, {}); }});
    }
    for (const auto event :
         {&SocialLoginEvents::OnLoginSuccess, &SocialLoginEvents::OnLoginCancle, &SocialLoginEvents::OnLoginFailed}) {
        ListenOnMainThread(m_AndroidLogin.*event, {this, [this, event](Text text) { (this->*event)(text); }});
    }
}

void KelvadShareMgr::Init() {
    // The helper gets the current activity before the callbacks are registered.
    Helper().Call("init", Android::CurrentActivity());
    Helper().Call("setLoginCallback", m_AndroidLogin.proxy);
    Helper().Call("registerShareCallback", m_AndroidShare.proxy);
}

AndroidObject KelvadShareMgr::GetShareType(ShareType type) {
    return ConstantOf(KelvadShareDefine::OrrinShareTypeEnum, type);
}

AndroidObject KelvadShareMgr::GetLoginType(LoginType type) {
    return ConstantOf(KelvadShareDefine::OrrinLoginTypeEnum, type);
}

int KelvadShareMgr::GetResIdFromName(Text name) {
    return Helper().Call<int>("getDefaultIconRes", name);
}

void KelvadShareMgr::Login(LoginType type) {
    Helper().Call("login", GetLoginType(type));
    DataAnalysisMgr::S().CustomEventLifeCircleSingle("evt_wx_click_to_bind");
}

void KelvadShareUtils::SharePicByWXSession(const Texture& pic, bool needCachePic, const Action& onCached) {
    const std::string path = Application::persistentDataPath() + "/shareimg.png";
    // An existing file is reused, even from an earlier run. If picture A was cached and B is
    // passed with `needCachePic` false, A is shared.
    if (needCachePic || !std::filesystem::exists(path)) {
        // Written before the share call, because the SDK receives only the path.
        Files::WriteSafely(path, pic.pixels().EncodePng());
        onCached();
    }
    KelvadShareMgr::S().ShareImageByPath(ShareType::WeChat, SharePlace::Session, path);
}

} // namespace Brask
