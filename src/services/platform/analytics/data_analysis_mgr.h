#pragma once

#include "framework/data/device/ombrel_evt_define.h"
#include "framework/ui/manager/ui_mgr.h"
#include "services/platform/analytics/data_analysis_adapter.h"

#include <set>

namespace Brask {

struct SDKAdapterConfig;

/// The one entry for analytics: it hands each call to every adapter, in the order of their registration, and adds
/// events of its own about installs, play time and returns. Until `InitSupplement` there is no adapter, and calls are
/// lost.
class DataAnalysisMgr : public TMonoSingleton<DataAnalysisMgr>, public IDataAnalysisAdapter, public IPanelEventLogger {
public:
    using Text = const std::string&;

    /// As the program starts.
    void Init();
    /// After the consent and the permissions.
    void InitSupplement();

    /// Calendar days since the install, as they were when the program started.
    int installDays() const { return m_InstallDays; }
    bool isAdapterInited() const { return m_IsAdapterInited; }

    void NotifyApplicationQuit() override;
    void LevelBegin(Id levelID) override;
    void LevelComplate(Id levelID) override;
    void LevelFailed(Id levelID, Text reason) override;
    void CustomEvent(Id eventID, const Arg& label = {}) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label = {}, TextMap* dic = nullptr) override;
    void CustomValueEvent(Id eventID, float value, const Arg& label, ValueMap* dic) override;
    void CustomEventDuration(Id eventID, int64_t duration) override;
    void CustomEventMapValue(Text key, Text value) override;
    void CustomEventMapSend(Id eventID) override;
    void Pay(double cash, double coin) override;
    void SetUserLevel(int level) override;
    void CustomEventDic(Id eventID, const TextMap* dic) override;
    void CustomEventDic(Id eventID, const ValueMap* dic) override;
    void CustomEventDic(Id eventID, const TextMap& dic) { CustomEventDic(eventID, &dic); }
    void CheckRemoteConfig() override;
    void AddIgnoreEvent(Text adapterClassName, const TextList& eventIDs) override;
    void AddWhiteListEvent(Text adapterClassName, const TextList& eventIDs) override;

    /// Once for each install.
    void CustomEventLifeCircleSingle(Id eventID, const Arg& label = {});
    /// Once in each run, for each label.
    void CustomEventSingleton(Id eventID, const Arg& label = {});
    /// The label ends in the install day, which `max` caps at 30.
    void CustomEventWithDate(Id eventID, const Arg& label, bool max);
    /// The same, once on each install day.
    void CustomEventDailySingle(Id eventID, const Arg& label, bool max);

    /// Reports, once, that the player has come back after the first day.
    void CheckRetention();

    void LogPanelOpen(const std::string& name, PanelEventLogType type) override;
    void LogPanelClose(const std::string& name, PanelEventLogType type) override;

    // The publisher's standard events.
    void OmbrelEvt_CheckIn(int day);
    void OmbrelEvt_StageUnlock(Text stageId, OmbrelEvtDefine::StageUnlockType type);
    void OmbrelEvt_StageUpdate(Text stageId, OmbrelEvtDefine::StageUnlockType type);
    void OmbrelEvt_StageFinish(Text stageId, Text finishType);
    void OmbrelEvt_AcquireToken(Text tokenType, Text amountStr, Text src);
    void OmbrelEvt_PlaySmallGame(Text type);
    void OmbrelEvt_UseTool(Text type);
    void OmbrelEvt_UpdateTool(Text type, Text levelStr);
    void OmbrelEvt_SetPlayerAction(Text type, int reportInterval, bool cleanCount);
    void OmbrelEvt_CountPlayerAction(Text type, int count);
    void OmbrelEvt_AdSceneOpen(Text adTag);
    void OmbrelEvt_AdClick(Text adTag);
    void OmbrelEvt_AdShow(Text adTag);
    void OmbrelEvt_PageView(Text id);
    void OmbrelEvt_PageItemClick(Text id, Text description, Text adTag);
    void OmbrelEvt_UserLogin(Text userid, Text type, Text result, Text des);
    void OmbrelEvt_GetCoin();
    void OmbrelEvt_FirstGetCoin();
    void EmbedAbTestLog(Text des, Text ab);

    /// Records one login for the four habits below.
    void CustomEventExtension();
    /// How many logins there were in the first `days` days.
    void RecordLogIn5Days(int days);
    /// That the player still comes after `days` days.
    void RecordLogOut7Days(int days);
    /// That the last day played had `counts` logins.
    void RecordLog5In1Day(int counts);
    /// That the last day played had more than `minutes` of play.
    void RecordLogOnLineTimeDaily(int minutes);

private:
    void WhenFocused(bool focused) override;
    void WhenQuitting() override;

    void RegisterAdapters();
    void RegisterAdapter(const SDKAdapterConfig& record);
    void OnAnalysisTimeTick(int tick);
    void CheckUserRemain();
    void LogPanelEvent(Text label, PanelEventLogType type);
    /// Stores today under `key`, and tells whether an earlier day stood there.
    bool BeginsAnotherDay(Text key) const;

    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    std::set<std::string> m_SingleEventMap;
    int m_AnalysisTimer = -1;
    int m_InstallDays = 0;
    bool m_IsAdapterInited = false;
};

} // namespace Brask
