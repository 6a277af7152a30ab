/*
 * Registers the skeleton, bone follower, particle effect and timed removal components with the
 * component registry in one call.
 */
#include "engine/animation/components.h"

#include "engine/animation/particles/particle_effect.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/sprites.h"
#include "engine/scene/component_registry.h"

void RegisterAnimationComponents() {
    ComponentRegistry::Add<Skeleton, BoneFollower, ParticleEffect, TimedRemoval>();
}
