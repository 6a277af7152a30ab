// The tutorial's beats. Each is a trigger that waits for one event and, when its step ends, sends the next beat's.
#pragma once

namespace Moxhaven::Game {

void RegisterTutorialTriggers();

} // namespace Moxhaven::Game
