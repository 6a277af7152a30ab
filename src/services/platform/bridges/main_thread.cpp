/*
 * Compares the calling thread with the one recorded during static initialisation, then runs or
 * posts the action.
 */
#include "services/platform/bridges/main_thread.h"

#include "engine/scene/scene.h"

#include <thread>

namespace Brask {
namespace {

const std::thread::id s_MainThread = std::this_thread::get_id();

} // namespace

void RunOnMainThread(Action action) {
    // Here the action has finished, or thrown, before the caller goes on; a posted one has not.
    if (std::this_thread::get_id() == s_MainThread) return action();
    Scene::Post(std::move(action));
}

} // namespace Brask
