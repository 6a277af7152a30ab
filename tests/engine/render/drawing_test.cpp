/*
 * Draws small scenes into a hidden window and checks the pixels and the texture memory that
 * drawing takes. Most tests place coloured squares before a camera, capture the window, and look
 * at one pixel or compare two ways of drawing the same thing. A capture is also a frame for the
 * textures, which are sent, kept or dropped by what it draws and by the wall clock, so the order
 * of captures and clock steps matters. The last test works on the draw list alone, without a
 * window.
 */
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/sanitizer.h"
#include "support/scene_test.h"

#include <sys/resource.h>

#include <set>

namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

/// A screen of 90x160 pixels, on which a world unit is 16.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() { m_Camera->backgroundColor = Color::White(); }
    // The windows made here change the size shared by the process, so the design size is put back
    // for other tests.
    ~DrawingTest() override { Screen::SetSize(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT); }

    // The texture gets its pixels in memory; tests about files give it a function returning PNG
    // bytes instead.
    static SpriteRenderer& Add(Bitmap picture, Vec2 position = {}, Node* parent = nullptr) {
        return Add(std::make_shared<Texture>(std::move(picture)), position, parent);
    }
    static SpriteRenderer& Add(TexturePtr texture, Vec2 position = {}, Node* parent = nullptr) {
        SpriteRenderer& renderer = *Node::Create("Sprite", parent)->AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::FromTexture(std::move(texture));
        renderer.node().SetPosition(position);
        return renderer;
    }
    // At its own size it is 2 units wide, 32 pixels on this screen, so four texels go to a pixel
    // each way.
    static Bitmap Square(Pixel color) { return {128, 128, color}; }
    Pixel Centre() { return m_Window.Capture().At(45, 80); }

    Window m_Window{{90, 160, true}};
    Ref<Camera> m_Camera = Node::Create("Camera")->AddComponent<Camera>();
};

TEST_F(DrawingTest, OrderThenHeightDecidesWhatIsInFront) {
    // The lower one is nearer to the viewer, as on a ground seen from above. Both squares cover
    // the middle.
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
    // The mask has a bit for each layer: 1 takes in layer 0, where the others are, and leaves out
    // layer 3.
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
        // The bars share what the picture leaves: (400 - 120) / 2 = 140 columns, or (400 - 210) /
        // 2 = 95 rows.
        Window window{{width, height, true}};
        const Bitmap shown = window.CaptureWindow();
        ASSERT_EQ(shown.width, width);
        // Being near the paper's colour would also be true of a flat fill, so the different tones
        // are counted too.
        std::set<std::tuple<int, int, int>> tones;
        // A step moves along one axis, so the sum of both coordinates less the start is the number
        // of steps taken.
        for (Vec2 point = bar; static_cast<int>(point.x + point.y - bar.x - bar.y) < edge; point += step) {
            const Pixel pixel = shown.At(static_cast<int>(point.x), static_cast<int>(point.y));
            EXPECT_TRUE(nearPaper(pixel, 14)) << width << "x" << height << " at " << point.ToString();
            tones.emplace(pixel.r, pixel.g, pixel.b);
        }
        EXPECT_GE(tones.size(), 4) << width << "x" << height << ": the paper has a grain";
        const Vec2 seam = bar + step * static_cast<float>(edge);
        // Blue tells the two apart best: it is 255 in the white picture and 210 in the paper, so
        // below 240 the two are mixed.
        EXPECT_LT(shown.At(static_cast<int>(seam.x), static_cast<int>(seam.y)).b, 240)
            << "the picture's edge, on white, fades into the paper";
        EXPECT_EQ(shown.At(width / 2, height / 2), kWhite) << "the picture, on the camera's white";
    }
}

TEST_F(DrawingTest, ShrunkenPicturesAreSmoothAndHaveNoDarkFringe) {
    Bitmap stripes(128, 128); // Every fourth column is opaque white, the rest clear black.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; x += 4) stripes.At(x, y) = kWhite;
    // One unit is 16 pixels, so each pixel covers eight columns, two of them white.
    Add(stripes).size = {1, 1};
    // On white the result must stay white. If the black of the clear columns were averaged in with
    // the colour, the stripes would come out grey.
    for (const Pixel pixel : m_Window.Capture().pixels) ASSERT_GE(pixel.r, 253);

    m_Camera->backgroundColor = Color::Black();
    // A quarter of the columns are white, and a quarter of 255 is about 64.
    EXPECT_NEAR(Centre().r, 64, 8);
}

TEST_F(DrawingTest, WritingToATextureReachesTheScreenTheRightWayUp) {
    const TexturePtr texture = Add(Square(kRed)).sprite->texture;
    EXPECT_EQ(Centre(), kRed);
    // Row 0 is the top of the picture. The square fills rows 64 to 96 of the screen, so 70 looks
    // into its upper half and 90 into its lower.
    texture->Write(Bitmap(128, 64, kBlue), 0, 0);
    // Going through PNG and back shows that a saved capture is the right way up as well.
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
    // Lower, so in front. It covers rows 66 to 98 or so, blue down to about 82 and clear below.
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
    SpriteRenderer& unseenRenderer = Add(inFile);
    unseenRenderer.size = {8, 8}; // A texel a pixel, so that it goes to the card whole.
    Node& unseen = unseenRenderer.node();
    Add(Square(kGreen), {0, 3});
    EXPECT_EQ(Centre(), kRed);
    const size_t both = m_Window.textureBytes();
    // The smaller levels add a quarter, a sixteenth and so on, a third in all, which gives 87381
    // bytes for a square.
    EXPECT_EQ(both, 2 * 128 * 128 * 4 * 4 / 3) << "with their smaller levels";

    unseen.SetActive(false);
    // The time passes in two steps with a capture after each, so the green square never goes
    // unused for the whole limit, while the hidden one does. In a single step both would have been
    // idle for too long.
    for (const double seconds : {Surface::kIdleSeconds / 2, Surface::kIdleSeconds / 2 + 1}) {
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        m_Window.Capture();
    }
    EXPECT_EQ(m_Window.textureBytes(), both / 2) << "the green square, drawn all along, stays";

    unseen.SetActive(true);
    EXPECT_EQ(Centre(), kRed);
    // Once at first and once on coming back: the decoded picture is not kept in between.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(m_Window.textureBytes(), both);
}

TEST_F(DrawingTest, APictureAboutToComeIntoViewGoesToTheCardBeforeItShowsOneAFrame) {
    // The view reaches 2.8 units to either side; each square is 2 units wide.
    SpriteRenderer& east = Add(Square(kRed), {3.9f, 0});
    SpriteRenderer& west = Add(Square(kGreen), {-3.9f, 0});
    SpriteRenderer& far = Add(Square(kBlue), {8, 0});
    Add(Square(kWhite), {3.9f, 3}); // Near too, but not asked to go ahead.
    // This widens the view by one unit for them, to 3.8, which takes in the edges at 2.9 but not
    // the one at 7.
    for (SpriteRenderer* renderer : {&east, &west, &far}) renderer->ahead = 1;
    constexpr size_t kSquare = 128 * 128 * 4 * 4 / 3;
    m_Window.Capture();
    // Two squares are near, but a frame sends one, so that several coming at once do not hold it
    // up.
    EXPECT_EQ(m_Window.textureBytes(), kSquare);
    m_Window.Capture();
    EXPECT_EQ(m_Window.textureBytes(), 2 * kSquare);
    m_Window.Capture();
    EXPECT_EQ(m_Window.textureBytes(), 2 * kSquare) << "what is farther stays off the card";

    east.node().SetPosition({0, 0});
    EXPECT_EQ(Centre(), kRed);
    EXPECT_EQ(m_Window.textureBytes(), 2 * kSquare) << "it shows with what was sent";
    WallClock::Advance(TimeSpan::FromSeconds(Surface::kIdleSeconds + 1));
    m_Window.Capture();
    // The green square is still outside the view, and being near counts as use although it is not
    // drawn.
    EXPECT_EQ(m_Window.textureBytes(), 2 * kSquare) << "what stays near stays on the card";
}

TEST_F(DrawingTest, APictureFromAFileGoesToTheCardNoLargerThanItIsDrawnAndLooksTheSame) {
    Bitmap pattern(128, 128); // Fine detail, which a card's copy too coarse would blur.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            pattern.At(x, y) = {static_cast<std::uint8_t>(x * 37 ^ y * 91), static_cast<std::uint8_t>(x * y),
                                static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(x % 3 ? 255 : 128)};
    SpriteRenderer& inFile = Add(std::make_shared<Texture>(128, 128, [png = pattern.EncodePng()] { return png; }));
    // The same pixels held in memory go to the card whole and serve as the measure for the one
    // from a file.
    SpriteRenderer& inMemory = Add(pattern);
    const auto drawnAt = [&](float size) {
        std::pair<Bitmap, Bitmap> shown;
        for (auto [renderer, picture] : {std::pair{&inFile, &shown.first}, {&inMemory, &shown.second}}) {
            // One of the two is active at a time, so each capture shows a single picture. The
            // other keeps its place on the card, as it is not idle for long.
            inFile.node().SetActive(renderer == &inFile);
            inMemory.node().SetActive(renderer == &inMemory);
            renderer->size = {size, size};
            *picture = m_Window.Capture();
        }
        return shown;
    };
    const auto expectAlike = [](const std::pair<Bitmap, Bitmap>& shown, float size) {
        for (size_t i = 0; i < shown.first.pixels.size(); ++i) {
            const Pixel a = shown.first.pixels[i], b = shown.second.pixels[i];
            // One level of difference is allowed for rounding.
            ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
                << "pixel " << i << " at " << size << " units";
        }
    };
    // A quarter of the size each way, 32 by 32 texels, is a sixteenth of the bytes.
    constexpr size_t kWhole = 128 * 128 * 4 * 4 / 3, kQuarter = kWhole / 16;

    // A unit is 16 pixels: at a texel to eight pixels the card draws from the quarter and the eighth alone.
    expectAlike(drawnAt(1), 1);
    EXPECT_EQ(m_Window.textureBytes(), kQuarter + kWhole) << "the picture in memory goes whole";
    // 4 units are 64 pixels, two texels to a pixel, for which the quarter would be too coarse.
    expectAlike(drawnAt(4), 4);
    EXPECT_EQ(m_Window.textureBytes(), 2 * kWhole) << "drawn at half size, as the panels are, it goes whole at once";

    // Drawing small all the while keeps the texture in use, yet its whole copy is not needed and
    // must go by itself.
    for (const double seconds : {Surface::kIdleSeconds / 2, Surface::kIdleSeconds / 2 + 1}) {
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        expectAlike(drawnAt(1), 1);
    }
    EXPECT_EQ(m_Window.textureBytes(), kQuarter + kWhole) << "once its whole has gone unused for as long as unseen";
}

TEST_F(DrawingTest, AWhitePictureOfAlphaAloneTakesAQuarterOnTheCardAndIsDrawnAlike) {
    const auto glyphs = [](int shift) {
        Bitmap white(128, 128, {255, 255, 255, 0});
        // The sum wraps round at 256, which gives hard steps from full to clear as well as smooth
        // slopes.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) white.At(x, y).a = static_cast<std::uint8_t>(x * 2 + y * 3 + shift);
        return white;
    };
    const auto alphaOf = [](const Bitmap& white) {
        AlphaBitmap alpha(white.width, white.height);
        std::ranges::transform(white.pixels, alpha.alpha.begin(), [](const Pixel& pixel) { return pixel.a; });
        return alpha;
    };
    const auto texture = [&](bool coverage) {
        auto made = std::make_shared<Texture>(glyphs(0));
        // Without smaller levels the bytes on the card are simply the pixels times the bytes of
        // each.
        made->mipmaps = false;
        made->coverage = coverage;
        return made;
    };
    // Narrowed on the card only, held as alpha here too, and whole.
    const TexturePtr narrow = texture(true), held = std::make_shared<Texture>(alphaOf(glyphs(0))),
                     wide = texture(false);
    held->mipmaps = false;
    SpriteRenderer& shown = Add(narrow);
    // 128 pixels for 128 texels, so a wrong texel is not hidden by averaging.
    shown.size = {8, 8};
    // Each channel has its own factor, so a mix-up of channels shows, as does alpha used as
    // colour.
    shown.color = {1, 0.5f, 0.25f, 0.8f};
    m_Camera->backgroundColor = Color::Black();
    Add(Bitmap(64, 32, kBlue), {0, 3}); // Sent in between, four bytes a pixel and of another width.
    const auto drawnWith = [&](const TexturePtr& picture) {
        shown.sprite = Sprite::FromTexture(picture);
        return m_Window.Capture();
    };
    const auto expectAlike = [&](const char* when) {
        const Bitmap b = drawnWith(wide);
        for (const TexturePtr& alpha : {narrow, held}) {
            const Bitmap a = drawnWith(alpha);
            for (size_t i = 0; i < a.pixels.size(); ++i) {
                const Pixel p = a.pixels[i], q = b.pixels[i];
                ASSERT_LE(std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}), 1)
                    << "pixel " << i << " " << when << (alpha == held ? ", held as alpha" : "");
            }
        }
    };

    expectAlike("when first drawn");
    // One byte a pixel for each of the two alpha copies and four for the wide one.
    EXPECT_EQ(m_Window.textureBytes(), 128 * 128 * (1 + 1 + 4) + 64 * 32 * 4 * 4 / 3) << "the blue with its levels";
    // Thirty rows with other alphas go back to the place they were cut from; the rows around them
    // must stay as they were.
    const Bitmap rows = glyphs(77).Crop({0, 40, 128, 30});
    for (const TexturePtr& picture : {narrow, wide}) picture->Write(rows, 0, 40);
    held->Write(alphaOf(rows), 0, 40);
    expectAlike("after rows are written");
    EXPECT_EQ(held->pixels().pixels, wide->pixels().pixels) << "made whole when asked for";
    // A texture held as alpha has no place for colours, so it takes rows of alpha and refuses
    // whole pixels.
    EXPECT_THROW(held->Write(rows, 0, 0), std::logic_error);
}

TEST_F(DrawingTest, OfAnAtlasPageTheCardHoldsOnlyTheSpritesDrawnAndTheyLookAsOnTheWholePage) {
    // Two rows of four sprites of 24 texels in cells of 32 with a gutter of 4, as the packer lays a page out.
    Bitmap picture(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 37 ^ y * 91), static_cast<std::uint8_t>(x * y),
                                static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(x % 3 ? 255 : 128)};
    const auto page = [&](int& reads, bool holdsSprites) {
        const auto texture = std::make_shared<Texture>(128, 64, [&reads, png = picture.EncodePng()] {
            ++reads;
            return png;
        });
        std::vector<SpritePtr> sprites;
        for (int cell = 0; cell < 8; ++cell) {
            // Cell 5 is the second of the second row, so its sprite begins at 4 + 32 = 36 both
            // ways.
            const PixelRect rect{4 + cell % 4 * 32, 4 + cell / 4 * 32, 24, 24};
            // Naming its sprites to the texture is what allows a part of the page to be sent;
            // without it the whole page goes.
            if (holdsSprites) texture->HoldsSprite(rect);
            auto sprite = std::make_shared<Sprite>();
            sprite->texture = texture;
            sprite->rect = rect;
            sprite->size = {24, 24};
            sprites.push_back(std::move(sprite));
        }
        return sprites;
    };
    SpriteRenderer& left = Add(Square(kRed), {-1.5f, 0});
    SpriteRenderer& right = Add(Square(kRed), {1.5f, 0});
    struct Shown {
        std::vector<Bitmap> screens;
        std::vector<size_t> bytes;
        std::vector<int> reads;
    };
    // Both runs go through the same steps with their own page and count of reads, so their lists
    // can be compared entry by entry.
    const auto play = [&](bool holdsSprites) {
        Shown shown;
        int reads = 0;
        const std::vector<SpritePtr> sprites = page(reads, holdsSprites);
        const auto show = [&](int a, int b, float size) {
            left.sprite = sprites[a];
            right.sprite = sprites[b];
            left.size = right.size = {size, size};
            shown.screens.push_back(m_Window.Capture());
            shown.bytes.push_back(m_Window.textureBytes());
            shown.reads.push_back(reads);
        };
        // 0.2 units are 3.2 pixels for 24 texels, about 7.5 to a pixel.
        show(0, 1, 0.2f); // Small enough that the card's copy is a quarter of the size.
        show(0, 2, 0.2f);
        show(0, 2, 1.5f); // A texel a pixel.
        show(4, 2, 1.5f);
        show(4, 5, 1.5f);
        show(1, 5, 0.2f); // From the smaller levels of a cell carried over as the stand-in grew, and of one new to it.
        show(4, 5, 1.5f);
        right.node().SetActive(false);
        for (const double seconds : {Surface::kIdleSeconds / 2, Surface::kIdleSeconds / 2 + 1}) {
            WallClock::Advance(TimeSpan::FromSeconds(seconds));
            m_Window.Capture();
        }
        right.node().SetActive(true);
        show(6, 7, 1.5f);
        return shown;
    };
    const Shown whole = play(false), sparse = play(true);

    // With their smaller levels: the page; a row of cells across it with a quarter more room; and two rows, which
    // grow by half but no taller than the page.
    const auto bytes = [](int width, int height, int halvings) {
        // Each halving divides both sides by two, and the last factor adds the smaller levels.
        return static_cast<size_t>(width >> halvings) * (height >> halvings) * 4 * 4 / 3;
    };
    // A row is 32 high and a quarter more makes 40. Two rows and half again would be 96, which the
    // page's 64 cuts short.
    const size_t all = bytes(128, 64, 0), row = bytes(128, 40, 0);
    EXPECT_EQ(whole.bytes, (std::vector{bytes(128, 64, 2), bytes(128, 64, 2), all, all, all, all, all, all}));
    EXPECT_EQ(sparse.bytes, (std::vector{bytes(128, 40, 2), bytes(128, 40, 2), row, row, all, all, all, row}));
    EXPECT_EQ(sparse.reads, (std::vector{1, 2, 3, 4, 5, 5, 5, 6}))
        << "a sprite that comes in is read alone (2, 4) while the row has room, and then all are packed again (5); "
           "the sprites long unseen go when the next comes in (6)";
    for (size_t screen = 0; screen < whole.screens.size(); ++screen)
        for (size_t i = 0; i < whole.screens[screen].pixels.size(); ++i) {
            const Pixel a = whole.screens[screen].pixels[i], b = sparse.screens[screen].pixels[i];
            // No difference at all is allowed, as both runs sample the same texels at the same
            // scale.
            ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 0)
                << "pixel " << i << " of screen " << screen;
        }
}

TEST_F(DrawingTest, AStandInThatGrowsHasItsMemoryFilledOnce) {
    if (kSanitized) GTEST_SKIP() << "the allocator is a sanitizer's";
    // A sprite as wide as the page, and a narrow one that the stand-in has no room for: it grows by half.
    const auto texture =
        std::make_shared<Texture>(2048, 2048, [png = Bitmap(2048, 2048, kRed).EncodePng()] { return png; });
    std::vector<SpritePtr> sprites;
    // With the gutter of 4 on each side the cells are 504 and 248 rows high, and the first is 2048
    // wide, so nothing fits beside it.
    for (const PixelRect& rect : {PixelRect{4, 4, 2040, 496}, PixelRect{4, 1028, 248, 240}}) {
        texture->HoldsSprite(rect);
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        sprite->rect = rect;
        sprite->size = {rect.width / 16.0f, rect.height / 16.0f}; // A texel a pixel, so that it goes to the card whole.
        sprites.push_back(std::move(sprite));
    }
    SpriteRenderer& wide = Add(Square(kGreen));
    wide.sprite = sprites[0];
    wide.size = sprites[0]->size;
    m_Window.Capture();
    SpriteRenderer& narrow = Add(Square(kGreen), {0, -2});
    narrow.sprite = sprites[1];
    narrow.size = sprites[1]->size;
    const auto freshPages = [] {
        rusage usage{};
        // Counts the pages of memory that this thread touches for the first time, which tells how
        // much fresh memory was filled without reading from disk.
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt;
    };
    const long before = freshPages();
    m_Window.Capture();
    const long pages = freshPages() - before;
    // The stand-in alone, with its smaller levels: the two cells, 752 rows, and half as many again.
    EXPECT_EQ(m_Window.textureBytes(), static_cast<size_t>(2048) * 1128 * 4 * 4 / 3);
    // The largest level is three quarters of all the bytes. Filling it twice would bring the count
    // to 1.75 times the total, well over the 1.25 allowed here.
    EXPECT_LT(pages * 4096, m_Window.textureBytes() * 5 / 4) << "its largest level was made alone before its others";
}

TEST_F(DrawingTest, BlendModes) {
    Add(Square(kRed));
    // Both squares are at the same place, and the one added later is drawn on top.
    SpriteRenderer& top = Add(Square(kGreen));
    top.blend = BlendMode::Additive;
    EXPECT_EQ(Centre(), (Pixel{255, 255, 0, 255}));
    // Each channel is the product of both colours, and red and green have none in common, so black
    // remains.
    top.blend = BlendMode::Multiply;
    EXPECT_EQ(Centre(), (Pixel{0, 0, 0, 255}));
}

TEST(DrawListTest, BatchesByTextureAndLeavesOutWhatCannotBeSeen) {
    // There is no function to read the picture with, as batching needs to know the texture and not
    // its pixels.
    const auto unread = [] { return Sprite::FromTexture(std::make_shared<Texture>(8, 8, nullptr)); };
    const SpritePtr a = unread(), b = unread();
    DrawList list;
    list.Reset({100, 100});
    list.AddSprite(*a, {0, 0, 10, 10}, {});
    // Begins at x 200, outside the view of 100.
    list.AddSprite(*b, {200, 0, 10, 10}, {});
    list.AddSprite(*b, {0, 0, 10, 10}, Color::Clear());
    list.blend = BlendMode::Additive;
    // Additive drawing does not need a batch of its own, so this joins the first sprite.
    list.AddSprite(*a, {0, 0, 10, 10}, {});
    EXPECT_EQ(list.batches().size(), 1u);

    list.AddSprite(*b, {20, 0, 10, 10}, {});
    // It spans 40 to 50 and the other texture's sprite 20 to 30, so it can join the earlier batch
    // without changing the picture.
    list.AddSprite(*a, {40, 0, 10, 10}, {});
    EXPECT_EQ(list.batches().size(), 2u) << "what lies apart may be drawn out of turn";
    // From 25 to 35 it covers part of that sprite and must be drawn after it, which takes a new
    // batch.
    list.AddSprite(*a, {25, 0, 10, 10}, {});
    EXPECT_EQ(list.batches().size(), 3u) << "what overlaps may not";

    list.PushClip({50, 50, 100, 100});
    list.AddSprite(*a, {0, 0, 60, 60}, {});
    ASSERT_EQ(list.batches().size(), 4u);
    // The clip reaches to 150 but is cut to the view, which leaves 50 by 50.
    EXPECT_EQ(list.batches().back().clip, (Rect{50, 50, 50, 50}));
}

} // namespace
