// The hub's named events: the publisher's standard ones, and login habits.

#include "base/format.h"
#include "engine/host/preferences.h"
#include "services/platform/analytics/adapters/attribution_sdk.h"
#include "services/platform/analytics/adapters/embed_sdk_adapter.h"
#include "services/platform/analytics/data_analysis_define.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/startup/sdk_config.h"

namespace Brask {

using namespace DataAnalysisDefine;

void DataAnalysisMgr::OmbrelEvt_CheckIn(int day) {
    CustomEvent(W_CHECK_IN, day);
}

void DataAnalysisMgr::OmbrelEvt_StageUnlock(Text stageId, OmbrelEvtDefine::StageUnlockType type) {
    CustomEventDic(W_STAGE_UNLOCK, {{"item_id", stageId}, {"type", EnumName(type)}});
}

void DataAnalysisMgr::OmbrelEvt_StageUpdate(Text stageId, OmbrelEvtDefine::StageUnlockType type) {
    CustomEventDic(W_STAGE_UPDATE, {{"item_id", stageId}, {"type", EnumName(type)}});
}

void DataAnalysisMgr::OmbrelEvt_StageFinish(Text stageId, Text finishType) {
    CustomEventDic(C_STAGE_FINISH, {{"item_id", stageId}, {"type", finishType}});
}

void DataAnalysisMgr::OmbrelEvt_AcquireToken(Text tokenType, Text amountStr, Text src) {
    CustomEventDic(W_TOKEN_ACQUIRE, {{"item_type", tokenType}, {"value", amountStr}, {"source", src}});
}

void DataAnalysisMgr::OmbrelEvt_PlaySmallGame(Text type) {
    CustomEventDic(W_SMALL_GAME, {{"item_type", type}});
}

void DataAnalysisMgr::OmbrelEvt_UseTool(Text type) {
    CustomEventDic(W_TOOL_USED, {{"item_type", type}});
}

void DataAnalysisMgr::OmbrelEvt_UpdateTool(Text type, Text levelStr) {
    CustomEventDic(W_TOOL_UPDATE, {{"item_type", type}, {"value", levelStr}});
}

// Has to run for a type before OmbrelEvt_CountPlayerAction, which otherwise logs an error and
// sends nothing.
void DataAnalysisMgr::OmbrelEvt_SetPlayerAction(Text type, int reportInterval, bool cleanCount) {
    OmbrelEvtDefine::SetPlayerActionInterval(type, reportInterval, cleanCount);
}

// Sends an event only when the running count reaches the interval, and reports the interval rather
// than the count. With an interval of 10, three calls of 4 reach 12: the third sends "10", and
// counting starts again from 0.
void DataAnalysisMgr::OmbrelEvt_CountPlayerAction(Text type, int count) {
    if (!OmbrelEvtDefine::AddPlayerActionCount(type, count)) return;
    const int interval = OmbrelEvtDefine::GetActionIntervalFromType(type);
    CustomEventDic(C_PLAYER_ACTION, {{"type", type}, {"value", std::to_string(interval)}});
}

void DataAnalysisMgr::OmbrelEvt_AdSceneOpen(Text adTag) {
    CustomEventDic(C_AD_SCENE_OPEN, {{"item_id", adTag}});
}

void DataAnalysisMgr::OmbrelEvt_AdClick(Text adTag) {
    CustomEventDic(C_AD_CLICK, {{"item_id", adTag}});
}

void DataAnalysisMgr::OmbrelEvt_AdShow(Text adTag) {
    CustomEventDic(C_AD_SHOW, {{"item_id", adTag}});
}

void DataAnalysisMgr::OmbrelEvt_PageView(Text id) {
    CustomEventDic(W_PAGE_VIEW, {{"page", id}});
}

void DataAnalysisMgr::OmbrelEvt_PageItemClick(Text id, Text description, Text adTag) {
    CustomEventDic(W_PAGE_CLICK, {{"page", id}, {"description", description}, {"item_id", adTag}});
}

void DataAnalysisMgr::OmbrelEvt_UserLogin(Text userid, Text type, Text result, Text des) {
    // The ID goes straight to the attribution SDK only when the embed SDK does not do attribution,
    // matching the choice in RegisterAdapters. Both IDs are handed over before the login event is
    // sent.
    if (!SDKConfig::S().dataAnalysisConfig.embedsdkConfig.enableAttribution) AttributionSdk::SetCustomerUserId(userid);
    EmbedSDKMgr::S().SetUserAppId(userid);
    CustomEventDic(W_LOG_IN, {{"type", type}, {"description", des}, {"result", result}});
}

void DataAnalysisMgr::OmbrelEvt_GetCoin() {
    CustomEvent(W_GET_COINS);
}

void DataAnalysisMgr::OmbrelEvt_FirstGetCoin() {
    // There is no once-only mark here; the caller decides which coin is the first.
    CustomEvent(W_FIRST_GET_COINS);
}

void DataAnalysisMgr::EmbedAbTestLog(Text des, Text ab) {
    CustomEventDic("w_user_segment", {{"description", des}, {"type", ab}});
}

// Each call counts as one login, so it belongs once at a login and after Init, which sets the
// install day the four records compare.
void DataAnalysisMgr::CustomEventExtension() {
    RecordLogIn5Days(5);
    RecordLogOut7Days(7);
    RecordLog5In1Day(5);
    RecordLogOnLineTimeDaily(10);
}

void DataAnalysisMgr::RecordLogIn5Days(int days) {
    // The event's own name is the key of its once-only mark.
    const std::string eventID = Concat(LOGIN_COUNT_INDAY, days), counterKey = eventID + "_count";
    const int logins = Preferences::GetInt(counterKey);
    // With 5, logins on days 0 to 4 are counted, and the first login from day 5 on sends the total
    // without adding itself. Three early logins and one on day 6 send "3"; later ones stop at the
    // once-only mark.
    if (m_InstallDays >= days) return CustomEventLifeCircleSingle(eventID, std::to_string(logins));
    Preferences::SetInt(counterKey, logins + 1);
    Preferences::Save();
}

void DataAnalysisMgr::RecordLogOut7Days(int days) {
    // Strictly greater, so 7 is first reported on day 8.
    if (m_InstallDays > days) CustomEventLifeCircleSingle(Concat(LOGIN_OUTDAY, days));
}

void DataAnalysisMgr::RecordLog5In1Day(int counts) {
    const std::string eventID = Concat(LOGIN_DAILY_COUNT, counts), counterKey = Concat("Log__Daily_Times", counts);
    // The stored number is one less than the day's logins: a missing key gives -1 + 1 = 0 at the
    // first login, and the fifth stores 4. The first login of another day adds 1 again, which
    // makes 5, exactly the earlier day's total, before the reset to 0.
    int logins = Preferences::GetInt(counterKey, -1) + 1;
    if (BeginsAnotherDay(eventID)) {
        // The label carries the install day of this login, not the day that had the logins.
        if (logins >= counts) CustomEventWithDate(eventID, {}, true);
        logins = 0;
    }
    Preferences::SetInt(counterKey, logins);
    Preferences::Save();
}

void DataAnalysisMgr::RecordLogOnLineTimeDaily(int minutes) {
    const std::string eventID = Concat(LOGIN_DAILY_TIMES, minutes);
    if (BeginsAnotherDay(eventID)) {
        // These are the minutes OnAnalysisTimeTick adds up; 11 passes a limit of 10, and 10 does
        // not. All limits share that one counter, so a second limit checked on the same day would
        // find it already at zero.
        if (Preferences::GetInt(LOGIN_DAILY_TIMES) > minutes) CustomEventWithDate(eventID, {}, true);
        Preferences::SetInt(LOGIN_DAILY_TIMES, 0);
    }
    // Also needed when no new day has begun, because BeginsAnotherDay writes its key without
    // saving.
    Preferences::Save();
}

bool DataAnalysisMgr::BeginsAnotherDay(Text key) const {
    // A missing key reads as today, so the first call answers false. The day is overwritten at
    // once, so a repeated call with the same key on the same day answers false too.
    const int lastDay = Preferences::GetInt(key, m_InstallDays);
    Preferences::SetInt(key, m_InstallDays);
    return lastDay != m_InstallDays;
}

} // namespace Brask
