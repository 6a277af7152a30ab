/*
 * Works out how long to wait between interstitials, and a grade for the player, from saved
 * counters and remote weights. Each counter change goes through Count, which saves it and runs
 * CalInterval, and that ends in SetUserGrade. A repeating timer adds the minutes played, while
 * another compares the seconds passed with the interval and raises the ready flag.
 */
#include "services/ads/analysis/ads_analysis_mgr.h"

#include "engine/host/preferences.h"
#include "framework/data/tables/remote_config_table.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/runtime/timing/timer.h"
#include "services/platform/analytics/data_analysis_mgr.h"

#include <climits>
#include <cmath>

namespace Brask {
namespace {

using namespace AdsAnalysisDefine;

/// Toward zero. The weights come from a server, so the value may be anything.
int ClampToInt(double value) {
    // Casting NaN or a number beyond int's range is undefined, so NaN becomes 0 and 1e12 becomes
    // INT_MAX first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace

void AdsAnalysisMgr::OnSingletonInit() {
    m_PlayMinTime = Preferences::GetInt(PLAY_MINTIME);
    m_RewardShowCount = Preferences::GetInt(REWARD_SHOW_COUNT);
    m_InterShowCount = Preferences::GetInt(INTER_SHOW_COUNT);
    m_GameProcess = Preferences::GetInt(GAME_PROCESS);
    m_ShowInter_Interval = Preferences::GetInt(INTER_INTERVAL, defaultInterVal);
    m_UserGradeIndex = Preferences::GetInt(USER_GRADE);
    m_LastShowVideoTime = Preferences::GetInt(LAST_VIDEO_SHOW_TIME);

    // The counters must be loaded by now, because this ends in CalInterval, which weighs them and
    // saves the result.
    ParseWeightData();
    InitUserGrade();
    Timer::S().Post2Really({this, &AdsAnalysisMgr::StartPassTimeCount}, 60, -1);
    m_IntTimerCheck = StartIntervalTimer();
}

void AdsAnalysisMgr::ParseWeightData() {
    using Remote = TDRemoteConfigTable;
    m_TimeWeight = Remote::QueryFloat(TIME_WEIGHT);
    m_RewardWeight = Remote::QueryFloat(REWARD_WEIGHT);
    m_InterWeight = Remote::QueryFloat(INTER_WEIGHT);
    m_ProcessWeight = Remote::QueryFloat(PROCESS_WEIGHT);
    m_ShowInterTime = Remote::QueryIntList(SHOW_INTER_TIME);
    m_SecInterTime = Remote::QueryInt(SEC_INTER_TIME, -99);
    CalInterval();
}

// Spreads the limits evenly below the base: a base of 100 gives steps of 10 and limits 0, 10, up
// to 90.
void AdsAnalysisMgr::InitUserGrade() {
    const int step = m_ShowInterTime.empty() ? 0 : m_ShowInterTime[0] / userGradeCount;
    for (int i = 0; i < userGradeCount; ++i) m_UserGradeValue[i] = i * step;
    SetUserGrade();
}

void AdsAnalysisMgr::Count(int& counter, const char* key) {
    Preferences::SetInt(key, ++counter);
    CalInterval();
}

void AdsAnalysisMgr::CalInterval() {
    // Without both base and step, the interval loaded from the preferences stays in force.
    if (m_ShowInterTime.size() >= 2) {
        const auto weighed = [](float weight, int count) { return weight * static_cast<float>(count); };
        const float sum = weighed(m_RewardWeight, m_RewardShowCount) + weighed(m_TimeWeight, m_PlayMinTime) +
                          weighed(m_InterWeight, m_InterShowCount) + weighed(m_ProcessWeight, m_GameProcess);
        const double base = m_ShowInterTime[0], step = m_ShowInterTime[1];
        // With base 60, step 5 and sum 3.7, the sum is cut to 3 and the interval is 45. A sum of
        // 20 would give -40, which becomes 0. Working in double keeps the product from overflowing
        // an int.
        m_ShowInter_Interval = std::max(0, ClampToInt(base - step * ClampToInt(sum)));
        Preferences::SetInt(INTER_INTERVAL, m_ShowInter_Interval);
    }
    SetUserGrade();
}

// Takes the first limit that is not below the interval. With limits 0 to 90, an interval of 45
// stops at 50, index 5, for grade 5, and 0 gives grade 10. Above the last limit the grade stays as
// it was.
void AdsAnalysisMgr::SetUserGrade() {
    const auto found =
        std::ranges::find_if(m_UserGradeValue, [this](int limit) { return limit >= m_ShowInter_Interval; });
    if (found != m_UserGradeValue.end())
        m_UserGradeIndex = userGradeCount - static_cast<int>(found - m_UserGradeValue.begin());
    // Compared with the saved grade, so a restart at the same grade sends no event.
    if (m_UserGradeIndex == Preferences::GetInt(USER_GRADE)) return;
    Preferences::SetInt(USER_GRADE, m_UserGradeIndex);
    DataAnalysisMgr::S().CustomEventWithDate(USER_GRADE, Format("{0}{1}", USER_GRADE, m_UserGradeIndex), true);
}

int AdsAnalysisMgr::StartIntervalTimer() {
    return Timer::S().Post2Really({this, &AdsAnalysisMgr::StartIntervalCheck}, 1, -1);
}

void AdsAnalysisMgr::StartIntervalCheck(int second) {
    // Strictly less: for an interval of 45, second 45 is too early and 46 is enough.
    m_InterIsReady = m_ShowInter_Interval < second;
    if (m_InterIsReady) Timer::CancelAndForget(m_IntTimerCheck);
}

void AdsAnalysisMgr::AddRewardShowCount() {
    // Marks the current minute, so lastShowVideoPassTime starts again from 0.
    SetLastVideoShowTime(m_PlayMinTime);
    Count(m_RewardShowCount, REWARD_SHOW_COUNT);
}

void AdsAnalysisMgr::AddInterShowCount() {
    Count(m_InterShowCount, INTER_SHOW_COUNT);
    // The old timer may still be running, and without this two would check at once.
    Timer::Cancel(m_IntTimerCheck);
    m_IntTimerCheck = StartIntervalTimer();
}

bool AdsAnalysisMgr::IsSecInterAvaliable() const {
    // A missing setting reads as -99, below any interval that CalInterval yields, so it refuses
    // before the draw.
    return m_SecInterTime >= m_ShowInter_Interval && m_UserGradeIndex >= RandomHelper::Range(0, userGradeCount);
}

void AdsAnalysisMgr::SetLastVideoShowTime(int minute) {
    m_LastShowVideoTime = minute;
    Preferences::SetInt(LAST_VIDEO_SHOW_TIME, minute);
}

} // namespace Brask
