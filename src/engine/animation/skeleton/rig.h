#pragma once

#include "base/delegate.h"
#include "base/enum_names.h"
#include "base/geometry.h"

#include <map>
#include <string>
#include <vector>

/// A bone's place in its parent's space, in the art's pixels.
struct BonePose {
    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};
};

/// Everything that a clip can change.
struct Pose {
    std::vector<BonePose> bones;
    /// For each slot, an index into `Rig::pictures`.
    std::vector<int> pictures;

    /// Moves the bones `t` of the way to `to`. The pictures stay.
    void BlendTo(const Pose& to, float t);
};

/// How a key is approached: `In` gathers speed like a blow, `Out` loses it like a recoil.
NAMED_ENUM(KeyEase, Smooth, Linear, In, Out)

/// One motion: whole poses at rising times, from 0 to its length.
struct Clip {
    struct Key {
        float time = 0;
        KeyEase ease = KeyEase::Smooth;
        Pose pose;
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    float length() const { return keys.back().time; }
    void Sample(float time, Pose& pose) const;

    std::vector<Key> keys;
    std::vector<Event> events;
};

/// A skeleton, the clips that move it and the figures that dress it. docs/figures.md describes the format.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1; ///< Always an earlier bone.
    };
    /// Two bones that bend so as to reach a third: clips place hands and feet, and elbows and knees follow.
    struct Limb {
        int upper = 0, lower = 0, end = 0;
        float lowerLength = 0;
        float bend = 1; ///< The side that the joint goes to, 1 or -1.
    };
    struct Slot {
        std::string name;
        int bone = 0;
    };
    /// What stands for each "{name}" in the pictures.
    using Parts = std::map<std::string, std::string>;
    struct Skin {
        std::string name;
        Parts parts;
    };

    /// `source` gives the text of a rig file by its name. Throws `ContentError`.
    static Rig Read(const std::string& name, const Delegate<std::string(const std::string&)>& source);

    /// -1 when there is none.
    int FindBone(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;
    /// The sprite of each picture in a skin; empty where nothing shows.
    std::vector<std::string> SpriteNames(const Skin& skin) const;
    /// Each bone's map into the figure's space.
    void Solve(const Pose& pose, std::vector<Affine>& placed) const;

    /// Design pixels to one of the art's.
    float scale = 1;
    std::vector<Bone> bones;
    std::vector<Limb> limbs;
    /// From back to front.
    std::vector<Slot> slots;
    std::vector<std::string> pictures;
    Pose setup;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
    /// Every figure has a skin; it starts in the first.
    std::map<std::string, std::vector<Skin>> figures;
};
