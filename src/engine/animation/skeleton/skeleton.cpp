/*
 * Plays a rig's clips on a node and draws the result. Play and SetToSetupPose go through SetTrack,
 * and EachFrame advances the track and sends its events, but the bones are worked out only when
 * Draw or a query calls UpdatePose. Slots, pictures and sprites are linked by index: a slot's
 * entry in the pose picks a picture, which picks a sprite of the skin. BoneFollower uses the same
 * query to carry a node along.
 */
#include "engine/animation/skeleton/skeleton.h"

#include "base/console.h"
#include "base/format.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprites.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/placement.h"

#include <algorithm>

namespace {

constexpr float kCrossFadeSeconds = 0.08f;
// How long a clip that the rig lacks pretends to last, so that its completion still comes.
constexpr float kMissingClipSeconds = 0.5f;
/// In world units: no clip draws farther than this from the figure's feet.
constexpr float kReach = 3;

const Rig& RigNamed(const std::string& name) {
    // Rigs are shared by all skeletons and kept for good. Map entries do not move, so the pointers
    // that skeletons hold to rigs and clips stay valid.
    static std::map<std::string, Rig> rigs;
    if (const auto found = rigs.find(name); found != rigs.end()) return found->second;
    const auto source = [](const std::string& file) {
        const auto asset = Assets::Find<TextAsset>(file);
        if (!asset) throw std::runtime_error("There is no rig file " + file);
        return asset->text;
    };
    // The right side runs first: if reading throws, no empty rig is left behind and the next call
    // tries again.
    return rigs[name] = Rig::Read(name, source);
}

} // namespace

void Skeleton::Initialize(bool discard) {
    if (discard)
        onEvent.Clear();
    else if (m_Rig)
        return;

    // Stays null if the rig or figure is not found, so a later Play or SetSkin tries again.
    m_Rig = nullptr;
    Guarded([this] {
        const Rig& found = RigNamed(rig);
        if (!found.figures.contains(figure)) return Console::Error(Format("{0} has no figure {1}", rig, figure));
        // Must be set before Wear, which reads the pictures from it.
        m_Rig = &found;
        Wear(found.figures.at(figure).front());
    });
    SetToSetupPose();
}

void Skeleton::Play(std::string_view clip, bool loop, Action onComplete) {
    Initialize(false);
    Track track{.name = std::string(clip), .loop = loop, .onComplete = std::move(onComplete)};
    if (m_Rig) {
        track.clip = m_Rig->FindClip(clip);
        if (!track.clip) Console::Warning(Format("{0} has no clip {1}", rig, track.name));
        // Brings the pose up to date while the old track is still in place; it is what the new
        // clip fades from.
        UpdatePose();
        m_PoseBefore = m_Pose;
        // A somersault ends a whole turn from where the next clip begins.
        for (BonePose& bone : m_PoseBefore.bones) bone.angle = std::remainder(bone.angle, 360.0f);
    }
    SetTrack(std::move(track));
}

void Skeleton::SetToSetupPose() {
    // An age of the full fade skips the blend with the earlier pose, and being over stops
    // EachFrame from advancing it.
    SetTrack({.isOver = true, .age = kCrossFadeSeconds});
}

void Skeleton::SetTrack(Track track) {
    m_Track = std::move(track);
    // Lets the loop in EachFrame notice that a callback has changed the track.
    ++m_TrackSerial;
    m_IsPoseStale = true;
}

void Skeleton::SetSkin(std::string_view name) {
    Initialize(false);
    if (!m_Rig) return;
    const auto& skins = m_Rig->figures.at(figure);
    const auto found = std::ranges::find(skins, name, &Rig::Skin::name);
    if (found == skins.end()) return Console::Error(Format("{0} has no skin {1}", figure, std::string(name)));
    Wear(*found);
}

void Skeleton::Wear(const Rig::Skin& skin) {
    m_Skin = skin.name;
    m_Sprites.clear();
    for (const std::string& name : m_Rig->SpriteNames(skin)) {
        // An empty name and a missing sprite both leave a null entry, which keeps the indices in
        // step with the rig's pictures and is skipped in drawing.
        m_Sprites.push_back(name.empty() ? nullptr : Sprites::Find(name));
        if (!name.empty() && !m_Sprites.back()) Console::Error(Format("{0} lacks the sprite {1}", figure, name));
    }
}

void Skeleton::EachFrame() {
    if (m_Track.isOver || Time::deltaTime() <= 0) return;
    m_Track.time += Time::deltaTime() * m_Track.rate;
    // The age ignores the rate, so a slowed clip fades in just as fast.
    m_Track.age += Time::deltaTime();
    m_IsPoseStale = true;

    const Clip* clip = m_Track.clip;
    const float length = clip ? clip->length() : kMissingClipSeconds;
    // A listener may destroy this skeleton or start another clip, so both are checked before the
    // track is touched again.
    const auto isCurrent = [this, serial = m_TrackSerial] { return IsAlive() && serial == m_TrackSerial; };
    while (isCurrent() && !m_Track.isOver) {
        // Events go before the end of the loop, so one at the very end is sent before the time
        // wraps.
        if (clip && m_Track.nextEvent < clip->events.size() && clip->events[m_Track.nextEvent].time <= m_Track.time) {
            // The name is copied because a listener may replace the track that holds it.
            onEvent(std::string(m_Track.name), clip->events[m_Track.nextEvent++].name);
        } else if (m_Track.time >= length) {
            m_Track.isOver = !m_Track.loop;
            // Takes off one length at a time: with a length of 0.5, a time of 1.2 completes twice
            // and ends at 0.2. Without a loop the time stays past the end, which holds the last
            // pose.
            if (m_Track.loop) m_Track.time -= length;
            m_Track.nextEvent = 0;
            m_Track.onComplete();
        } else {
            break;
        }
    }
}

// Needs a rig, which the callers check first.
void Skeleton::UpdatePose() {
    if (!std::exchange(m_IsPoseStale, false)) return;
    if (m_Track.clip)
        m_Track.clip->Sample(m_Track.time, m_Pose);
    else
        m_Pose = m_Rig->setup;
    // Pulls the new pose back towards the old one: at an age of 0.02 the old still weighs three
    // quarters. Only bones blend, so the new clip's pictures show at once. It comes before Solve
    // so that limbs reach for the blended ends.
    if (m_Track.age < kCrossFadeSeconds) m_Pose.BlendTo(m_PoseBefore, 1 - m_Track.age / kCrossFadeSeconds);
    m_Rig->Solve(m_Pose, m_Placed);
}

Affine Skeleton::rigToNode() const {
    const float scale = m_Rig->scale / PIXELS_PER_UNIT;
    return {{scale, 0}, {0, scale}, {}};
}

Vec2 Skeleton::BonePosition(std::string_view bone) {
    const int index = m_Rig ? m_Rig->FindBone(bone) : -1;
    if (index < 0) throw std::out_of_range(Format("{0} has no bone {1}", rig, std::string(bone)));
    UpdatePose();
    return rigToNode().Point(m_Placed[index].origin);
}

std::optional<Rect> Skeleton::SlotBounds(std::string_view slot) {
    return PlacedSlot(slot, false);
}

std::optional<Rect> Skeleton::SlotOpaqueBounds(std::string_view slot) {
    return PlacedSlot(slot, true);
}

std::optional<Rect> Skeleton::PlacedSlot(std::string_view slot, bool opaque) {
    if (!m_Rig) return std::nullopt;
    const auto found = std::ranges::find(m_Rig->slots, slot, &Rig::Slot::name);
    if (found == m_Rig->slots.end()) return std::nullopt;
    UpdatePose();
    const auto index = static_cast<size_t>(found - m_Rig->slots.begin());
    const SpritePtr& sprite = m_Sprites[m_Pose.pictures[index]];
    if (!sprite) return std::nullopt;
    const Rect bounds = sprite->bounds();
    if (!opaque) return MapRect(rigToNode() * m_Placed[found->bone], bounds);
    // Texel by texel, as it is drawn.
    Vec2 low{1, 1}, high{0, 0};
    const int columns = sprite->rect.width, rows = sprite->rect.height;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const Vec2 fraction{(static_cast<float>(x) + 0.5f) / static_cast<float>(columns),
                                (static_cast<float>(y) + 0.5f) / static_cast<float>(rows)};
            if (sprite->AlphaAt(fraction) <= 0.5f) continue;
            low = {std::min(low.x, fraction.x), std::min(low.y, fraction.y)};
            high = {std::max(high.x, fraction.x), std::max(high.y, fraction.y)};
        }
    // The limits started the wrong way round, so they are still crossed if no texel was opaque
    // enough.
    if (high.x < low.x) return std::nullopt;
    // The limits are texel centres, so half a texel is added on each side. If only the second of 4
    // columns counts, its centre 0.375 becomes 0.25 to 0.5.
    const Vec2 texel{0.5f / static_cast<float>(columns), 0.5f / static_cast<float>(rows)};
    const Vec2 from = low - texel, to = high + texel;
    return MapRect(rigToNode() * m_Placed[found->bone],
                   {bounds.x + from.x * bounds.width, bounds.y + from.y * bounds.height, (to.x - from.x) * bounds.width,
                    (to.y - from.y) * bounds.height});
}

void Skeleton::Draw(DrawList& list, const Camera&) {
    const float reach = kReach * list.transform.yAxis.Length();
    const Vec2 feet = list.transform.origin;
    // Comes before UpdatePose, so a figure outside the clip area is not posed.
    if (!m_Rig || !list.clip().Overlaps({feet.x - reach, feet.y - reach, 2 * reach, 2 * reach})) return;

    UpdatePose();
    const Affine rigToScreen = list.transform * rigToNode();
    for (size_t i = 0; i < m_Rig->slots.size(); ++i) {
        const SpritePtr& sprite = m_Sprites[m_Pose.pictures[i]];
        if (!sprite) continue;
        list.transform = rigToScreen * m_Placed[m_Rig->slots[i].bone];
        list.AddSprite(*sprite, sprite->bounds(), color);
    }
}

void BoneFollower::AfterFrame() {
    if (node().childCount() == 0) return;
    const Ref<Skeleton> skeleton = GetComponentInParent<Skeleton>();
    // BonePosition throws without a rig, so a skeleton that is not ready leaves the node where it
    // is.
    if (!skeleton || !skeleton->isReady()) return;
    node().SetPosition(skeleton->node().TransformPoint(skeleton->BonePosition(bone)));
}
