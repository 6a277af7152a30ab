/*
 * Derives the day that can be signed from the stored date and index of the last sign. Signing
 * writes both back, and a change of date makes `SignSystem` load again before it tells its
 * listeners, so they find the new state.
 */
#include "framework/runtime/timing/sign_system.h"

#include "base/format.h"
#include "engine/host/preferences.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"

namespace Brask {

SignState::SignState(const std::string& name, int maxSignIndex)
    : m_LastSignDayKey(Format("sign_key_{0}_1298", name)),
      m_LastSignDayIndexKey(Format("signindex_key_{0}_1298", name)),
      m_MaxSignIndex(maxSignIndex) {
    Load();
}

void SignState::Load() {
    m_LastSignIndex = Preferences::GetInt(m_LastSignDayIndexKey, -1);
    // With a last index of 6: signed on day 3 yesterday, day 4 is next; signed on day 6 yesterday,
    // or on any day before that, the run restarts at 0. A date of today or later leaves nothing to
    // sign.
    const int days = (PlayClock::Today() - DateTime::ParseOrMin(Preferences::GetString(m_LastSignDayKey))).Days();
    if (days < 1)
        m_SignAbleIndex = -1;
    else if (days == 1 && m_LastSignIndex < m_MaxSignIndex)
        m_SignAbleIndex = m_LastSignIndex + 1;
    else
        Reset();
}

void SignState::Reset() {
    m_LastSignIndex = -1;
    m_SignAbleIndex = 0;
    Preferences::SetInt(m_LastSignDayIndexKey, -1);
    Preferences::SetString(m_LastSignDayKey, "");
}

bool SignState::Sign() {
    if (!isSignAble()) return false;
    // Must come before the exchange, because `Save` writes `m_SignAbleIndex`, which the exchange
    // sets to -1.
    Save();
    m_LastSignIndex = std::exchange(m_SignAbleIndex, -1);
    return true;
}

void SignState::Save() const {
    Preferences::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    Preferences::SetString(m_LastSignDayKey, PlayClock::Today().ToString("yyyy-MM-dd"));
}

void SignSystem::InitSignSystem() {
    EventSystem::S().Register(EngineEventID::OnDateUpdate, {this, &SignSystem::OnPassDayEvent});
}

void SignSystem::OnPassDayEvent() {
    weekSignState().Load();
    EventSystem::S().Send(EngineEventID::OnSignStateChange);
}

} // namespace Brask
