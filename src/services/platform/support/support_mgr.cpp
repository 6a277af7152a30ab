#include "services/platform/support/support_mgr.h"

#include "base/console.h"
#include "engine/bridge/android.h"

namespace Brask {
namespace {

class SupportAndroidProxy final : public ISupportProxy {
    static constexpr const char* ADNROIDCLASS = "com.moxhaven.sdk.SupportHelper";
    static constexpr const char* STARTSUPPORTMETHOND = "SetSdkConstValue";

    void StartDesk(Text appid, Text appkey, Text domain, Text userid) override {
        Console::Info("StartDesk " + domain);
        Android::Class(ADNROIDCLASS)
            .Call(STARTSUPPORTMETHOND, Android::CurrentActivity(), appid, appkey, domain, userid);
    }
};

} // namespace

void SupportMgr::Init(std::optional<SupportConfig> config) {
    m_Config = std::move(config);
    m_Proxy = std::make_unique<SupportAndroidProxy>();
}

void SupportMgr::StartSupportSDk(const std::string& userid) {
    const SupportConfig account = m_Config.value_or(SupportConfig{SUPPORT_DOMAIN, AppId, SUPPORT_SECRETKEY});
    Require(m_Proxy).StartDesk(account.appid, account.appkey, account.domain, userid);
}

} // namespace Brask
