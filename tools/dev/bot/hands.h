#pragma once

#include "engine/scene/node.h"

#include <stdexcept>

class Driver;

/// What the bot wanted to press never came within reach. The sect goes on behind its back, so this may happen.
struct OutOfReach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A lesson of the tutorial came between, and has been followed. The screen is no longer as it was.
struct Interrupted {};

/// Presses things at a person's pace. It drags the map or a list to see them, and puts away the notices in between.
class Hands {
public:
    explicit Hands(Driver& driver) : m_Driver(driver) {}

    static bool Sees(std::string_view path);
    /// The nodes of a path, once there is one.
    std::vector<Ref<Node>> WaitFor(std::string_view path, double seconds = 5);
    void Tap(std::string_view path) { Tap(WaitFor(path).front()); }
    void Tap(const Ref<Node>& node);
    /// Taps the node of that name at or below `parent`.
    void Tap(const Ref<Node>& parent, std::string_view name);
    void WatchAd();
    /// Closes every panel but the main menu. A screen with no way back is a fault of the game.
    void GoHome();
    /// In the longest frames that the game takes whole.
    void Wait(double seconds);

private:
    /// False when there is none.
    bool FollowLesson();
    bool PutAwayNotice();
    bool PressIfReachable(Node& node);
    bool ClosePanel();
    void BringIntoView(Node& node);
    void DragTowards(const Rect& area, Vec2 point);

    Driver& m_Driver;
};
