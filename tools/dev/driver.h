#pragma once

#include "base/console.h"
#include "base/date_time.h"
#include "engine/host/data_folder.h"
#include "engine/host/system_language.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

#include <mutex>
#include <utility>
#include <vector>

class Window;

/// Plays the game without a window (or in one that only shows it, see `Options::shown`), on a virtual clock, through
/// the same input as a player. Whatever cannot be done throws, and so does the frame in which an exception reached the
/// engine's catch. There is one at a time; it takes the scene and the singletons with it.
class Driver : public Object {
public:
    static constexpr double kFrame = 1.0 / 60;

    struct Options {
        std::string dataDir; ///< Empty for a new folder that goes with the driver.
        bool removeDataDir = false;
        DateTime now{2026, 3, 2, 10};
        uint64_t seed = 1;
        SystemLanguage language = SystemLanguage::ChineseSimplified;
        int width = Screen::DESIGN_WIDTH, height = Screen::DESIGN_HEIGHT;
        /// Draws every frame in a window on the display, as the game does, so that its memory can be watched.
        bool shown = false;
    };

    /// Leaves the scene empty until `Boot`.
    explicit Driver(Options options);
    Driver() : Driver(Options{}) {}
    ~Driver() override;

    static std::string NewTemporaryFolder();

    const Options& options() const { return m_Options; }
    void Boot();
    /// As closing the window.
    void Quit();
    bool hasQuit() const { return m_HasQuit; }
    /// Why the game quit when the script did not ask it to; empty when it did or while it plays.
    const std::string& quitCause() const { return m_QuitCause; }
    /// Ends the process with no word to the game.
    [[noreturn]] void Kill();

    void Step(double elapsed = kFrame);
    void Wait(double seconds, double frame = kFrame);
    /// False when `condition` has not held within that time.
    bool WaitUntil(const Delegate<bool()>& condition, double seconds);
    void Background(double seconds);
    /// How long each frame since the last call took on the wall clock, logic and drawing, in milliseconds.
    std::vector<double> TakeFrameTimes() { return std::exchange(m_FrameTimes, {}); }

    /// Presses the first node of a path (see `NodeQuery::Find`) that a press can reach.
    void Tap(std::string_view path);
    /// Waits until one can be reached and has stopped moving, and presses it.
    void TapWhenReady(std::string_view path, double seconds = 30);
    // Points are screen pixels, y up.
    void TapAt(Vec2 point, double holdSeconds = 0);
    /// Comes to rest before letting go, so nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    void TurnWheel(Vec2 point, float notches);
    void Type(const std::string& text);
    void Press(KeyCode key);
    /// Any one event, and the frame that takes it.
    void Send(Input::Event event);

    /// The first node of a path, which must exist.
    Node& Find(std::string_view path) const;
    /// Some text at or below a node of that path must contain `text`.
    void Expect(std::string_view path, std::string_view text) const;
    Bitmap Capture();
    /// The whole window, with the paper beside or above the picture when its shape is not a phone's.
    Bitmap CaptureWindow();

private:
    void Record(Console::Severity severity, std::string_view line);
    void ThrowIfCaught();
    void RemoveOwnFolder() const;
    Window& OpenWindow();

    Options m_Options;
    std::optional<DataFolder> m_Folder;
    std::unique_ptr<Window> m_Window;
    bool m_HasQuit = false;
    std::string m_QuitCause;
    std::mutex m_CaughtMutex;
    std::string m_Caught;
    std::vector<double> m_FrameTimes;
};
