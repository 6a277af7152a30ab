#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

#include <set>

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

/// A screen of 90x160 pixels, on which a world unit is 16.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() { m_Camera->backgroundColor = Color::White(); }
    ~DrawingTest() override { Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT); }

    static SpriteRenderer& Add(Bitmap picture, Vec2 position = {}, Node* parent = nullptr) {
        return Add(std::make_shared<Texture>(std::move(picture)), position, parent);
    }
    static SpriteRenderer& Add(TexturePtr texture, Vec2 position = {}, Node* parent = nullptr) {
        SpriteRenderer& renderer = *Node::Create("Sprite", parent)->AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::FromTexture(std::move(texture));
        renderer.node().SetPosition(position);
        return renderer;
    }
    static Bitmap Square(Pixel color) { return {128, 128, color}; }
    Pixel Centre() { return m_Window.Capture().At(45, 80); }

    Window m_Window{{90, 160, true}};
    Ref<Camera> m_Camera = Node::Create("Camera")->AddComponent<Camera>();
};

TEST_F(DrawingTest, OrderThenHeightDecidesWhatIsInFront) {
    Add(Square(kRed), {0, -0.2f});
    SpriteRenderer& behind = Add(Square(kGreen), {0, 0.2f});
    EXPECT_EQ(Centre(), kRed);
    behind.order = 1;
    EXPECT_EQ(Centre(), kGreen);
    behind.node().AddComponent<SortGroup>();
    EXPECT_EQ(Centre(), kRed) << "inside a group an order counts only among its members";

    SpriteRenderer& front = Add(Square(kBlue), {0, -0.5f});
    EXPECT_EQ(Centre(), kBlue);
    front.node().SetLayer(3);
    m_Camera->cullingMask = 1;
    EXPECT_EQ(Centre(), kRed);
}

TEST_F(DrawingTest, TheBarsOfAWindowWiderOrTallerThanAPhoneAreGrainedPaperIntoWhichThePictureFades) {
    constexpr Pixel kPaper{0xf4, 0xea, 0xd2, 255};
    const auto nearPaper = [&](Pixel pixel, int levels) {
        return std::abs(pixel.r - kPaper.r) <= levels && std::abs(pixel.g - kPaper.g) <= levels &&
               std::abs(pixel.b - kPaper.b) <= levels;
    };
    // Across the bar to the picture's first line; the picture is 120x160 and 90x210.
    for (const auto& [width, height, bar, step, edge] :
         {std::tuple{400, 160, Vec2{0, 80}, Vec2{1, 0}, 140}, {90, 400, Vec2{45, 0}, Vec2{0, 1}, 95}}) {
        Window window{{width, height, true}};
        const Bitmap shown = window.CaptureWindow();
        ASSERT_EQ(shown.width, width);
        std::set<std::tuple<int, int, int>> tones;
        for (Vec2 point = bar; static_cast<int>(point.x + point.y - bar.x - bar.y) < edge; point += step) {
            const Pixel pixel = shown.At(static_cast<int>(point.x), static_cast<int>(point.y));
            EXPECT_TRUE(nearPaper(pixel, 14)) << width << "x" << height << " at " << point.ToString();
            tones.emplace(pixel.r, pixel.g, pixel.b);
        }
        EXPECT_GE(tones.size(), 4) << width << "x" << height << ": the paper has a grain";
        const Vec2 seam = bar + step * static_cast<float>(edge);
        EXPECT_LT(shown.At(static_cast<int>(seam.x), static_cast<int>(seam.y)).b, 240)
            << "the picture's edge, on white, fades into the paper";
        EXPECT_EQ(shown.At(width / 2, height / 2), kWhite) << "the picture, on the camera's white";
    }
}

TEST_F(DrawingTest, ShrunkenPicturesAreSmoothAndHaveNoDarkFringe) {
    Bitmap stripes(128, 128); // Every fourth column is opaque white, the rest clear black.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; x += 4) stripes.At(x, y) = kWhite;
    Add(stripes).size = {1, 1};
    for (const Pixel pixel : m_Window.Capture().pixels) ASSERT_GE(pixel.r, 253);

    m_Camera->backgroundColor = Color::Black();
    EXPECT_NEAR(Centre().r, 64, 8);
}

TEST_F(DrawingTest, WritingToATextureReachesTheScreenTheRightWayUp) {
    const TexturePtr texture = Add(Square(kRed)).sprite->texture;
    EXPECT_EQ(Centre(), kRed);
    texture->Write(Bitmap(128, 64, kBlue), 0, 0);
    const Bitmap screen = Bitmap::Decode(m_Window.Capture().EncodePng());
    EXPECT_EQ(screen.At(45, 70), kBlue);
    EXPECT_EQ(screen.At(45, 90), kRed);
}

TEST_F(DrawingTest, PicturesStillInTheirFilesAreDecodedTogetherAndDrawn) {
    const auto inFile = [](const Bitmap& picture) {
        return std::make_shared<Texture>(picture.width, picture.height, [png = picture.EncodePng()] { return png; });
    };
    Bitmap topBlue(128, 128);
    topBlue.Paste(Bitmap(128, 64, kBlue), 0, 0);
    Add(inFile(Square(kRed)), {0, 0.1f});
    Add(inFile(topBlue), {0, -0.1f});
    const Bitmap screen = Bitmap::Decode(m_Window.Capture().EncodePng());
    EXPECT_EQ(screen.At(45, 70), kBlue);
    EXPECT_EQ(screen.At(45, 90), kRed) << "the clear half shows what is behind";
}

TEST_F(DrawingTest, APictureLongUnseenLeavesTheCardAndComesBackFromItsFile) {
    int reads = 0;
    const Bitmap red = Square(kRed);
    const auto inFile = std::make_shared<Texture>(red.width, red.height, [&reads, png = red.EncodePng()] {
        ++reads;
        return png;
    });
    Node& unseen = Add(inFile).node();
    Add(Square(kGreen), {0, 3});
    EXPECT_EQ(Centre(), kRed);
    const size_t both = m_Window.textureBytes();
    EXPECT_EQ(both, 2 * 128 * 128 * 4 * 4 / 3) << "with their smaller levels";

    unseen.SetActive(false);
    for (const double seconds : {Surface::kIdleSeconds / 2, Surface::kIdleSeconds / 2 + 1}) {
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        m_Window.Capture();
    }
    EXPECT_EQ(m_Window.textureBytes(), both / 2) << "the green square, drawn all along, stays";

    unseen.SetActive(true);
    EXPECT_EQ(Centre(), kRed);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(m_Window.textureBytes(), both);
}

TEST_F(DrawingTest, BlendModes) {
    Add(Square(kRed));
    SpriteRenderer& top = Add(Square(kGreen));
    top.blend = BlendMode::Additive;
    EXPECT_EQ(Centre(), (Pixel{255, 255, 0, 255}));
    top.blend = BlendMode::Multiply;
    EXPECT_EQ(Centre(), (Pixel{0, 0, 0, 255}));
}

TEST(DrawListTest, BatchesByTextureAndLeavesOutWhatCannotBeSeen) {
    const auto unread = [] { return Sprite::FromTexture(std::make_shared<Texture>(8, 8, nullptr)); };
    const SpritePtr a = unread(), b = unread();
    DrawList list;
    list.Reset({100, 100});
    list.AddSprite(*a, {0, 0, 10, 10}, {});
    list.AddSprite(*b, {200, 0, 10, 10}, {});
    list.AddSprite(*b, {0, 0, 10, 10}, Color::Clear());
    list.blend = BlendMode::Additive;
    list.AddSprite(*a, {0, 0, 10, 10}, {});
    EXPECT_EQ(list.batches().size(), 1u);

    list.AddSprite(*b, {20, 0, 10, 10}, {});
    list.AddSprite(*a, {40, 0, 10, 10}, {});
    EXPECT_EQ(list.batches().size(), 2u) << "what lies apart may be drawn out of turn";
    list.AddSprite(*a, {25, 0, 10, 10}, {});
    EXPECT_EQ(list.batches().size(), 3u) << "what overlaps may not";

    list.PushClip({50, 50, 100, 100});
    list.AddSprite(*a, {0, 0, 60, 60}, {});
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches().back().clip, (Rect{50, 50, 50, 50}));
}

} // namespace
