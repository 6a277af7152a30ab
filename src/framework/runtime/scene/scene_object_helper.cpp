/*
 * Walks a slash-separated path name by name, each node found or created serving as the root for
 * the next, and returns the last.
 */
#include "framework/runtime/scene/scene_object_helper.h"

#include "base/text.h"
#include "engine/scene/scene.h"

Ref<Node> Brask::SceneObjectHelper::FindSceneObject(Node* root, std::string_view path, bool build) {
    Ref<Node> found;
    for (const std::string& name : Words(path, "/")) {
        found = root ? root->Find(name) : Scene::Find(name);
        if (!found && !build) return nullptr;
        if (!found) found = Node::Create(name, root);
        root = found;
    }
    return found;
}
