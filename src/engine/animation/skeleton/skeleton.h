#pragma once

#include "base/delegate.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <optional>

/// Draws one of a rig's figures with its feet on the node, and plays one clip at a time on it, in scaled time.
class Skeleton : public Renderer {
    COMPONENT(Skeleton, Renderer)

public:
    /// Finds the rig and the figure, which also happens by itself on first use; what is missing is logged.
    /// `discard` forgets the clip, the skin and the listeners of an earlier life.
    void Initialize(bool discard);
    bool isReady() const { return m_Rig != nullptr; }

    /// Replaces the running clip, whose events and completion are then never heard again. `onComplete` is called at
    /// the end of every loop, and may start another clip. A name that the rig lacks stands still, and completes too.
    void Play(std::string_view clip, bool loop, Action onComplete = nullptr);
    /// Drops the clip, and stands as the rig was drawn.
    void SetToSetupPose();
    /// Empty when nothing plays.
    const std::string& clipName() const { return m_Track.name; }
    /// How far into its loop the running clip is, in the clip's own seconds.
    float clipTime() const { return m_Track.time; }
    /// Plays the running clip at `rate` times its own speed, as a figure that walks slower takes its steps slower; a
    /// new clip plays at its own speed.
    void SetRate(float rate) { m_Track.rate = rate; }

    /// An unknown name is logged and changes nothing.
    void SetSkin(std::string_view name);
    const std::string& skin() const { return m_Skin; }

    /// Where a bone is now, in the node's space. Throws for an unknown name.
    Vec2 BonePosition(std::string_view bone);
    /// What the picture of a named slot covers now, in the node's space; none when the slot shows nothing.
    std::optional<Rect> SlotBounds(std::string_view slot);
    /// The same about the picture's pixels that are more than half opaque, which its margins are not.
    std::optional<Rect> SlotOpaqueBounds(std::string_view slot);

    void Draw(DrawList& list, const Camera& camera) override;

    /// The clip's name and the event's. However long a frame is, every event in it is sent, in order.
    Signal<const std::string&, const std::string&> onEvent;

    std::string rig, figure;
    Color color;

protected:
    void WhenCreated() override { Initialize(false); }
    void EachFrame() override;

private:
    struct Track {
        std::string name;
        const Clip* clip = nullptr;
        bool loop = false, isOver = false;
        float time = 0; ///< Within the loop.
        float rate = 1;
        float age = 0;
        size_t nextEvent = 0;
        Action onComplete;
    };

    void SetTrack(Track track);
    void Wear(const Rig::Skin& skin);
    void UpdatePose();
    Affine rigToNode() const;
    /// A slot's picture, or the part of it more than half opaque, in the node's space.
    std::optional<Rect> PlacedSlot(std::string_view slot, bool opaque);

    const Rig* m_Rig = nullptr;
    std::string m_Skin;
    /// For each of the rig's pictures.
    std::vector<SpritePtr> m_Sprites;

    Track m_Track;
    /// Tells a callback's caller that the track has been replaced under it.
    int m_TrackSerial = 0;

    /// Worked out only when someone looks, so a figure off the screen costs next to nothing.
    Pose m_Pose, m_PoseBefore;
    std::vector<Affine> m_Placed;
    bool m_IsPoseStale = true;

    FIELDS(rig, figure, color)
};

/// Keeps its node on a bone of the nearest skeleton above it while anything hangs on it, which it moves there before
/// it is drawn. With nothing on it, it stays where it was, which spares working out the pose of a figure not drawn.
class BoneFollower : public Component {
    COMPONENT(BoneFollower, Component)

public:
    std::string bone;

protected:
    void AfterFrame() override;

    FIELDS(bone)
};
