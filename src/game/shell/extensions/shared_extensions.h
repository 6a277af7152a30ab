#pragma once

#include "framework/runtime/collections/list_extensions.h"
#include "framework/runtime/core/class_registry.h"
#include "framework/runtime/scene/body_extensions.h"
#include "framework/runtime/scene/node_extensions.h"
#include "framework/runtime/text/text_extensions.h"
#include "framework/runtime/timing/call_with_delay.h"
#include "framework/runtime/timing/time_stamps.h"
#include "game/model/game_namespace.h"

/// What `GameExtensions` and `EngineExtensions` both offer: the framework's conveniences, taking whole vectors.
/// A name that one of the two declares itself hides the framework's.
namespace Moxhaven::Game::SharedExtensions {

using namespace CustomExtensions;

inline void SetPos(Node& obj, Vec3 position) {
    obj.SetPosition(position);
}
inline void SetLocalPos(Node& obj, Vec3 position) {
    obj.SetLocalPosition(position);
}
inline void SetAngle(Node& obj, Vec3 angles) {
    obj.SetLocalRotation(angles.z);
}
inline void LookAtXZ(Node& obj, Vec3 target) {
    CustomExtensions::LookAtXZ(obj, target.x, target.y, target.z);
}
inline void Reset(Node& obj) {
    ResetTrs(obj);
}
inline void AddRigidBodiesForce(const Node& obj, Vec3 force, ForceMode mode) {
    CustomExtensions::AddRigidBodiesForce(obj, force.x, force.y, force.z, mode);
}

} // namespace Moxhaven::Game::SharedExtensions
