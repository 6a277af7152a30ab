/*
 * Takes the experiment parameters from the statistics SDK on one channel, keeps them in memory and
 * tells listeners, then answers lookups by key with a default to fall back on.
 */
#include "services/platform/analytics/libra_ab_mgr.h"

#include "base/console.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/log.h"
#include "services/platform/bridges/ga_sdk.h"
#include "services/platform/startup/distribution_channel.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {

void LibraABMgr::OnSingletonInit() {
    Log::i("LibraABMgr Init");
}

bool LibraABMgr::RegisterABFetchCallback(OnEvent callback) {
    return EventSystem::S().Register(SDKEventID::OnLibraABAllFetch, std::move(callback));
}

void LibraABMgr::FetchABConfs(OnEvent callback) {
    // Registered first, because the event is sent within the fetch itself.
    RegisterABFetchCallback(std::move(callback));
    FetchABConfs();
}

void LibraABMgr::FetchABConfs() {
    // On other channels nothing is stored or sent, so callbacks stay silent.
    if (DistributionChannel() != "bytedance") return;
    m_ABJson = GameAnalyticsSdk::GASdk::Client().GetPreProperties();
    if (!m_ABJson) return;
    Console::Info(" Libra Confs: " + m_ABJson->ToString());
    EventSystem::S().Send(SDKEventID::OnLibraABAllFetch);
}

std::string LibraABMgr::GetLibraConf(const std::string& key, const std::string& defaultValue) const {
    if (!m_ABJson || m_ABJson->AsObject().empty()) return defaultValue;
    std::string value;
    if (const Json* member = m_ABJson->Find(key); member && !member->IsNull())
        value = member->IsString() ? member->AsString() : member->ToString();
    // A missing, null or empty value takes the default, while a number such as 3 comes back as the
    // text "3".
    if (value.empty()) value = defaultValue;
    Preferences::SetString("LibraABConfig_" + key, value);
    return value;
}

} // namespace Brask
