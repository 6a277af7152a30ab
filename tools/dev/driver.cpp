/*
 * Runs the game one frame at a time on a virtual clock and plays it through posted input events.
 * Construction sets up the clock, the random seed, the screen and the data folder; Boot then
 * starts the game, and nearly every later action comes down to Step. Exceptions that the engine
 * logs are caught by Record and thrown again from Step, Capture or Quit, so a failure inside the
 * game fails the script. Once the game has quit, Step does nothing.
 */
#include "dev/driver.h"

#include "app/wiring.h"
#include "base/random.h"
#include "base/text.h"
#include "dev/node_query.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/host/window.h"
#include "engine/scene/scene.h"
#include "framework/runtime/core/singleton.h"

#include <chrono>
#include <filesystem>

namespace {

Node* FirstReachable(std::string_view path) {
    for (Node* node : NodeQuery::Find(path))
        if (NodeQuery::Obstruction(*node).empty()) return node;
    return nullptr;
}

} // namespace

Driver::Driver(Options options) : m_Options(std::move(options)) {
    if (m_Options.dataDir.empty()) {
        m_Options.dataDir = NewTemporaryFolder();
        m_Options.removeDataDir = true;
    }
    // The clock and the seed are set before Wiring::Connect, so the game starts from the given
    // time and the given random sequence.
    WallClock::UseVirtual(m_Options.now);
    Random::Seed(m_Options.seed);
    // As the window will show it, so that the first picture is laid out like the rest.
    const PixelRect viewport = Window::ViewportOf(m_Options.width, m_Options.height);
    Screen::SetSize(viewport.width, viewport.height);
    Application::SetSystemLanguage(m_Options.language);
    Input::Reset();
    Console::AddListener({this, &Driver::Record});
    m_Folder.emplace(m_Options.dataDir);
    Wiring::Connect();
}

Driver::~Driver() {
    // The listener stays until the scene and the singletons are gone, and the folder is removed
    // after them.
    Scene::Clear();
    Brask::Singletons::ResetAll();
    Console::RemoveListener({this, &Driver::Record});
    RemoveOwnFolder();
}

std::string Driver::NewTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "moxhaven-drive-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

void Driver::RemoveOwnFolder() const {
    std::error_code ignored;
    if (m_Options.removeDataDir) std::filesystem::remove_all(m_Options.dataDir, ignored);
}

void Driver::Record(Console::Severity severity, std::string_view line) {
    const std::scoped_lock lock(m_CaughtMutex);
    // The first exception is kept and later ones are dropped until it has been thrown. Record
    // cannot throw itself, as it would do so in the middle of the engine's logging.
    if (severity == Console::Severity::Exception && m_Caught.empty()) m_Caught = line;
}

void Driver::ThrowIfCaught() {
    const std::scoped_lock lock(m_CaughtMutex);
    // Emptied as it is thrown, so one exception fails one step and not all that follow.
    if (!m_Caught.empty()) throw std::runtime_error("the engine caught " + std::exchange(m_Caught, {}));
}

void Driver::Boot() {
    Wiring::Boot();
    Step();
}

void Driver::Quit() {
    // The flag is set before closing, so the host is closed once even if an exception comes out of
    // it.
    if (std::exchange(m_HasQuit, true)) return;
    Host::Close();
    ThrowIfCaught();
}

void Driver::Kill() {
    // _Exit runs no destructors and flushes no streams, so both the folder and the output are seen
    // to by hand.
    RemoveOwnFolder();
    std::fflush(nullptr);
    std::_Exit(0);
}

void Driver::Step(double elapsed) {
    if (m_HasQuit) return;
    const auto start = std::chrono::steady_clock::now();
    Host::Step(elapsed);
    if (m_Options.shown) {
        Window& window = OpenWindow();
        window.PumpEvents();
        window.Show();
        // SIGTERM or the close button, as they end the game.
        if (window.closeRequested()) Application::Quit();
    }
    // Taken before the check for exceptions, so a frame that fails is still counted.
    m_FrameTimes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ThrowIfCaught();
    if (!Application::TakeQuitRequest()) return;
    // The same quit as the game's own, but a run cut short by a time limit must not read as the game ending itself.
    const bool closed = m_Window && m_Window->closeRequested();
    m_QuitCause = closed ? "its window was closed, or it was sent SIGINT or SIGTERM" : "it quit itself";
    Quit();
}

void Driver::Wait(double seconds, double frame) {
    if (seconds < 0 || frame <= 0) throw std::runtime_error("time only goes forward");
    // Time passes in whole frames, rounded to the nearest: 1 second in frames of 0.3 gives 3
    // frames, 0.9 seconds in all.
    for (auto frames = std::llround(seconds / frame); frames > 0; --frames) Step(frame);
}

bool Driver::WaitUntil(const Delegate<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no time, and
    // 0 seconds still gives it one test.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void Driver::Background(double seconds) {
    // The first frame back is as long as the absence, as it is in a window. It moves the clock itself.
    Host::EnterBackground();
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    Host::EnterForeground();
    // Taken back because the step below adds the absence again: 60 seconds away would otherwise
    // count as 120. Only EnterForeground sees the clock set ahead this way.
    WallClock::Advance(-TimeSpan::FromSeconds(seconds));
    Step(seconds + kFrame);
}

void Driver::Send(Input::Event event) {
    Input::Post(std::move(event));
    Step();
}

void Driver::Tap(std::string_view path) {
    if (Node* node = FirstReachable(path)) return TapAt(NodeQuery::ScreenRect(*node).center());
    // Find throws its own error if nothing matches, so the obstruction is reported only for a node
    // that is there.
    throw std::runtime_error(Find(path).Path() + " " + NodeQuery::Obstruction(Find(path)));
}

void Driver::TapWhenReady(std::string_view path, double seconds) {
    std::optional<Rect> last;
    const auto isReady = [&] {
        Node* node = FirstReachable(path);
        const std::optional<Rect> now = node ? std::optional(NodeQuery::ScreenRect(*node)) : std::nullopt;
        // Ready means reachable on two looks in a row, a frame apart, with the centre moved by
        // less than one unit. A look at which nothing is reachable clears `last`, and the count
        // starts anew.
        const std::optional<Rect> before = std::exchange(last, now);
        return now && before && Distance(now->center(), before->center()) < 1;
    };
    // The result is ignored on purpose: if time runs out, Tap either succeeds after all or says
    // what is in the way.
    WaitUntil(isReady, seconds);
    Tap(path);
}

void Driver::TapAt(Vec2 point, double holdSeconds) {
    // Only posted, so the move and the press are handled in the same step.
    Input::Post(Input::PointerMoved{point});
    Send(Input::PointerButton{true});
    Wait(holdSeconds);
    Send(Input::PointerButton{false});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 15;
    constexpr double kRestSeconds = 0.4;
    Input::Post(Input::PointerMoved{from});
    Send(Input::PointerButton{true});
    for (int move = 1; move <= kMoves; ++move) Send(Input::PointerMoved{Lerp(from, to, float(move) / kMoves)});
    // The pointer rests before it is let go, so that a list is released without speed and does not
    // glide on past the target.
    Wait(kRestSeconds);
    Send(Input::PointerButton{false});
    Step();
}

void Driver::TurnWheel(Vec2 point, float notches) {
    Input::Post(Input::PointerMoved{point});
    Send(Input::WheelTurned{notches});
}

void Driver::Type(const std::string& text) {
    if (!Input::textInputField()) throw std::runtime_error("no text field has the focus");
    Send(Input::TextTyped{text});
}

void Driver::Press(KeyCode key) {
    Send(Input::KeyChanged{key, true});
    Send(Input::KeyChanged{key, false});
}

Node& Driver::Find(std::string_view path) const {
    const std::vector<Ref<Node>> nodes = NodeQuery::Find(path);
    if (nodes.empty()) throw std::runtime_error("nothing visible has the path " + std::string(path));
    return *nodes.front();
}

void Driver::Expect(std::string_view path, std::string_view text) const {
    // One match among the nodes is enough; the error quotes the first node only.
    for (const Node* node : NodeQuery::Find(path))
        if (Contains(NodeQuery::Texts(*node), text)) return;
    throw std::runtime_error(Find(path).Path() + " shows \"" + NodeQuery::Texts(Find(path)) + "\"");
}

Window& Driver::OpenWindow() {
    // Opened when first needed. A run that is not shown gets one as well, as pictures are taken
    // from it.
    if (!m_Window)
        m_Window = std::make_unique<Window>(Window::Options{m_Options.width, m_Options.height, !m_Options.shown});
    return *m_Window;
}

Bitmap Driver::Capture() {
    Bitmap picture = OpenWindow().Capture();
    ThrowIfCaught();
    return picture;
}

Bitmap Driver::CaptureWindow() {
    // Called for its effects: it opens the window, draws, and throws if the engine caught
    // something. Its picture is dropped.
    Capture();
    return m_Window->CaptureWindow();
}
