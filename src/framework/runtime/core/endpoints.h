#pragma once

// Marks a component as one end of a client and server pair.

#include "engine/scene/node.h"

namespace Brask {

class AbstractClient : public Component {};
class AbstractServer : public Component {};

} // namespace Brask
