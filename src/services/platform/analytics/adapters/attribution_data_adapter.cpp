/*
 * Turns analytics calls into maps of text and sends them to the attribution SDK. Custom events
 * pass through Send, which drops those that are not on the white list or come too many days after
 * installation; purchases go to the SDK directly. Initialization starts the SDK, fills the list
 * and takes the day limit from the remote configuration, which may change it again later.
 */
#include "services/platform/analytics/adapters/attribution_data_adapter.h"

#include "base/numbers.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/text/helper_parse.h"
#include "services/platform/analytics/adapters/attribution_sdk.h"
#include "services/platform/analytics/data_analysis_config.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/analytics/data_analysis_remote_conf_mgr.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {
namespace {

using namespace DataAnalysisDefine;

TextMap Revenue(const std::string& eventID, float value, const Arg& label) {
    // An ad impression carries its amount under the SDK's own value key, other events under
    // "revenue". An impression worth 0.5 with the label "x" thus has two entries, the amount and a
    // description of "x".
    TextMap values{{eventID == W_AD_IMP ? ATTR_SDK_VALUE : "revenue", FloatText(value)}};
    if (!label.ToString().empty()) values["description"] = label.ToString();
    return values;
}

} // namespace

bool AttributionDataAdapter::InitWithConfig(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    // Throws if the configuration belongs to another kind of adapter, because the cast is to a
    // reference.
    const auto& record = dynamic_cast<const AttributionConfig&>(Require(adapterConfig));
    AttributionSdk::Start(record.appKey, record.isDebugMode);
    m_LstWhiteListEvts = {W_AD_IMP, W_APP_START, W_FIRST_GET_COINS, DAY1_RETENTION, "Day1 Retention"};
    EventSystem::S().Register(SDKEventID::OnDataAnalysisRemoteConfFetched,
                              {this, &AttributionDataAdapter::OnRemoteConfFetched});
    // Reads the values at once as well, since they may have been fetched before the listener was
    // registered.
    OnRemoteConfFetched();
    return true;
}

void AttributionDataAdapter::OnRemoteConfFetched() {
    const std::string& day = DataAnalysisRemoteConfMgr::S().data().attributionEvtExpireDay;
    // An empty value keeps the limit that was in force.
    if (!day.empty()) m_EvtExpireDay = Helper::String2Int(day);
}

void AttributionDataAdapter::Send(Id eventID, const TextMap& values) const {
    // A limit below 1 means that events never expire. With a limit of 7, events are still sent
    // when installDays is 7 and stop at 8.
    const bool hasExpired = m_EvtExpireDay >= 1 && DataAnalysisMgr::S().installDays() > m_EvtExpireDay;
    if (IsListed(eventID) && !hasExpired) AttributionSdk::SendEvent(eventID, values);
}

void AttributionDataAdapter::CustomEvent(Id eventID, const Arg& label) {
    // Only a null label leaves the description out; an empty one is sent as it is, whereas Revenue
    // omits it.
    Send(eventID, label.IsNull() ? TextMap() : TextMap{{"description", label.ToString()}});
}

void AttributionDataAdapter::CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) {
    Send(eventID, WithEntries(Revenue(eventID, value, label), dic));
}

void AttributionDataAdapter::CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) {
    Send(eventID, WithEntries(Revenue(eventID, value, label), dic));
}

void AttributionDataAdapter::CustomEventDic(Id eventID, const TextMap* dic) {
    // A null map sends nothing at all, not an event without values.
    if (dic) Send(eventID, *dic);
}

void AttributionDataAdapter::CustomEventDic(Id eventID, const ValueMap* dic) {
    if (dic) Send(eventID, WithEntries(TextMap(), dic));
}

void AttributionDataAdapter::Pay(double cash, double coin) {
    // Neither the white list nor the day limit applies to a purchase. The currency is fixed, so
    // cash has to be an amount in US dollars.
    AttributionSdk::SendEvent(
        "attr_purchase",
        {{ATTR_SDK_VALUE, DoubleText(cash)}, {"attr_content_id", DoubleText(coin)}, {"attr_currency", "USD"}});
}

} // namespace Brask
