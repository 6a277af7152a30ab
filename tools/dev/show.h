#pragma once

#include "engine/scene/node.h"

/// Puts one template on an empty scene, under a canvas if it is made of widgets and before a camera if it is part of
/// the world. Its scripts are left out, since they would want the rest of the game. `view` is the camera's place and,
/// as z, its size.
Node& StageTemplate(const std::string& name, Vec3 view);
