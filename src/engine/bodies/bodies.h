#pragma once

// Components that hold the state of a physical or animated model. The world is flat and nothing simulates them:
// they are there for the code that sets such state and reads it back.

#include "engine/render/shader.h"
#include "engine/scene/node.h"

#include <map>

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class RigidBody : public Component {
public:
    /// A kinematic body takes none.
    void AddForce(Vec3 force, ForceMode mode) {
        if (!isKinematic) appliedForces[mode] += force;
    }

    bool isKinematic = false;
    Vec3 velocity;
    float drag = 0, angularDrag = 0;
    std::map<ForceMode, Vec3> appliedForces;
};

/// One clip at a time.
class Animation : public Component {
public:
    std::string clip;
    float speed = 1, normalizedTime = 0;
};

/// One state for each layer.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float normalizedTime = 0;
    };

    std::map<int, State> layers;
    bool holdsPose = false;
};

/// How the renderer on the same node is to be drawn.
class Material : public Component {
public:
    ShaderPtr shader;
};
