/*
 * Turns clips into placed bones. Clip::Sample finds the keys around a time and blends their poses,
 * and Rig::Solve chains the result from parent to child before Reach bends the limbs towards their
 * ends. The lookups and SpriteNames serve whoever plays and dresses the rig.
 */
#include "engine/animation/skeleton/rig.h"

#include "base/text.h"

namespace {

float Eased(KeyEase ease, float t) {
    switch (ease) {
    case KeyEase::Smooth: return t * t * (3 - 2 * t);
    case KeyEase::In: return t * t;
    case KeyEase::Out: return t * (2 - t);
    case KeyEase::Linear: break;
    }
    return t;
}

/// The angle of a triangle between its sides `a` and `b`. Sides that cannot meet lie flat.
float AngleBetween(float a, float b, float opposite) {
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)) / kDegreesToRadians;
}

/// Limbs are drawn hanging down. An end that is out of reach is drawn in, so that a tool never leaves its hand.
void Reach(const Rig::Limb& limb, const Affine& parent, const Pose& pose, std::vector<Affine>& placed) {
    const Vec2 root = pose.bones[limb.upper].position;
    const Vec2 joint = pose.bones[limb.lower].position;
    // Solve has already placed the end bone, and its origin is the target. It is brought into the
    // space of the upper bone's parent, where the root is given.
    const Vec2 way = parent.Inverse().Point(placed[limb.end].origin) - root;
    // Kept above zero because AngleBetween divides by it.
    const float distance = std::max(way.Length(), 0.01f);

    // The turn that takes straight down to the target: a target directly to the right gives 90.
    const float aim = std::atan2(way.x, -way.y) / kDegreesToRadians;
    const float spread = AngleBetween(joint.Length(), distance, limb.lowerLength);
    // A straight limb has a fold of 0. With lengths 3 and 4 and a target 5 away, the joint's angle
    // is 90 and so is the fold.
    const float fold = 180 - AngleBetween(joint.Length(), limb.lowerLength, distance);
    // Only the positions of the upper and lower bones count; the angles and scales that the clip
    // gave them are replaced.
    placed[limb.upper] = parent * Affine::From(root, aim + limb.bend * spread, {1, 1});
    placed[limb.lower] = placed[limb.upper] * Affine::From(joint, -limb.bend * fold, {1, 1});
    placed[limb.end].origin = placed[limb.lower].Point({0, -limb.lowerLength});
}

} // namespace

void Pose::BlendTo(const Pose& to, float t) {
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i].position = Lerp(bones[i].position, to.bones[i].position, t);
        // Angles are not wrapped: halfway from 350 to 10 is 180. Whole turns between keys are
        // therefore played out.
        bones[i].angle = Lerp(bones[i].angle, to.bones[i].angle, t);
        bones[i].scale = Lerp(bones[i].scale, to.bones[i].scale, t);
    }
}

void Clip::Sample(float time, Pose& pose) const {
    // Finds the first key after the time. A first key at 0 and the clamp ensure that there is one
    // before it. With keys at 0.2 and 0.6, time 0.3 is a quarter of the way, which Smooth turns
    // into about 0.16. Past the last key its pose holds.
    const auto next = std::ranges::upper_bound(keys, std::max(time, 0.0f), {}, &Key::time);
    const Key& last = *std::prev(next);
    pose = last.pose;
    if (next != keys.end()) pose.BlendTo(next->pose, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

int Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : int(found - bones.begin());
}

const Clip* Rig::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second.get();
}

std::vector<std::string> Rig::SpriteNames(const Skin& skin) const {
    std::vector<std::string> names = pictures;
    for (const auto& [part, value] : skin.parts) {
        const std::string mark = "{" + part + "}";
        for (std::string& name : names) name = ReplaceAll(name, mark, value);
    }
    return names;
}

void Rig::Solve(const Pose& pose, std::vector<Affine>& placed) const {
    placed.resize(bones.size());
    const auto parentOf = [&](size_t bone) { return bones[bone].parent < 0 ? Affine{} : placed[bones[bone].parent]; };
    for (size_t i = 0; i < bones.size(); ++i) {
        placed[i] = parentOf(i) * Affine::From(pose.bones[i].position, pose.bones[i].angle, pose.bones[i].scale);
    }
    // Limbs come last because they need the ends placed.
    for (const Limb& limb : limbs) Reach(limb, parentOf(limb.upper), pose, placed);
}
