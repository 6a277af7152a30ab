#pragma once

#include "framework/runtime/core/singleton.h"

#include <array>
#include <vector>

namespace Brask {

namespace AdsAnalysisDefine {

// Preferences. The grade's is also the name of its event.
inline constexpr const char* PLAY_MINTIME = "Play_MinTime";
inline constexpr const char* REWARD_SHOW_COUNT = "Reward_Show_Count";
inline constexpr const char* INTER_SHOW_COUNT = "Inter_Show_Count";
inline constexpr const char* GAME_PROCESS = "Game_Process";
inline constexpr const char* INTER_INTERVAL = "Inter_Interval";
inline constexpr const char* USER_GRADE = "User_Grade";
inline constexpr const char* LAST_VIDEO_SHOW_TIME = "video_showtime";

// Remote settings.
inline constexpr const char* TIME_WEIGHT = "playtime_weight";
inline constexpr const char* REWARD_WEIGHT = "reward_weight";
inline constexpr const char* INTER_WEIGHT = "inter_weight";
inline constexpr const char* PROCESS_WEIGHT = "gameprocess_weight";
/// "base#step", in seconds.
inline constexpr const char* SHOW_INTER_TIME = "show_inter_time";
/// The longest interval at which a second interstitial may follow an ad.
inline constexpr const char* SEC_INTER_TIME = "secinter_time";

} // namespace AdsAnalysisDefine

/// Paces interstitials by how engaged the player is: the interval between two is the base less one step for each point
/// of a weighted sum of minutes played, ads seen and progress. The interval also grades the player, from 1 to 10.
class AdsAnalysisMgr : public TSingleton<AdsAnalysisMgr> {
public:
    static constexpr int defaultInterVal = -1, userGradeCount = 10;

    /// The remote settings are read here, and never again.
    void OnSingletonInit() override;

    void AddRewardShowCount();
    /// Starts the interval anew.
    void AddInterShowCount();
    void SetGameProcess() { Count(m_GameProcess, AdsAnalysisDefine::GAME_PROCESS); }

    /// Whether the interval has passed.
    bool IsInterAvailable() const { return m_InterIsReady; }
    /// A draw, which higher grades win more often.
    bool IsSecInterAvaliable() const;

    // In minutes of play.
    int lastVideoShowTime() const { return m_LastShowVideoTime; }
    void SetLastVideoShowTime(int minute);
    int lastShowVideoPassTime() const { return m_PlayMinTime - m_LastShowVideoTime; }

private:
    void ParseWeightData();
    void InitUserGrade();
    void Count(int& counter, const char* key);
    void CalInterval();
    void SetUserGrade();
    int StartIntervalTimer();
    void StartIntervalCheck(int second);
    void StartPassTimeCount() { Count(m_PlayMinTime, AdsAnalysisDefine::PLAY_MINTIME); }

    int m_PlayMinTime = 0, m_RewardShowCount = 0, m_InterShowCount = 0, m_GameProcess = 0, m_LastShowVideoTime = 0;
    float m_TimeWeight = 0, m_RewardWeight = 0, m_InterWeight = 0, m_ProcessWeight = 0;
    std::vector<int> m_ShowInterTime;
    int m_ShowInter_Interval = defaultInterVal, m_SecInterTime = 0;
    bool m_InterIsReady = false;
    int m_IntTimerCheck = -1;
    /// The longest interval of each grade, from the highest grade down.
    std::array<int, userGradeCount> m_UserGradeValue{};
    int m_UserGradeIndex = 0;
};

} // namespace Brask
