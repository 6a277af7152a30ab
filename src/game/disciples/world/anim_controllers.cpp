/*
 * Starts animation clips by name and renews the shaders of skeleton materials. The two controllers
 * answer the same call differently: the skeleton is given the clip and `loop`, while the
 * animator's first layer is replaced, unless it has that clip already or there is no animator. The
 * rebinding component searches the skeletons below it each time and keeps no list.
 */
#include "game/disciples/world/anim_controllers.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/bodies/bodies.h"
#include "engine/input/input.h"
#include "framework/runtime/core/log.h"

namespace Moxhaven::Game {

AnimController2D::AnimController2D(Skeleton& skeleton) : m_Skeleton(&skeleton) {
    skeleton.Initialize(false);
}

void AnimController2D::PlayAnim(const std::string& anim, bool loop) {
    m_Skeleton->Play(anim, loop);
}

AnimController3D::AnimController3D(Animator* animator) : m_Animator(animator) {}

void AnimController3D::PlayAnim(const std::string& anim, bool /*loop*/) {
    if (m_Animator && m_Animator->layers[0].name != anim) m_Animator->layers[0] = {anim};
}

Routine SkeletonShaderRebind::BindSoon() {
    co_await NextFrame();
    Rebind();
    if (!m_NeedBindAgain) co_return;
    co_await WaitSeconds(2);
    Rebind();
}

void SkeletonShaderRebind::EachFrame() {
    if (Input::GetKeyDown(KeyCode::O)) Rebind();
}

void SkeletonShaderRebind::Rebind() const {
    for (const Ref<Skeleton>& skeleton : GetComponentsInChildren<Skeleton>()) {
        const Ref<Material> material = skeleton->GetComponent<Material>();
        if (!material || !material->shader) continue;
        // A shader that is not found by name is left in place, at the cost of a warning.
        if (ShaderPtr found = Shader::Find(material->shader->name)) {
            material->shader = std::move(found);
        } else {
            Log::w("unable to refresh shader: " + material->shader->name + " in material " + skeleton->node().name());
        }
    }
}

} // namespace Moxhaven::Game
