// The game stands on the framework, and names it without a prefix.
#pragma once

namespace Brask {}

namespace Moxhaven::Game {
using namespace Brask;
}
