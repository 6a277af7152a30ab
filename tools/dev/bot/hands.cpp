/*
 * Plays the game through its screen: it looks up nodes by path, taps them, and lets game time pass
 * in between. A tap by path waits for the node, then goes round a loop that follows a lesson if
 * one is up, presses if the node can be reached, and otherwise puts away a notice or drags the
 * node into view. A followed lesson ends the call with Interrupted, as nodes found before it may
 * be gone, so callers start again from what is on screen. PressIfReachable is the shared last
 * step; notices and panels use it directly, because Tap would lead back into FollowLesson.
 */
#include "dev/bot/hands.h"

#include "base/text.h"
#include "dev/driver.h"
#include "dev/node_query.h"
#include "dev/tutorial_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/panels/abstract_panel.h"

namespace {

constexpr double kLongFrame = 0.3, kPauseAfterTap = 0.6;
constexpr int kTries = 12;
constexpr std::string_view kBackdrops[] = {"MainMenuPanel", "WorldUIPanel", "FloatMessagePanel"};

/// The panels that the player has to close.
std::vector<Ref<Node>> OpenPanels() {
    std::vector<Ref<Node>> panels;
    for (const auto& panel : Scene::FindComponents<Brask::AbstractPanel>()) {
        const bool isAlwaysThere = std::ranges::count(kBackdrops, panel->node().name()) > 0;
        if (panel->hasOpen() && panel->isActiveAndEnabled() && !isAlwaysThere) panels.emplace_back(&panel->node());
    }
    return panels;
}

std::string NamesOfOpenPanels() {
    std::vector<std::string> names;
    for (const Ref<Node>& panel : OpenPanels()) names.push_back(panel->name());
    return Join(names, ", ");
}

Rect Middle(const Rect& area, float share) {
    const Vec2 half = Vec2{area.width, area.height} * (share / 2);
    return Rect::FromCorners(area.center() - half, area.center() + half);
}

// Judged by the node's centre against 97% of the list's area, so a row cut by the edge still
// counts as in view while its centre is inside.
bool IsScrolledAway(Node& node) {
    const Ref<ScrollView> list = node.GetComponentInParent<ScrollView>();
    return list && !Middle(NodeQuery::ScreenRect(list->node()), 0.97f).Contains(NodeQuery::ScreenRect(node).center());
}

/// A building is pressed near its foot, clear of the bubble over its door.
Vec2 PointToPress(Node& node) {
    const Rect rect = NodeQuery::ScreenRect(node);
    const bool isBuilding = node.parent() && node.parent()->name() == "Facilities";
    // A quarter of the height below the centre: a building 200 high centred at y 300 is pressed at
    // 250. Centred at y 40 it would give -10, off the screen, so the centre is used instead, as it
    // is when the hit test finds something at the foot.
    const Vec2 foot = rect.center() - Vec2{0, rect.height / 4};
    return isBuilding && foot.y > 0 && !UiEvents::HitTest(foot) ? foot : rect.center();
}

} // namespace

bool Hands::Sees(std::string_view path) {
    return NodeQuery::IsShown(path);
}

void Hands::Wait(double seconds) {
    m_Driver.Wait(seconds, kLongFrame);
}

std::vector<Ref<Node>> Hands::WaitFor(std::string_view path, double seconds) {
    for (double waited = 0; waited < seconds; waited += kLongFrame) {
        // Lessons are followed before the search, so the nodes returned were found with no lesson
        // on screen.
        if (FollowLesson()) throw Interrupted();
        if (auto nodes = NodeQuery::Find(path); !nodes.empty()) return nodes;
        Wait(kLongFrame);
    }
    throw OutOfReach(std::string(path) + " did not appear");
}

bool Hands::PressIfReachable(Node& node) {
    // False means that nothing was tapped and no time passed, so the caller must let time pass
    // itself before it tries again.
    if (IsScrolledAway(node) || !NodeQuery::Obstruction(node).empty()) return false;
    m_Driver.TapAt(PointToPress(node));
    Wait(kPauseAfterTap);
    return true;
}

void Hands::Tap(const Ref<Node>& node) {
    for (int tries = 0; node && node->activeInHierarchy(); ++tries) {
        if (FollowLesson()) throw Interrupted();
        if (PressIfReachable(*node)) return;
        // Counting starts at 0, so this gives up after the thirteenth failed press, with twelve
        // attempts to clear the way in between.
        if (tries == kTries) throw OutOfReach(node->Path() + " " + NodeQuery::Obstruction(*node));
        if (!PutAwayNotice()) BringIntoView(*node);
    }
    throw OutOfReach("what was to be pressed has gone");
}

void Hands::Tap(const Ref<Node>& parent, std::string_view name) {
    if (parent)
        for (Node* node : parent->Subtree(false))
            if (node->name() == name) return Tap(node);
    throw OutOfReach(std::string(name) + " is not shown");
}

void Hands::BringIntoView(Node& node) {
    const Vec2 point = NodeQuery::ScreenRect(node).center();
    // A node without a UiRect is part of the world, so the whole screen serves as the area to
    // drag.
    if (!node.PeekComponent<UiRect>()) return DragTowards(Rect::FromCorners({}, Screen::size()), point);
    if (const Ref<ScrollView> list = node.GetComponentInParent<ScrollView>())
        return DragTowards(NodeQuery::ScreenRect(list->node()), point);
    Wait(kLongFrame);
}

void Hands::DragTowards(const Rect& area, Vec2 point) {
    // A drag too short to count as one would be a tap on something else.
    if (Middle(area, 0.3f).Contains(point)) return Wait(kLongFrame);
    const Rect reach = Middle(area, 0.6f);
    const Vec2 half = (point - area.center()) * 0.5f;
    // The finger goes from one side of the centre to the other, twice the stroke in all. In an
    // area 1000 wide, a point 400 right of the centre gives a stroke of 200 and a travel of 400. A
    // point 900 away is held to 300, so the travel is 600 and the rest is left to Tap's next
    // round.
    const Vec2 stroke{std::clamp(half.x, -reach.width / 2, reach.width / 2),
                      std::clamp(half.y, -reach.height / 2, reach.height / 2)};
    m_Driver.Drag(area.center() + stroke, area.center() - stroke);
}

bool Hands::FollowLesson() {
    constexpr int kLongestLessonInMoves = 200;
    int moves = 0;
    for (; TutorialPlayer::IsOnScreen(); ++moves) {
        if (moves == kLongestLessonInMoves)
            throw std::runtime_error("a lesson does not end, among " + NamesOfOpenPanels());
        if (!PutAwayNotice()) TutorialPlayer::Move(m_Driver);
    }
    return moves > 0;
}

bool Hands::PutAwayNotice() {
    // An advert that a lesson began under is watched to its end first: it covers the lesson.
    for (const char* path :
         {"RewardPanel/CloseBtn", "PromotionPanel/ExitBtn", "GetDisciplePanel/BlackBtn", "AdCard/CloseBtn"})
        for (const Ref<Node>& button : NodeQuery::Find(path))
            if (PressIfReachable(*button)) return true;
    return false;
}

bool Hands::ClosePanel() {
    for (const Ref<Node>& panel : OpenPanels())
        for (const char* name : {"CloseBtn", "ExitBtn", "RefuseBtn", "BlackBtn"})
            for (Node* node : panel->Subtree(false))
                if (node->name() == name && PressIfReachable(*node)) return true;
    return false;
}

void Hands::GoHome() {
    constexpr int kLongestBattleInTries = 200;
    // Waiting counts as a try too, so a battle that offers no button yet gets up to 200 long
    // frames, 60 seconds, to end.
    for (int tries = 0; !OpenPanels().empty(); ++tries) {
        if (tries == kLongestBattleInTries)
            throw std::runtime_error("there is no way back from " + NamesOfOpenPanels());
        if (!FollowLesson() && !ClosePanel()) Wait(kLongFrame);
    }
}

void Hands::WatchAd() {
    Tap(WaitFor("AdCard/CloseBtn", 10).front());
}
