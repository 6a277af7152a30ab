#pragma once

#include "base/delegate.h"
#include "framework/runtime/core/singleton.h"
#include "services/platform/real_name/real_name_helper.h"

namespace Brask {

/// Asks an unverified player who they are, and counts the play time of guests and minors in ticks of half a minute.
/// A guest has an hour a day. A minor has an hour and a half, twice that on holidays, between 08:00 and 22:00.
class RealNameMgr : public TSingleton<RealNameMgr> {
public:
    static void RegisterPanels();

    /// Waits for the remote switch.
    void Init();
    /// Starts without it.
    void InitLocal() { DoInitLogic(); }
    RealNameHelper::RealNameAgeType GetRealNameState() const { return m_RealNameAgeType; }

    /// The form has stored an age band.
    void DoConfirmSuccess();
    /// The player has chosen to be a guest.
    void DoConfirmCancle();

    void PopQuitWarning();
    void PopGuestTimeOutWarning();
    void PopNormalWarning(const std::string& desc);
    void SetPopConfirmCallback(Action callback) { m_PopConfirmCallback = std::move(callback); }
    /// Runs and forgets the callback; false when there is none.
    bool InvokePopConfirmCallback();

    /// As closing the window does: the game is saved first.
    void Quit();

private:
    /// The seconds of a tick.
    static constexpr int m_LimitCheckDuration = 30;
    /// The ticks of a minor's ordinary day, and of a guest's.
    static constexpr int m_LimitCheckCount = 180, m_GuestCheckCount = 120;
    /// The hour from which a minor may play, and the one from which not.
    static constexpr int m_TimeLimiteMin = 8, m_TimeLimiteMax = 22;

    void OnRealNameRemoteConfFetched();
    void DoInitLogic();
    void HandleInit();
    void ReadAgeType();
    bool IsMinor() const;
    void AdmitMinor();

    static bool CheckLimitTimeOut();
    static bool CheckGuestTimeOut();
    void CheckPlayTime();
    void CheckGuestPlayTime();
    /// Counts ticks under `counterKey` from now on, unless today's are used up.
    void CountTicks(const char* counterKey, const Delegate<bool()>& isTimeOut, const Action& popWarning);

    Action m_PopConfirmCallback;
    /// The guest's or the minor's, never both.
    int m_LimitTimer = -1;
    RealNameHelper::RealNameAgeType m_RealNameAgeType = RealNameHelper::RealNameAgeType::None;
};

} // namespace Brask
