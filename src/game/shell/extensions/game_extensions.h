#pragma once

#include "base/date_time.h"
#include "game/shell/extensions/shared_extensions.h"

class Skeleton;

namespace Moxhaven::Game {

/// The base of what `CreateHandler` makes. Such classes are added to `ClassRegistry<BasicHandler>`.
class BasicHandler {
public:
    virtual ~BasicHandler() = default;
};

/// The game's clock texts, and a few questions to the services.
namespace GameExtensions {

using namespace SharedExtensions;

/// The game's time stamps are seconds since 1970 began on the local wall clock, as text.
std::string GetTimeStamp();
/// Throws for a text that is no number, or no moment of the calendar.
DateTime GetTimeFromTimestamp(std::string_view timestamp);
/// On the local wall clock too.
int64_t CurrentTimeMillis();
/// True on the first call of each day. A stored day that is no date keeps it false.
bool CheckIsNewDay();

template <class T = BasicHandler>
std::shared_ptr<T> CreateHandler(const std::string& className) {
    return CustomExtensions::CreateHandler<T>(className);
}

/// Whether the ad interface of that name has an advertisement to show.
bool IsRewardReady(const std::string& adInterface);
/// Whether the game was installed by way of an advertisement.
bool IsAttributionNonOrganic();

/// Gives the skeleton another rig, and starts it afresh.
void LoadSkeletonAnimAsset(Skeleton& skeleton, const std::string& asset);

} // namespace GameExtensions

} // namespace Moxhaven::Game
