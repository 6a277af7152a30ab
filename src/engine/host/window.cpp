/*
 * Opens the SDL window, turns SDL's events into Input posts, and draws the scene with paper
 * filling whatever the picture leaves bare. PumpEvents hands each event to Handle and then refits
 * m_Viewport, the picture's rectangle inside the drawing area, by which input, text field and
 * paper are all placed. Show, Capture and CaptureWindow share DrawFrame. SDL counts in window
 * units with y down, while the screen and the draw lists use drawing pixels with y up, so
 * coordinates are scaled and flipped on the way.
 */
#include "engine/host/window.h"

#include "base/numbers.h"
#include "base/ref.h"
#include "base/text.h"
#include "engine/assets/sprites.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>

namespace {

Ref<Window> s_Current;

constexpr float kDesigned = static_cast<float>(Screen::DESIGN_WIDTH) / Screen::DESIGN_HEIGHT;
constexpr float kWidest = 3.f / 4, kNarrowest = 9.f / 21;

int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Window* Open(Window::Options options) {
    if (options.width == 0) {
        constexpr float kShareOfDisplay = 0.9f;
        SDL_Rect display{0, 0, Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT};
        SDL_GetDisplayUsableBounds(0, &display);
        // The tallest window of the designed shape that fits both ways, cut to nine tenths and
        // then down to a multiple of 16: a usable height of 1040 with width to spare gives 936,
        // then 928.
        options.height = Whole(std::min<float>(display.h, display.w / kDesigned) * kShareOfDisplay) / 16 * 16;
        options.width = Whole(options.height * kDesigned);
    }
    SDL_Window* window =
        SDL_CreateWindow(Application::PRODUCT_NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, Screen::DESIGN_WIDTH / 4, Screen::DESIGN_HEIGHT / 4);
    return window;
}

// Letters and function keys run without gaps in both enumerations, so an offset maps them: SDLK_c
// is 2 past SDLK_a and becomes KeyCode::C. Whatever is left over gives None, which Handle drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    const auto after = [](KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); };
    if (key >= SDLK_a && key <= SDLK_z) return after(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_F1 && key <= SDLK_F12) return after(KeyCode::F1, key - SDLK_F1);
    using enum KeyCode;
    static constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
        {SDLK_ESCAPE, Escape},  {SDLK_RETURN, Return},  {SDLK_KP_ENTER, Return},  {SDLK_BACKSPACE, Backspace},
        {SDLK_DELETE, Delete},  {SDLK_TAB, Tab},        {SDLK_SPACE, Space},      {SDLK_HOME, Home},
        {SDLK_END, End},        {SDLK_LEFT, LeftArrow}, {SDLK_RIGHT, RightArrow}, {SDLK_UP, UpArrow},
        {SDLK_DOWN, DownArrow}, {SDLK_LCTRL, Control},  {SDLK_RCTRL, Control},    {SDLK_LSHIFT, Shift},
        {SDLK_RSHIFT, Shift},   {SDLK_LALT, Alt},       {SDLK_RALT, Alt}};
    for (const auto& [from, to] : kKeys)
        if (from == key) return to;
    return None;
}

} // namespace

Window::Options Window::Options::OfSize(std::string_view text) {
    constexpr int kSmallest = 90, kLargest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the lower limit below. Text without an 'x'
    // yields one side, read as both front and back, so the count is checked too.
    const Options options{TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(options.width, options.height) < kSmallest ||
        std::max(options.width, options.height) > kLargest)
        throw ParseError(text, "a size such as 540x960");
    return options;
}

Window::Video::Video(bool offscreen) {
#ifdef __GLIBC__
    // A window decodes pictures and their files of many MB, which the allocator would otherwise take to be the usual
    // size of a block and keep in its heap once freed; from this size up, each block goes back to the system.
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive as SDL_TEXTEDITING_EXT, whose text Handle has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // With 0, SDL turns SIGINT and SIGTERM into SDL_QUIT, which sets m_CloseRequested; offscreen,
    // the signals keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Left to itself SDL would settle for a driver that shows nothing, and the game would run unseen.
    std::string drivers = offscreen ? "offscreen" : "x11";
    if (!offscreen && SDL_getenv("WAYLAND_DISPLAY")) drivers += ",wayland";
    // SDL tries the drivers in the order listed. An SDL_VIDEODRIVER from the environment beats the
    // normal priority, but not the override that offscreen uses.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order the class declares them: video first, then the window that needs
// it, then the surface that draws in the window. Destruction runs the other way, so the window is
// gone before SDL's video shuts down.
Window::Window(Options options)
    : m_Video(options.offscreen),
      m_Handle(Open(options), SDL_DestroyWindow),
      m_Surface(m_Handle.get(), !options.offscreen) {
    FitViewport();
    SDL_StopTextInput();
    s_Current = this;
}

Window* Window::Current() {
    return s_Current;
}

void Window::PumpEvents() {
    FollowTextField();
    SDL_Event event;
    // SDL_WaitEvent blocks and takes its event off the queue, so that one is handled here before
    // the loop drains the rest.
    if (m_Minimised && SDL_WaitEvent(&event)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    FitViewport();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: m_CloseRequested = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) m_Minimised = true;
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN)
            m_Minimised = false;
        break;
    case SDL_MOUSEMOTION: Input::Post(Input::PointerMoved{ToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // A press on the bars is dropped, but a release counts wherever it happens; otherwise a
        // drag that ends outside the picture would leave the button held.
        if (const Vec2 point = ToScreen(event.button.x, event.button.y);
            event.type == SDL_MOUSEBUTTONUP || Rect{0, 0, Screen::size().x, Screen::size().y}.Contains(point)) {
            // The position goes first: Input holds back a move that follows a button change until
            // the next frame, so in the other order the press would be seen at the old place.
            Input::Post(Input::PointerMoved{point});
            Input::Post(Input::PointerButton{event.type == SDL_MOUSEBUTTONDOWN});
        }
        break;
    case SDL_MOUSEWHEEL: Input::Post(Input::WheelTurned{event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None)
            Input::Post(Input::KeyChanged{key, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT: Input::Post(Input::TextTyped{event.text.text}); break;
    case SDL_TEXTEDITING: Input::Post(Input::TextComposed{event.edit.text}); break;
    case SDL_TEXTEDITING_EXT:
        Input::Post(Input::TextComposed{event.editExt.text});
        // SDL leaves this string to the receiver, and TextComposed has its own copy by now.
        SDL_free(event.editExt.text);
        break;
    default: break;
    }
}

// Example: 1920x1080 allows a width of 1080 * 3/4 = 810, centred as {555, 0, 810, 1080}; 900x2400
// allows a height of 900 * 21/9 = 2100, giving {0, 150, 900, 2100}.
PixelRect Window::ViewportOf(int width, int height) {
    const int shown = std::min(width, Whole(height * kWidest)), high = std::min(height, Whole(width / kNarrowest));
    return {(width - shown) / 2, (height - high) / 2, shown, high};
}

void Window::FitViewport() {
    const PixelRect area = m_Surface.area();
    m_Viewport = ViewportOf(area.width, area.height);
    Screen::SetSize(m_Viewport.width, m_Viewport.height);
}

void Window::FollowTextField() {
    const Rect* field = Input::textInputField();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // SDL wants window units with y down, so the field's top edge gives the rectangle's y. At
    // density 2, a viewport 1920 high from 0 and a field top at 480 give (1920 - 480) / 2 = 720.
    const float scale = 1 / density();
    const SDL_Rect rect{Whole((m_Viewport.x + field->x) * scale),
                        Whole((m_Viewport.y + m_Viewport.height - field->max().y) * scale), Whole(field->width * scale),
                        Whole(field->height * scale)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

float Window::density() const {
    int width = 1;
    SDL_GetWindowSize(m_Handle.get(), &width, nullptr);
    return static_cast<float>(m_Surface.area().width) / width;
}

// The half aims at the middle of the unit. At density 1 with the viewport {555, 0, 810, 1080},
// window point (960, 0) becomes (405.5, 1079.5); the left bar gives a negative x.
Vec2 Window::ToScreen(int windowX, int windowY) const {
    const Vec2 pixel = Vec2{windowX + 0.5f, windowY + 0.5f} * density();
    return {pixel.x - m_Viewport.x, m_Viewport.y + m_Viewport.height - pixel.y};
}

namespace {

constexpr Color kPaper = Color::FromBytes(0xf4, 0xea, 0xd2);
constexpr float kFeather = 12; ///< Design pixels of the picture's edge that fade into the paper.

/// A band of paper over `rect` that is `edge` opaque at the corners so marked, and clear at the others.
void AddFade(DrawList& list, const Rect& rect, float edge, const bool (&opaque)[4]) {
    const Vec2 corners[] = {rect.min(), {rect.max().x, rect.y}, rect.max(), {rect.x, rect.max().y}};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], {}, {kPaper.r, kPaper.g, kPaper.b, opaque[i] ? edge : 0}};
    list.AddQuad(nullptr, vertices);
}

} // namespace

void Window::PaintPaper() {
    const PixelRect area = m_Surface.area();
    const Vec2 size{static_cast<float>(area.width), static_cast<float>(area.height)};
    m_Beyond.Reset(size);
    m_Seams.Reset(size);
    // Looked up again on every call until the sprite is found, then kept; without it both lists
    // stay empty and the bars show the cleared surface.
    if (!m_Paper) m_Paper = Sprites::Find("Paper");
    if (!m_Paper) return;

    // Laid from the picture's corner at the picture's scale, so that the grain is as fine as the game's own.
    const Rect shown{static_cast<float>(m_Viewport.x), size.y - static_cast<float>(m_Viewport.y + m_Viewport.height),
                     static_cast<float>(m_Viewport.width), static_cast<float>(m_Viewport.height)};
    const float scale = std::min(shown.width / Screen::DESIGN_WIDTH, shown.height / Screen::DESIGN_HEIGHT);
    const Vec2 tile = m_Paper->size * scale;
    const float feather = kFeather * scale, edge = 1;
    // The side bars take the full height and the other two just the picture's width, so no corner
    // is covered twice. Each seam lies inside the picture, opaque along the edge that meets its
    // bar.
    const struct {
        Rect bar, seam;
        bool opaque[4]; // Bottom left, bottom right, top right, top left.
    } sides[] = {
        {{0, 0, shown.x, size.y}, {shown.x, shown.y, feather, shown.height}, {true, false, false, true}},
        {{shown.max().x, 0, size.x - shown.max().x, size.y},
         {shown.max().x - feather, shown.y, feather, shown.height},
         {false, true, true, false}},
        {{shown.x, 0, shown.width, shown.y}, {shown.x, shown.y, shown.width, feather}, {true, true, false, false}},
        {{shown.x, shown.max().y, shown.width, size.y - shown.max().y},
         {shown.x, shown.max().y - feather, shown.width, feather},
         {false, false, true, true}},
    };
    for (const auto& side : sides) {
        if (side.bar.IsEmpty()) continue;
        m_Beyond.PushClip(side.bar);
        // Starts at the last tile boundary at or before the bar, counted from the picture's
        // corner. With the picture at 555, tiles of 100 and a bar from 0, that is 555 - 6 * 100 =
        // -45; the clip cuts off the excess.
        for (float x = shown.x - std::ceil((shown.x - side.bar.x) / tile.x) * tile.x; x < side.bar.max().x; x += tile.x)
            for (float y = shown.y - std::ceil((shown.y - side.bar.y) / tile.y) * tile.y; y < side.bar.max().y;
                 y += tile.y)
                m_Beyond.AddSprite(*m_Paper, {x, y, tile.x, tile.y}, Color::White());
        m_Beyond.PopClip();
        // The picture fades into the paper at its edge, so that it does not end in a ruled line.
        AddFade(m_Seams, side.seam, edge, side.opaque);
    }
}

void Window::DrawFrame(const DrawList& picture) {
    m_Surface.Clear();
    const PixelRect area = m_Surface.area();
    // Equal sizes leave no bars, and the centred offsets are then zero.
    if (m_Viewport.width == area.width && m_Viewport.height == area.height) return m_Surface.Draw(picture, m_Viewport);
    PaintPaper();
    m_Surface.Draw(m_Beyond, area);
    m_Surface.Draw(picture, m_Viewport);
    m_Surface.Draw(m_Seams, area);
}

void Window::Show() {
    DrawFrame(m_Painter.Paint());
    m_Surface.Present();
}

Bitmap Window::Capture(const Camera* only) {
    DrawFrame(m_Painter.Paint(only));
    return m_Surface.ReadPixels(m_Viewport);
}

Bitmap Window::CaptureWindow() {
    DrawFrame(m_Painter.Paint(nullptr));
    return m_Surface.ReadPixels(m_Surface.area());
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the icon's pixels, four bytes each, and the const_cast holds because
    // they are only read. SDL_SetWindowIcon makes its own copy, so the surface can be freed at
    // once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Handle.get(), surface);
    SDL_FreeSurface(surface);
}
