#pragma once

#include "framework/runtime/core/singleton.h"
#include "game/model/saved/countdown_data.h"

#include <optional>

namespace Moxhaven::Game {

/// Runs the saved countdowns on the `PlayClock`, so that time spent closed or minimised counts, and a clock set back
/// and forward again leaves each with the time that it had left.
///
/// Each sends `OnCountdownerStart` and then, every second, `OnCountdownerTick` with {`CountdownerPtr`, "hh:mm:ss"}.
/// It is still live while `OnCountdownerEnd` {`CountdownerPtr`} is sent, unless it ended while the game was closed.
class CountdownSystem : public TSingleton<CountdownSystem> {
public:
    /// Starts the systems that run on countdowns, restores the saved ones, and lets those systems catch up.
    void Init();
    /// Runs on with the saved countdowns, and ends those whose time has passed, from the last to the first.
    void RestoreSaved();

    /// One that is live already starts afresh, without ending.
    void StartCountdownerWithSec(const std::string& stringid, int id, float totalSeconds);
    void StartCountdownerWithMin(const std::string& stringid, int id, float totalMinutes) {
        StartCountdownerWithSec(stringid, id, totalMinutes * 60);
    }
    /// Without an event.
    void Cancel(std::string_view stringid, int id);

    // These know only the live ones.
    CountdownerPtr GetCountdowner(std::string_view stringid, int id) const;
    bool IsActive(std::string_view stringid, int id) const { return GetCountdowner(stringid, id) != nullptr; }
    std::optional<std::string> GetCurrentCountdownTime(std::string_view stringid, int id) const;

private:
    void CountdownStart(const CountdownerPtr& cd);
    void Tick(const CountdownerPtr& cd);
    void CountdownEnd(const CountdownerPtr& cd);
    void Forget(const CountdownerPtr& cd);

    std::vector<CountdownerPtr> m_AllCDs;
};

} // namespace Moxhaven::Game
