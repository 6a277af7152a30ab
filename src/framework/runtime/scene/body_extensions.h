#pragma once

// Conveniences over the bodies, colliders, animations and renderers of a node and its active descendants.

#include "engine/bodies/bodies.h"
#include "engine/render/texture.h"

namespace Brask::CustomExtensions {

/// Bodies on nodes tagged "StayKinematic" stay kinematic.
void SetRigidBodiesKinematic(const Node& obj, bool state);
void AddRigidBodiesForce(const Node& obj, float x, float y, float z, ForceMode mode);
void SetRigidBodiesDrag(const Node& obj, float value);
void SetRigidBodiesAngularDrag(const Node& obj, float value);
void SetColliderEnable(const Node& obj, bool state);

/// These hold one pose.
void SampleAnim(Animator& animator, std::string stateName, float normalizedTime, int layer);
void SampleAnim(Animation& animation, std::string stateName, float normalizedTime);
void PlayAnim(Animation& animation, std::string stateName);

/// Of the sprite on the node itself, in the world; zero without one.
Vec3 GetMeshSize(const Node& obj);
/// The mean of the centres of all its sprites; the node's own position without any.
Vec3 GetMeshCenter(const Node& obj);

/// A square copy of a texture, cut or padded at its top and right.
TexturePtr toTexture2D(const Texture& renderTexture, int size);

} // namespace Brask::CustomExtensions

namespace Brask::Helper {

void SetCollider(const Node* go, bool hasColider);
/// For every renderer of the subtree that has a material, particle effects excepted.
void SetShaderRecursively(const Node* parent, const ShaderPtr& s);

} // namespace Brask::Helper
