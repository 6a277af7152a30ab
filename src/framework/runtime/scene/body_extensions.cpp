/*
 * Applies a setting to the bodies, colliders or materials under a node, starts or freezes
 * animations, and measures sprites in world space. The size and centre functions share
 * WorldBounds, which turns a sprite's local rectangle into an upright box in the world. The
 * texture copy stands apart from these.
 */
#include "framework/runtime/scene/body_extensions.h"

#include "engine/animation/particles/particle_effect.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"

namespace Brask {
namespace {

std::vector<Ref<RigidBody>> BodiesOf(const Node& obj) {
    return obj.GetComponentsInChildren<RigidBody>();
}

// The upright box that encloses the turned and scaled sprite. A 4 by 2 sprite turned by 90 degrees
// has across (0, 4) and up (-2, 0), so half is (1, 2) and the box is 2 wide and 4 high. Without
// the absolute values, opposite signs would cancel and shrink the box.
Rect WorldBounds(const SpriteRenderer& renderer) {
    const Rect local = renderer.bounds();
    const Affine& toWorld = renderer.node().localToWorld();
    const Vec2 across = toWorld.xAxis * local.width, up = toWorld.yAxis * local.height;
    const Vec2 half = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} / 2;
    const Vec2 centre = toWorld.Point(local.center());
    return Rect::FromCorners(centre - half, centre + half);
}

} // namespace

namespace CustomExtensions {

void SetRigidBodiesKinematic(const Node& obj, bool state) {
    // A tagged body is made kinematic even when `state` is false and it was not so before.
    for (RigidBody* body : BodiesOf(obj)) body->isKinematic = state || body->node().tag() == "StayKinematic";
}

void AddRigidBodiesForce(const Node& obj, float x, float y, float z, ForceMode mode) {
    for (RigidBody* body : BodiesOf(obj)) body->AddForce({x, y, z}, mode);
}

void SetRigidBodiesDrag(const Node& obj, float value) {
    for (RigidBody* body : BodiesOf(obj)) body->drag = value;
}

void SetRigidBodiesAngularDrag(const Node& obj, float value) {
    for (RigidBody* body : BodiesOf(obj)) body->angularDrag = value;
}

void SetColliderEnable(const Node& obj, bool state) {
    for (Collider* collider : obj.GetComponentsInChildren<Collider>()) collider->SetEnabled(state);
}

void SampleAnim(Animator& animator, std::string stateName, float normalizedTime, int layer) {
    animator.layers[layer] = {std::move(stateName), normalizedTime};
    animator.holdsPose = true;
}

void SampleAnim(Animation& animation, std::string stateName, float normalizedTime) {
    // PlayAnim comes first because it sets the speed to 1 and may rewind; called last, it would
    // undo the pose.
    PlayAnim(animation, std::move(stateName));
    animation.normalizedTime = normalizedTime;
    animation.speed = 0;
}

void PlayAnim(Animation& animation, std::string stateName) {
    // Only a change of clip rewinds. Playing the current clip again goes on from where it stands,
    // which also resumes one frozen by SampleAnim.
    if (animation.clip != stateName) animation.normalizedTime = 0;
    animation.clip = std::move(stateName);
    animation.speed = 1;
}

Vec3 GetMeshSize(const Node& obj) {
    const auto renderer = obj.GetComponent<SpriteRenderer>();
    return renderer ? WorldBounds(*renderer).size() : Vec2{};
}

// Each sprite counts equally, whatever its size: centres at x 0 and 6 give 3. The check for an
// empty list also avoids a division by zero.
Vec3 GetMeshCenter(const Node& obj) {
    const auto renderers = obj.GetComponentsInChildren<SpriteRenderer>();
    Vec3 sum;
    for (const SpriteRenderer* renderer : renderers) sum += WorldBounds(*renderer).center();
    return renderers.empty() ? obj.position() : sum / static_cast<float>(renderers.size());
}

TexturePtr toTexture2D(const Texture& renderTexture, int size) {
    const Bitmap& source = renderTexture.pixels();
    Bitmap square(size, size);
    // Rows are counted from the bottom, so the lower left corner stays in place. With size 4 and a
    // source 6 high, `up` 1 copies row 5 to row 3 and `up` 4 copies row 2 to row 0; source rows 0
    // and 1 are cut. A source 2 high fills only rows 2 and 3.
    for (int up = 1; up <= std::min(size, source.height); ++up) {
        for (int x = 0; x < std::min(size, source.width); ++x)
            square.At(x, size - up) = source.At(x, source.height - up);
    }
    const auto texture = std::make_shared<Texture>(std::move(square));
    texture->mipmaps = false;
    return texture;
}

} // namespace CustomExtensions

void Helper::SetCollider(const Node* go, bool hasColider) {
    if (go) CustomExtensions::SetColliderEnable(*go, hasColider);
}

void Helper::SetShaderRecursively(const Node* parent, const ShaderPtr& s) {
    if (!parent) return;
    for (Material* material : parent->GetComponentsInChildren<Material>(true)) {
        if (material->GetComponent<Renderer>() && !material->GetComponent<ParticleEffect>()) material->shader = s;
    }
}

} // namespace Brask
