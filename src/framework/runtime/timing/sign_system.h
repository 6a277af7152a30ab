#pragma once

#include "framework/runtime/core/singleton.h"

#include <string>

namespace Brask {

/// A run of days that is signed one a day, and begins again after a missed day or after its last one.
/// It is kept in the preferences, so several objects of one name see the same run once they `Load`.
class SignState {
public:
    SignState(const std::string& name, int maxSignIndex);

    /// Works out which day may be signed today, by the `PlayClock`, which a clock set back does not turn back.
    void Load();
    void Reset();
    /// False when there is nothing to sign today.
    bool Sign();

    // Days count from 0, and -1 is none.
    int lastSignIndex() const { return m_LastSignIndex; }
    int signAbleIndex() const { return m_SignAbleIndex; }
    int maxSignIndex() const { return m_MaxSignIndex; }
    bool isSignAble() const { return m_SignAbleIndex >= 0; }
    /// The preferences that hold the run: the date of the last sign, and its day.
    const std::string& dayKey() const { return m_LastSignDayKey; }
    const std::string& indexKey() const { return m_LastSignDayIndexKey; }

private:
    void Save() const;

    std::string m_LastSignDayKey, m_LastSignDayIndexKey;
    int m_MaxSignIndex;
    int m_LastSignIndex = -1, m_SignAbleIndex = -1;
};

/// The base of a singleton that holds the seven-day run.
class WeekSignHolder {
public:
    SignState& weekSignState() { return m_WeekSignState; }

private:
    SignState m_WeekSignState{"week", 6};
};

/// Reads the week again when the date changes while the game runs, and then sends `OnSignStateChange`.
class SignSystem : public TSingleton<SignSystem>, public WeekSignHolder {
public:
    void InitSignSystem();

private:
    void OnPassDayEvent();
};

} // namespace Brask
