/*
 * Connects the Java privacy dialog with the game. `Init` builds a listener and gives it to the
 * helper, which in turn supplies the object that shows the dialog and the agreements. An agreement
 * is stored in the preferences, so later runs skip the dialog.
 */
#include "services/platform/startup/privacy_mgr.h"

#include "engine/bridge/android.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/bridges/main_thread.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {
namespace {

using namespace PrivacyDefine;

/// The listener that the dialog answers.
AndroidObject PrivacyAndroidAdapter(const std::string& packageName, const Action& onAgree, const Action& onDisagree) {
    // The answer is stored before the caller's action runs, so a `ShowPrivacy` made from that
    // action already finds it.
    const Action agree = [onAgree] {
        DataAnalysisMgr::S().CustomEvent(EVENT_PRIVCY_AGREE);
        Preferences::SetInt(SAVE_KEY, 1);
        onAgree();
    };
    // Nothing is stored for a refusal, so the dialog can appear again.
    const Action disagree = [onDisagree] {
        DataAnalysisMgr::S().CustomEvent(EVENT_PRIVCY_DISAGREE);
        onDisagree();
    };
    return AndroidObject::Implement(packageName + CLASS_LISTENER)
        .On("onAgree", ForMainThread(agree))
        .On("onDisagree", ForMainThread(disagree));
}

// A failure to create the helper is not fatal: the empty object makes `ShowPrivacy` report
// acceptance without a dialog.
AndroidObject NewHelperIfAny() {
    try {
        return Android::New(std::string(Application::IDENTIFIER) + ".PrivacyHelper");
    } catch (const AndroidError& error) {
        Log::w(error.what());
        return {};
    }
}

} // namespace

void PrivacyMgr::Init(const Action& onAgree, const Action& onDisagree) {
    Init(onAgree, onDisagree, SDKConfig::S().bundleIDAndroid);
}

void PrivacyMgr::Init(const Action& onAgree, const Action& onDisagree, const std::string& packageName) {
    m_Adapter = PrivacyAndroidAdapter(packageName, onAgree, onDisagree);
    // The helper is kept when `Init` runs again; only its listener and the privacy object are
    // renewed.
    if (!m_Helper) m_Helper = NewHelperIfAny();
    if (!m_Helper) return;
    m_Helper.Call(METHOD_SET_LISTENER, m_Adapter);
    m_Privacy = m_Helper.Call<AndroidObject>(METHOD_GET_PRIVACY_HELPER);
}

void PrivacyMgr::ShowPrivacy() {
    // Only the presence of the key counts, not its value.
    if (m_Privacy && !Preferences::HasKey(SAVE_KEY)) return m_Privacy.Call(METHOD_SHOW_PRIVACY);
    EventSystem::S().Send(SDKEventID::OnPrivacyAccept);
}

void PrivacyMgr::JumpTo(const char* method) {
    if (m_Privacy) m_Privacy.Call(method);
}

} // namespace Brask
