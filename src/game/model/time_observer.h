#pragma once

#include "game/model/game_namespace.h"

#include <string>

namespace Moxhaven::Game {

/// Something that `TimeUpdateMgr` ticks once a second, or once every few.
class ITimeObserver {
public:
    virtual ~ITimeObserver() = default;

    /// In ticks; at least 1.
    virtual int GetTickInterval() const { return 1; }
    /// The observer has run out once this reaches `GetTotalSeconds`.
    virtual int GetTickCount() const = 0;
    virtual int GetTotalSeconds() const = 0;

    virtual void OnStart() {}
    virtual void OnTick(int count) = 0;
    virtual void OnFinished() {}
    virtual void OnPause() {}
    virtual void OnResume() {}

    virtual bool ShouldRemoveWhenMapChanged() const { return false; }
    virtual std::string GetID() const = 0;
};

} // namespace Moxhaven::Game
