/*
 * Holds the quit flag's setter and the choice of the node that receives a new singleton component.
 */
#include "framework/runtime/core/mono_singleton.h"

#include "base/type_name.h"
#include "framework/runtime/scene/scene_object_helper.h"

namespace Brask {

void MonoSingleton::SetApplicationQuit(bool quit) {
    m_IsApplicationQuit = quit;
    // Without this the flag would stay set and CreateMonoSingleton would keep returning null.
    Singletons::AtReset([] { m_IsApplicationQuit = false; });
}

Node& MonoSingleton::HomeOf(const std::type_info& type, std::string_view path) {
    const Ref<Node> home = SceneObjectHelper::FindSceneObject(nullptr, path, true);
    return home ? *home : *Node::Create("Singleton of " + TypeName(type));
}

} // namespace Brask
