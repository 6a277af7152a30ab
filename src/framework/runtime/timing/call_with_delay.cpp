/*
 * Runs a delayed call as a coroutine owned by the component.
 */
#include "framework/runtime/timing/call_with_delay.h"

namespace Brask::CustomExtensions {
namespace {

// The parameters are taken by value, because the coroutine outlives the caller's arguments.
Routine WaitThenCall(Action call, float delay) {
    co_await WaitRealSeconds(delay);
    call();
}

} // namespace

RoutineHandle CallWithDelay(Component& component, Action call, float delay) {
    return component.StartRoutine(WaitThenCall(std::move(call), delay));
}

} // namespace Brask::CustomExtensions
