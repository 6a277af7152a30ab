#pragma once

#include "engine/scene/node.h"

namespace Brask::SceneObjectHelper {

/// The node at "a/b/c" below `root`. Without a root, "a" is the first active node of that name anywhere.
/// With `build`, whatever is missing along the path is created. Null for the empty path.
Ref<Node> FindSceneObject(Node* root, std::string_view path, bool build);

} // namespace Brask::SceneObjectHelper
