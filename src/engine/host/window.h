#pragma once

#include "base/object.h"
#include "engine/render/scene_painter.h"
#include "engine/render/surface.h"

struct SDL_Window;
union SDL_Event;

/// The desktop window that plays the phone's screen: it turns the desktop's events into input and shows the scene.
/// A window much wider or taller than a phone gets bars at its sides.
class Window : public Object {
public:
    struct Options {
        /// Reads "540x960"; throws for anything else.
        static Options OfSize(std::string_view text);

        int width = 0, height = 0; ///< Zero picks a size that fits the display.
        bool offscreen = false;    ///< Needs no display; only good for Capture.
    };

    /// Throws, with a line fit for the player, when there is no display or nothing to draw with.
    explicit Window(Options options);
    /// The open window, or null.
    static Window* Current();
    /// The part of a drawing area of this size that shows the screen, between the bars.
    static PixelRect ViewportOf(int width, int height);

    /// Takes in what the desktop has sent. While minimised it sleeps until there is something.
    void PumpEvents();
    /// The close button, SIGINT or SIGTERM.
    bool closeRequested() const { return m_CloseRequested; }
    bool minimised() const { return m_Minimised; }

    void Show();
    /// The whole picture, or what one camera adds to it.
    Bitmap Capture(const Camera* only = nullptr);
    /// The whole window as the desktop shows it, with the bars beside or above the picture.
    Bitmap CaptureWindow();
    size_t textureBytes() const { return m_Surface.textureBytes(); }
    void SetIcon(const Bitmap& icon);

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void FitViewport();
    /// The picture, with the paper going on beyond it when the window's shape is not a phone's.
    void DrawFrame(const DrawList& picture);
    /// The sprite "Paper" tiled beyond the picture, once the content has it, and its fade over the picture's edge.
    void PaintPaper();
    void FollowTextField();
    float density() const;
    Vec2 ToScreen(int windowX, int windowY) const;

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Handle;
    Surface m_Surface;
    ScenePainter m_Painter;
    PixelRect m_Viewport;
    DrawList m_Beyond, m_Seams;
    SpritePtr m_Paper;
    bool m_CloseRequested = false, m_Minimised = false;
};
