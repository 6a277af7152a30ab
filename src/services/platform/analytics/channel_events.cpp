/*
 * Builds events with fixed names and parameter keys, and sends them through the analytics hub.
 * Every value is turned into text first, because `Send` takes a `TextMap`. Since the events go to
 * the hub, each adapter's own filter still applies to them.
 */
#include "services/platform/analytics/channel_events.h"

#include "base/format.h"
#include "services/platform/analytics/data_analysis_mgr.h"

namespace Brask::CustomExtensions {
namespace {

void Send(const std::string& eventID, const TextMap& parameters) {
    DataAnalysisMgr::S().CustomEventDic(eventID, parameters);
}

} // namespace

void TTCustomEvt_VirtualCurrency(const std::string& type, const std::string& from, const Arg& amount) {
    Send("get_virtual_currency", {{"currency_type", type}, {"get_from", from}, {"coin_amount", amount.ToString()}});
}

void TTCustomEvt_VirtualItem(const std::string& type, const std::string& name, const std::string& from, int amount) {
    Send("get_virtual_items",
         {{"item_type", type}, {"item_name", name}, {"get_from", from}, {"item_amount", Concat(amount)}});
}

void TTCustomEvt_Quest(const std::string& id, const std::string& type, bool isSucc) {
    Send("quest", {{"is_success", Concat(isSucc)}, {"quest_type", type}, {"quest_id", id}});
}

void TTCustomEvt_Award(const std::string& type, bool isAward) {
    // The player's choice is in the event's name, not in a parameter: true sends "click_award",
    // false "cancel_award".
    Send(isAward ? "click_award" : "cancel_award", {{"award_type", type}});
}

void TTCustomEvt_Diamond(const std::string& cost, const std::string& getCount) {
    // Both totals travel in one event, already as text.
    Send("total_diamond", {{"cost", cost}, {"get", getCount}});
}

} // namespace Brask::CustomExtensions
