#pragma once

#include "base/delegate.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

#include <string_view>

/// Where the engine's own systems join a frame.
enum class FramePhase {
    /// After posted actions, before any component: deliveries and pointer events.
    Begin,
    /// After `EachFrame` and the routines: tweens and other animation.
    Animate,
    /// After `AfterFrame` and the frame's destruction, just before drawing.
    Layout,
};

/// The one tree of nodes, and the frame that drives it. Main thread only, but for `Post`.
class Scene {
public:
    /// The hidden parent of the nodes at the top of the scene.
    static Node& Root();
    /// The hidden parent of template prototypes. Nothing below it is ever active.
    static Node& Shelf();

    /// The first active node whose path ends in `path`.
    static Ref<Node> Find(std::string_view path);
    template <class T>
    static Ref<T> FindComponent() {
        return Root().GetComponentInChildren<T>();
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
        return Root().GetComponentsInChildren<T>(includeInactive);
    }

    /// Runs one frame, `elapsed` seconds after the last. A virtual wall clock moves on by as much.
    static void Step(double elapsed);

    static Signal<>& At(FramePhase phase);
    /// Runs `action` on the main thread as the next frame begins, in the order of posting. Safe on any thread.
    static void Post(Action action);
    /// Runs `action` when this frame's destruction takes place.
    static void AtFrameEnd(Action action);

    // These reach every created component on an active node: oldest first, but quit newest first, so that whatever
    // started the others hears of it last.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    /// Destroys every node of the scene, newest first, drops what was posted, and sets the frame clocks back.
    static void Clear();

private:
    friend class Node;
    friend class Component;

    static Node& NewRoot(std::string name, bool active);
    static void AddRunning(Component& component);
    static void RemoveRunning(Component& component);
    /// Keeps the memory of something destroyed until the frame is over.
    static void Bury(std::unique_ptr<Object> dead);
    static void StartNewcomers();
    static void RunHook(void (Component::*hook)());
    static void FinishDestruction();
    static std::vector<Ref<Component>> CreatedComponents();
};
