/*
 * Plays the game at random through a Driver. Act rolls for one kind of action, lets the game run
 * on for a moment and paints it, while FindTheWayBack taps until nothing covers the main menu. The
 * choices come from m_Dice, so adding, dropping or reordering a roll changes what follows for a
 * given seed. Aimed taps go from ChooseTarget, which counts them by path, to TapAt, which spares
 * the log-out button.
 */
#include "dev/monkey/monkey.h"

#include "base/text.h"
#include "base/wall_clock.h"
#include "dev/node_query.h"
#include "dev/tutorial_player.h"
#include "engine/input/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_events.h"

#include <fmt/core.h>

namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
/// Waiting is most of the work, so it is done in long frames.
constexpr double kLongFrame = 0.2;

// These may still be covered, masked or off the screen, so callers put them through IsWithinReach
// before they aim.
std::vector<Node*> Pressables() {
    std::vector<Node*> nodes;
    for (Node* node : Scene::Root().Subtree(false)) {
        if (node->PeekComponent<Control>() || node->PeekComponent<PointerTrigger>() || node->PeekComponent<Collider>())
            nodes.push_back(node);
    }
    return nodes;
}

bool IsWithinReach(Node* node) {
    return NodeQuery::Obstruction(*node).empty();
}

bool IsAWayOut(Node* node) {
    const auto isInName = [node](const char* word) { return Contains(node->name(), word); };
    return std::ranges::any_of(std::array{"Close", "Exit", "Skip"}, isInName) && IsWithinReach(node);
}

// The settings button must be uncovered, not merely there: with a panel open over it, the menu
// does not count as reached.
bool IsAtMainMenu() {
    return !TutorialPlayer::IsOnScreen() &&
           std::ranges::any_of(NodeQuery::Find("MainMenuPanel/SettingBtn"), IsWithinReach);
}

} // namespace

void Monkey::Act() {
    // The shares must add up to 100. With less, a high roll would run past the last row, and the
    // result of the search is used unchecked.
    static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
        {56, &Monkey::TapSomething}, {10, &Monkey::TapTwice}, {8, &Monkey::TapAnywhere}, {9, &Monkey::Drag},
        {2, &Monkey::TurnWheel},     {4, &Monkey::PressKey},  {2, &Monkey::Type},        {3, &Monkey::Minimise},
        {2, &Monkey::MoveClock},     {4, &Monkey::Linger}};
    int roll = Roll(100);
    // Takes each share off the roll until it drops below zero. A roll of 60 leaves 4 after the
    // first row and -6 after the second, so it is TapTwice.
    const auto chosen = std::ranges::find_if(kPercentages, [&](const auto& row) { return (roll -= row.first) < 0; });
    (this->*chosen->second)();
    m_Driver.Wait(AnyOf({0, 1, 2, 2, 3}) * kLongFrame, kLongFrame);
    m_Painter.Paint();
}

void Monkey::FindTheWayBack() {
    constexpr int kTries = 400;
    for (int tries = 0; !m_Driver.hasQuit() && !IsAtMainMenu(); ++tries) {
        // Reached only after 400 taps that did not lead to the menu. A game that has quit ends the
        // loop without throwing.
        if (tries == kTries) throw std::runtime_error("there is no way back from\n" + NodeQuery::Texts(Scene::Root()));
        const std::vector<Node*> nodes = Pressables();
        const auto wayOut = std::ranges::find_if(nodes, IsAWayOut);
        // One time in four a way out is passed over for some other tap, so that an exit that leads
        // nowhere cannot hold the monkey for good.
        if (wayOut != nodes.end() && Roll(4) != 0) {
            onAction("leave by " + (*wayOut)->Path());
            TapAt(NodeQuery::ScreenRect(**wayOut).center());
        } else {
            TapSomething();
        }
        m_Driver.Wait(3 * kLongFrame, kLongFrame);
    }
}

Vec2 Monkey::ChooseTarget() {
    constexpr size_t kCandidates = 3;
    std::vector<Node*> nodes = Pressables(), candidates;
    // The shuffle also settles ties: the search for the least tapped takes the first of equals,
    // which is then a random one.
    std::ranges::shuffle(nodes, m_Dice);
    for (Node* node : nodes)
        if (candidates.size() < kCandidates && IsWithinReach(node)) candidates.push_back(node);
    if (candidates.empty()) return AnyPoint();

    // A path not seen before is entered with a count of 0. With counts of 4, 0 and 2 the second
    // candidate wins.
    Node& target = *std::ranges::min(candidates, {}, [this](const Node* node) { return m_TapsByPath[node->Path()]; });
    ++m_TapsByPath[target.Path()];
    onAction("aim at " + target.Path());
    return NodeQuery::ScreenRect(target).center();
}

Vec2 Monkey::AnyPoint() {
    return {static_cast<float>(Roll(Screen::width())), static_cast<float>(Roll(Screen::height()))};
}

void Monkey::TapAt(Vec2 point, double holdSeconds) {
    // Returns before the action is announced, so a spared tap leaves no trace in the log.
    if (const Node* hit = UiEvents::HitTest(point); hit && Contains(hit->Path(), "LogOutBtn")) return;
    // Points have y going up, but the message counts from the top: on a screen 720 high, a y of
    // 700 is told as 20.
    onAction(fmt::format("tap {:.0f} {:.0f}", point.x, Screen::height() - point.y));
    m_Driver.TapAt(point, holdSeconds);
}

void Monkey::TapSomething() {
    if (Roll(2) && TutorialPlayer::PressWhatIsPointedAt(m_Driver)) return onAction("followed the tutorial");
    TapAt(ChooseTarget());
}

/// The second tap is on the same spot, or on something else that was within reach before the first.
void Monkey::TapTwice() {
    const Vec2 first = ChooseTarget(), second = Roll(2) ? first : ChooseTarget();
    TapAt(first);
    TapAt(second);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    // One tap in ten is held for 0.6 seconds.
    TapAt(point, Roll(10) ? 0 : 0.6);
}

void Monkey::Drag() {
    constexpr int kMoves = 4;
    const Vec2 from = AnyPoint(), to = AnyPoint();
    onAction("drag");
    Input::Post(Input::PointerMoved{from});
    m_Driver.Send(Input::PointerButton{true});
    for (int move = 1; move <= kMoves; ++move) m_Driver.Send(Input::PointerMoved{Lerp(from, to, float(move) / kMoves)});
    // One drag in ten is interrupted by a key or a spell in the background while the button is
    // still down.
    if (Roll(10) == 0) Roll(2) ? PressKey() : Minimise();
    m_Driver.Send(Input::PointerButton{false});
}

void Monkey::TurnWheel() {
    onAction("wheel");
    const Vec2 point = AnyPoint();
    m_Driver.TurnWheel(point, AnyOf({-20.f, -3.f, -1.f, 1.f, 3.f}));
}

void Monkey::PressKey() {
    // Adding 1 to the roll leaves out the value 0 and takes in Z.
    const KeyCode key = Roll(2) ? KeyCode::Escape : KeyCode(1 + Roll(int(KeyCode::Z)));
    onAction("key " + EnumName(key));
    m_Driver.Press(key);
}

void Monkey::Type() {
    const std::string text = AnyOf({"a", " ", "Mox", "青云", "{0}", "%s\\\"", "<color=#f00>", "😀", "\t\n", "\xff\xe4",
                                    "a name that is far too long for any field"});
    onAction("type " + text);
    m_Driver.Send(Input::TextTyped{text});
}

void Monkey::Minimise() {
    const double seconds = AnyOf({0.0, 2.0, 30.0, 5 * kMinute, 40 * kMinute, 9 * kHour, 3 * kDay});
    onAction(fmt::format("background {}", seconds));
    // Drag may call this after its own input has made the game quit.
    if (!m_Driver.hasQuit()) m_Driver.Background(seconds);
}

void Monkey::MoveClock() {
    const double size = AnyOf({5.0, 2 * kMinute, kHour, kHour, kDay, kDay, 40 * kDay, 800 * kDay});
    const double seconds = Roll(2) ? size : -size;
    onAction(fmt::format("move-clock {}", seconds));
    // Left to wander, the date would end outside the years that a computer can be set to.
    const DateTime then = WallClock::Now().AddSeconds(seconds);
    // A jump that would leave these years is dropped, though it has been announced. Others start
    // from the present virtual time, so they add up.
    if (then > DateTime(2001, 1, 1) && then < DateTime(2100, 1, 1)) WallClock::UseVirtual(then);
}

void Monkey::Linger() {
    const double seconds = AnyOf({2, 4, 12});
    onAction(fmt::format("wait {}", seconds));
    m_Driver.Wait(seconds, kLongFrame);
}
