#pragma once

#include "framework/runtime/core/mono_singleton.h"
#include "services/platform/startup/sdk_config.h"

#include <optional>

namespace Brask {

/// Hands an account and a user to the platform's customer-service SDK, which then opens its chat.
class ISupportProxy {
public:
    using Text = const std::string&;

    virtual ~ISupportProxy() = default;
    virtual void StartDesk(Text appid, Text appkey, Text domain, Text userid) = 0;
};

/// Opens the customer-service chat.
class SupportMgr : public TMonoSingleton<SupportMgr> {
public:
    void Init(std::optional<SupportConfig> config);
    void RefreshRemoteConfig(std::optional<SupportConfig> config) { m_Config = std::move(config); }
    /// Throws before `Init`.
    void StartSupportSDk(const std::string& userid);

    /// The account that serves while no record is held.
    std::string SUPPORT_DOMAIN, AppId, SUPPORT_SECRETKEY;

private:
    std::optional<SupportConfig> m_Config;
    std::unique_ptr<ISupportProxy> m_Proxy;
};

} // namespace Brask
