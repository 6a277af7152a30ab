#pragma once

#include "engine/scene/node.h"

namespace Brask::CustomExtensions {

/// Calls once after `delay` seconds of real time, and in the next frame at the soonest, unless the component is
/// destroyed or hidden before then.
RoutineHandle CallWithDelay(Component& component, Action call, float delay);

} // namespace Brask::CustomExtensions
