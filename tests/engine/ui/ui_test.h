/*
 * Gives UI tests a canvas to build on, ways to find what they built, and input that arrives as it
 * would from a device. Show hangs XML under the canvas, Get and RectOf find elements there by
 * name, and the pointer helpers all end in Post. Post runs a frame after the event, so the next
 * statement already sees its effect. State shared by the process is put back in the destructor.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/components.h"
#include "engine/render/screen.h"
#include "engine/templates/template.h"
#include "engine/ui/components.h"
#include "engine/ui/widgets.h"
#include "support/scene_test.h"

/// A screen of 720x1280 design pixels, centred on the world's origin and shown at half that size, and a finger.
class UiTest : public SceneTest {
protected:
    UiTest() {
        // Components must be registered before the template below can name them.
        RegisterRenderComponents();
        RegisterUiComponents();
        Assets::Names(AssetKind::Template); // The first look at the package brings in the theme.
        Screen::SetSize(360, 640);
        const Template screen(R"(<Node layer="UI"><Camera orthographicSize="640" sees="UI"/>
                                   <Canvas script="CanvasScaler"/></Node>)",
                              "Screen", "screen");
        m_Canvas = screen.Instantiate()->Find("Canvas");
    }
    ~UiTest() override {
        Text::translate = m_Translate; // A test may look keys up its own way.
        Input::Reset();
        // The message is evaluated only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(m_Exceptions.empty()) << m_Exceptions.front();
    }

    // An element without a name of its own is found as "Root".
    Ref<Node> Show(const std::string& xml) { return Template(xml, "Root", "test").Instantiate(m_Canvas); }

    template <class T>
    Ref<T> Get(std::string_view name) const {
        return m_Canvas->FindByName(name)->GetComponent<T>();
    }
    Rect RectOf(std::string_view name) const { return Get<UiRect>(name)->worldRect(); }

    static void Post(Input::Event event) {
        Input::Post(std::move(event));
        Run(1);
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Input has to open its frame before the scene runs, in each of the frames.
            Input::BeginFrame();
            RunFrames();
        }
    }
    // From design pixels around the middle to screen pixels from the corner: (0, 0) becomes (180,
    // 320). This fits the 360x640 screen set above.
    static void MoveTo(Vec2 world) { Post(Input::PointerMoved{(world + Vec2{360, 640}) / 2}); }
    static void Press(Vec2 world) {
        MoveTo(world);
        Post(Input::PointerButton{true});
    }
    static void Release() { Post(Input::PointerButton{false}); }
    static void TapAt(Vec2 world) {
        Press(world);
        Release();
    }
    void Tap(std::string_view name) const { TapAt(RectOf(name).center()); }

    Ref<Node> m_Canvas;

private:
    // Copied while the fixture is being built, before a test can replace it.
    const decltype(Text::translate) m_Translate = Text::translate;
};

// GoogleTest calls this to print a Rect in a failed comparison.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min().ToString() << " + " << rect.size().ToString();
}
