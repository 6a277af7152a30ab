/*
 * Turns the words of a script line into calls on the Driver. PlayerCommands is the table that ties
 * each name to its argument hint, its help and its handler. A handler takes its words from the
 * front, so the order in which it reads them is the command's syntax, with optional numbers last.
 * It reports failure by throwing, and ScriptPlayer adds the line and rejects words that are left
 * over.
 */
#include "base/files.h"
#include "base/text.h"
#include "dev/commands.h"
#include "dev/node_query.h"
#include "dev/text_fit.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>

namespace {

// Seconds to wait when the script names no limit of its own.
constexpr double kPatience = 30;

/// Scripts count from the top left corner, as a screenshot does.
Vec2 NextPoint(CommandWords& words) {
    const float x = words.NextNumber();
    // On a screen 600 high, a script's y of 100 becomes 500, as the engine counts y upwards.
    return {x, Screen::height() - static_cast<float>(words.NextNumber())};
}

void RunFrames(Driver& driver, CommandWords& words) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // one call are evaluated. The other handlers that take several values do the same.
    const double seconds = words.NextNumber();
    driver.Wait(seconds, words.NextNumberOr(Driver::kFrame));
}

// One body serves wait-for and wait-gone: it waits until being shown equals kVisible, and the
// message follows the same flag.
template <bool kVisible>
void WaitForVisibility(Driver& driver, CommandWords& words) {
    const std::string path = words.Next();
    if (!driver.WaitUntil([&] { return NodeQuery::IsShown(path) == kVisible; }, words.NextNumberOr(kPatience)))
        throw std::runtime_error(path + (kVisible ? " did not appear" : " is still there"));
}

void WaitAndTap(Driver& driver, CommandWords& words) {
    const std::string path = words.Next();
    driver.TapWhenReady(path, words.NextNumberOr(kPatience));
}

void TapOver(Driver& driver, CommandWords& words) {
    Node& node = driver.Find(words.Next());
    // Aims at the rectangle without asking for an obstruction, so whatever lies on top gets the
    // press. The optional number is how long to hold, not how long to wait.
    driver.TapAt(NodeQuery::ScreenRect(node).center(), words.NextNumberOr(0));
}

void Drag(Driver& driver, CommandWords& words) {
    const Vec2 from = NextPoint(words);
    driver.Drag(from, NextPoint(words));
}

/// Drags the list that holds the node towards its middle, a share of the list at a time, until a press can reach it.
void ScrollTo(Driver& driver, CommandWords& words) {
    constexpr int kMostDrags = 20;
    constexpr float kLongestShare = 0.4f;
    // Takes the whole rest of the line, so a path with spaces needs no quotes, but there is no
    // room for a time limit after it.
    const std::string path = words.Rest();
    if (!driver.WaitUntil([&] { return NodeQuery::IsShown(path); }, kPatience))
        throw std::runtime_error(path + " did not appear");
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // Looked up afresh in each round, so that a node which the list has replaced meanwhile is
        // not held on to.
        Node& node = driver.Find(path);
        // Asked before any drag, so a node that can already be pressed is left where it is.
        if (NodeQuery::Obstruction(node).empty()) return;
        const Ref<ScrollView> list = node.GetComponentInParent<ScrollView>();
        if (!list) throw std::runtime_error(node.Path() + " is in no list");
        const Rect view = NodeQuery::ScreenRect(list->node());
        const Vec2 most = view.size() * kLongestShare, way = view.center() - NodeQuery::ScreenRect(node).center();
        // The step is cut to 0.4 of the list and is 0 along an axis that does not scroll. In a
        // list 400 high, a node 500 below the middle gives way.y 500, cut to 160.
        const Vec2 step{list->horizontal ? std::clamp(way.x, -most.x, most.x) : 0,
                        list->vertical ? std::clamp(way.y, -most.y, most.y) : 0};
        // Half the step lies on each side of the middle, so a step of 160 runs from 80 below it to
        // 80 above, and both ends stay inside the list.
        driver.Drag(view.center() - step / 2, view.center() + step / 2);
    }
    // The loop looks before it drags, so the outcome of the last drag still has to be judged here.
    Node& node = driver.Find(path);
    if (const std::string obstruction = NodeQuery::Obstruction(node); !obstruction.empty())
        throw std::runtime_error(node.Path() + " " + obstruction);
}

void TurnWheel(Driver& driver, CommandWords& words) {
    const Vec2 point = NextPoint(words);
    driver.TurnWheel(point, words.NextNumber());
}

void Shot(Driver& driver, CommandWords& words) {
    Files::WriteSafely(std::filesystem::absolute(words.Rest()), driver.Capture().EncodePng());
}

void WindowShot(Driver& driver, CommandWords& words) {
    Files::WriteSafely(std::filesystem::absolute(words.Rest()), driver.CaptureWindow().EncodePng());
}

/// Whether some text grows by a few letters within a glance, as a line does that is being typed out.
bool IsTyping(Driver& driver) {
    constexpr double kGlance = 0.1;
    std::vector<std::pair<Ref<Text>, std::string>> before;
    // The words are copied, as there would be nothing to compare with once the text has changed.
    for (const Ref<Text>& text : Scene::FindComponents<Text>()) before.emplace_back(text, text->text());
    driver.Wait(kGlance);
    return std::ranges::any_of(before, [](const auto& seen) {
        const std::string& now = seen.first->text();
        // Growing from "Hel" to "Hello" counts, while a counter going from 12 to 13 does not. A
        // text that was empty counts as soon as it has any words.
        return now.size() > seen.second.size() && now.starts_with(seen.second);
    });
}

/// The number keeps a folder's pictures in the order of their taking, across restarts too. Each text of the screen
/// that cannot be read as set is named beside the picture's name, and then the script fails.
void Exhibit(Driver& driver, CommandWords& words) {
    constexpr double kSettle = 0.8;
    // Each glance runs 0.1 seconds, so typing is given about 30 seconds to end. After that the
    // picture is taken all the same.
    constexpr int kMostGlances = 300;
    const std::string name = words.Next();
    driver.Wait(words.NextNumberOr(kSettle));
    for (int glances = 0; glances < kMostGlances; ++glances)
        if (!IsTyping(driver)) break;
    int number = 1;
    // With three pictures in the folder the next is 04. Files are counted by their extension and
    // their names are not read, so other .png files there count too.
    for (const auto& entry : std::filesystem::directory_iterator(".")) number += entry.path().extension() == ".png";
    const std::string picture = fmt::format("{:02}-{}.png", number, name);
    // Saved before the texts are judged, so that a failing script still leaves its picture to look
    // at.
    Files::WriteSafely(std::filesystem::absolute(picture), driver.Capture().EncodePng());
    const std::vector<std::string> faults = TextFit::Faults();
    for (const std::string& fault : faults) std::cerr << picture << ": the words do not fit: " << fault << '\n';
    if (faults.empty()) return;
    // The exception names the first fault only, and with three of them adds "and 2 more"; the full
    // list has gone to the error stream.
    const std::string more = faults.size() > 1 ? fmt::format(", and {} more", faults.size() - 1) : "";
    throw std::runtime_error(picture + ": the words do not fit: " + faults[0] + more);
}

/// The frames since the last report, as the wall clock timed them: a panel's first frame is the one that waits for
/// what it brings to the card.
void ReportFrames(Driver& driver, CommandWords& words) {
    std::vector<double> times = driver.TakeFrameTimes();
    if (times.empty()) throw std::runtime_error("no frame has run since the last report");
    const auto longest = std::ranges::max_element(times);
    // Must be worked out before the sort, after which the iterator would point at some other
    // frame's time. It counts from 0, so 1 is added for print.
    const auto at = longest - times.begin();
    // Sorting puts the longest last and the median in the middle. An even count takes the upper of
    // the two: 10, 12, 16 and 40 give 16.
    std::ranges::sort(times);
    std::cout << fmt::format("{}: {} frames, the longest {:.1f} ms (frame {}), the median {:.1f} ms\n", words.Rest(),
                             times.size(), times.back(), at + 1, times[times.size() / 2]);
}

void PrintTree(Driver& driver, CommandWords& words) {
    // A named node is printed whether or not it is active, while the bare command leaves out
    // inactive top nodes.
    if (!words.empty()) {
        std::cout << NodeQuery::Tree(driver.Find(words.Rest()));
        return;
    }
    for (Node* top : Scene::Root().Children())
        if (top->activeSelf()) std::cout << NodeQuery::Tree(*top);
}

void Expect(Driver& driver, CommandWords& words) {
    // Only the path is a single word, so it needs quotes when it holds spaces; the text after it
    // does not.
    const std::string path = words.Next();
    driver.Expect(path, words.Rest());
}

} // namespace

// The order here is the order in the help. ScriptPlayer handles include, restart and kill-restart
// before it looks in the table, so a command of such a name would not be reached.
std::vector<Command> PlayerCommands() {
    return {
        {"wait", "SECONDS [FRAME]", "run frames, each FRAME seconds long", RunFrames},
        {"wait-for", "PATH [SECONDS]", "run frames until it is visible", WaitForVisibility<true>},
        {"wait-gone", "PATH [SECONDS]", "run frames until it is not", WaitForVisibility<false>},
        {"background", "SECONDS", "minimise for that long",
         [](Driver& driver, CommandWords& words) { driver.Background(words.NextNumber()); }},
        {"tap", "PATH", "press its centre; fails when something covers it",
         [](Driver& driver, CommandWords& words) { driver.Tap(words.Rest()); }},
        {"wait-tap", "PATH [SECONDS]", "the same, as soon as it can be reached", WaitAndTap},
        {"tap-over", "PATH [SECONDS]", "press its centre whatever covers it, and hold for that long", TapOver},
        {"tap-at", "X Y", "press a point, counted from the top left",
         [](Driver& driver, CommandWords& words) { driver.TapAt(NextPoint(words)); }},
        {"drag", "X Y X Y", "drag from one point to another", Drag},
        {"scroll-to", "PATH", "drag its list until a press can reach it", ScrollTo},
        {"wheel", "X Y NOTCHES", "turn the wheel there", TurnWheel},
        {"type", "TEXT", "type into the field that has the focus",
         [](Driver& driver, CommandWords& words) { driver.Type(words.Rest()); }},
        {"key", "NAME", "press and release a key: Escape, Return, Backspace, F3...",
         [](Driver& driver, CommandWords& words) {
             // Letter case is ignored, so "escape" works as well as "Escape".
             driver.Press(ParseEnum<KeyCode>(words.Next(), LetterCase::Ignore));
         }},
        {"shot", "FILE.png", "save a screenshot", Shot},
        {"window-shot", "FILE.png", "save the whole window, with the paper beyond the picture", WindowShot},
        {"exhibit", "NAME [SECONDS]",
         "let things settle and any typing end, and save the next numbered screenshot here", Exhibit},
        {"frames", "LABEL", "print how long the frames since the last report took", ReportFrames},
        {"tree", "[PATH]", "print the visible nodes with their rectangles and texts", PrintTree},
        {"expect", "PATH [TEXT]", "fail unless it is visible and some text in it contains TEXT", Expect},
        {"quit", "", "close the window; so does the end of the script",
         [](Driver& driver, CommandWords&) { driver.Quit(); }},
        {"kill", "", "end with no quit events", [](Driver& driver, CommandWords&) { driver.Kill(); }},
    };
}
