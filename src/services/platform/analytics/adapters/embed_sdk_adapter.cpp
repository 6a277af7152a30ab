/*
 * Turns the hub's events into text maps for the embedded-analytics client. Labels, values and
 * value maps are merged into one `TextMap`, and `Report` passes it to the text form of
 * `CustomEventDic`, the one place that checks the ignore list. `DoAdapterInit` has to run first,
 * because the client doesn't exist until `EmbedSDKMgr::Init`.
 */
#include "services/platform/analytics/adapters/embed_sdk_adapter.h"

#include "base/numbers.h"
#include "services/platform/analytics/adapters/attribution_sdk.h"
#include "services/platform/analytics/adapters/event_filter.h"
#include "services/platform/analytics/data_analysis_define.h"

namespace Brask {
namespace {

using namespace DataAnalysisDefine;

// Works on its own copy. A null label adds no key at all, while a label that is empty but not null
// is still sent.
TextMap Labelled(TextMap values, const Arg& label) {
    if (!label.IsNull()) values["label"] = label.ToString();
    return values;
}

} // namespace

bool EmbedSDKAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    // The cast is to a reference, so a record of another type throws `std::bad_cast`.
    const auto& record = dynamic_cast<const EmbedSDKConfig&>(Require(adapterConfig));
    if (record.enableAttribution && !record.attributionDevKey.empty())
        AttributionSdk::Start(record.attributionDevKey, record.isDebugMode);
    m_LstEmbedIgnore = {W_AD_TRIGGER, W_AD_REQUEST, W_AD_FILL,  W_AD_SHOW,  W_AD_IMP,
                        W_AD_REWARD,  W_AD_CLOSE,   W_AD_CLICK, W_APP_START};
    EmbedSDKMgr::S().Init(record);
    return true;
}

void EmbedSDKAdapter::CustomEvent(Id eventID, const Arg& label) {
    Report(eventID, Labelled({}, label));
}

void EmbedSDKAdapter::CustomValueEvent(Id eventID, float value, const Arg& label, TextMap* dic) {
    // The caller's entries go in last and win: with a value of 1.5 and "revenue" set to "2" in
    // `dic`, "2" is sent. The caller's map itself stays unchanged.
    Report(eventID, WithEntries(Labelled({{"revenue", FloatText(value)}}, label), dic));
}

void EmbedSDKAdapter::CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) {
    Report(eventID, WithEntries(Labelled({{"revenue", FloatText(value)}}, label), dic));
}

void EmbedSDKAdapter::CustomEventDic(Id eventID, const TextMap* dic) {
    if (!std::ranges::count(m_LstEmbedIgnore, eventID)) EmbedSDKMgr::S().client()->ReportCustomEvent(eventID, dic);
}

void EmbedSDKAdapter::CustomEventDic(Id eventID, const ValueMap* dic) {
    // A null value map drops the event, whereas the text form above hands a null map on to the
    // client.
    if (dic) Report(eventID, WithEntries(TextMap(), dic));
}

void EmbedSDKAdapter::AddIgnoreEvent(const std::string& adapterClassName, const TextList& eventIDs) {
    // Goes to the client's own list; `m_LstEmbedIgnore` stays as `DoAdapterInit` filled it.
    if (IsAddressed(*this, adapterClassName)) EmbedSDKMgr::S().client()->SetBlacklist(eventIDs);
}

void EmbedSDKAdapter::AddWhiteListEvent(const std::string& adapterClassName, const TextList& eventIDs) {
    if (IsAddressed(*this, adapterClassName)) EmbedSDKMgr::S().client()->SetWhitelist(eventIDs);
}

} // namespace Brask
