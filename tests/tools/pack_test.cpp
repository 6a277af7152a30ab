/*
 * Writes small content files, packs and mounts them, and checks what comes out through the
 * engine's own lookups. Sprites are checked down to single pixels in their atlas; words, tables,
 * templates and data by what is read back. Put only writes a source file, so nothing changes for
 * the lookups until PackAndMount runs. The later tests feed in broken sources and a broken
 * package, and check the message that a person would see.
 */
#include "engine/assets/data_asset.h"
#include "engine/assets/package.h"
#include "engine/assets/sprites.h"
#include "engine/templates/template.h"
#include "framework/data/resources/res_loader.h"
#include "support/content_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::HasSubstr;

std::string Sheet(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>";
}

// A sprite is only a rectangle of a texture that others may share, so the centre is counted from
// the rectangle's corner.
Pixel CentreOf(const SpritePtr& sprite) {
    const PixelRect rect = sprite->rect;
    return sprite->texture->pixels().At(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class PackTest : public ContentTest {
protected:
    // Counts the entries directly in the cache folder. A sprite baked anew adds a file, so an
    // unchanged count means that the cache was used.
    long BakedFiles() const { return std::distance(std::filesystem::directory_iterator(cacheFolder()), {}); }
};

TEST_F(PackTest, SpritesKeepTheirBoxPivotSliceAndVariants) {
    Put("art/shared/kit.svg",
        Sheet("<style>.mine{fill:blue}</style><rect id='tile' x='-2' y='-6' width='8' height='8'/>"));
    // One group makes two sprites: `n` and `c` are filled in from each entry of data-each, and
    // `1@en` is the English variant of Tile1. The borrowed rect has no fill of its own and takes
    // `{c}`.
    Put("art/tiles.svg", Sheet(R"(<style>rect{fill:lime}</style>
        <g data-sprite='Tile{n}' data-each='n,c: 1,red 1@en,blue 2,blue' data-box='-2 -6 8 8' data-slice='1 2 3 4'>
          <use href='kit.svg#tile' fill='{c}'/></g>
        <g data-sprite='Sky' data-box='0 0 300 300'><rect width='300' height='300'/></g>)"));
    PackAndMount();

    Assets::SetLanguage("zh");
    const SpritePtr tile = Sprites::Find("tile1");
    EXPECT_EQ(tile->size, Vec2(8, 8));
    // The pivot is the drawing's origin within the box, counted from the bottom left. The box runs
    // from -2 to 6 across and from -6 to 2 down, so the origin is 2 of 8 from the left and 2 of 8
    // from the bottom.
    EXPECT_EQ(tile->pivot, Vec2(0.25f, 0.25f));
    EXPECT_EQ(tile->borders.bottom, 4);
    // Eight units wide and 16 pixels across: sprites are baked at two pixels to the unit here.
    EXPECT_EQ(tile->rect.width, 16);
    EXPECT_EQ(CentreOf(tile), kRed) << "one file's style must not reach another's pieces";
    EXPECT_EQ(tile->texture->pixels().At(tile->rect.x - 4, tile->rect.y - 4), kRed) << "the edge bleeds outwards";
    EXPECT_EQ(Sprites::Find("Tile2")->texture, tile->texture);
    EXPECT_NE(Sprites::Find("Sky")->texture, tile->texture);
    EXPECT_NEAR(CentreOf(Sprites::Find("Sky")).g, 255, 3);
    // Tile1, Tile2 and Sky; the English variant does not count as a sprite of its own.
    EXPECT_EQ(Sprites::InSet("tiles").size(), 3u);

    Assets::SetLanguage("en");
    EXPECT_EQ(CentreOf(Sprites::Find("Tile1")), kBlue);
    EXPECT_EQ(Sprites::Find("Tile1")->name, "Tile1");
    EXPECT_EQ(CentreOf(Brask::ResLoader::Allocate()->LoadSync("Tile1").As<Sprite>()), kBlue);
    Assets::SetLanguage("zh");
    // Compares pointers: going back to a language must give the same sprite object, not an equal
    // copy.
    EXPECT_EQ(Sprites::Find("Tile1"), tile);
}

TEST_F(PackTest, ASpriteIsBakedAgainOnlyWhenAPieceThatItUsesChanges) {
    // Both colours are in the same file, so each call that changes one rewrites it. Dot uses piece
    // `a`, which uses the gradient `ink`; nothing that Dot draws leads to `b`.
    const auto packWith = [&](const std::string& used, const std::string& unused) {
        Put("art/kit.svg",
            Sheet("<linearGradient id='ink'><stop stop-color='" + used + "'/></linearGradient>" +
                  "<rect id='a' width='8' height='8' fill='url(#ink)'/><g id='b' fill='" + unused + "'/>"));
        PackAndMount();
    };
    Put("art/dots.svg", Sheet("<use data-sprite='Dot' data-box='0 0 8 8' href='kit.svg#a'/>"));
    packWith("red", "red");
    const long baked = BakedFiles();
    packWith("red", "blue");
    EXPECT_EQ(BakedFiles(), baked);
    // The change reaches Dot through two references, the piece and then its gradient.
    packWith("blue", "blue");
    EXPECT_EQ(CentreOf(Sprites::Find("Dot")), kBlue);
}

TEST_F(PackTest, APaintingCutIntoTilesShowsItsOwnPixelsOnWholeBlocks) {
    // Half see-through, so that each picture keeps its exact pixels, and shaded both ways, so that each pixel differs.
    const std::string painting = R"(<defs><linearGradient id='across'><stop stop-color='red'/><stop offset='1'
        stop-color='blue'/></linearGradient><linearGradient id='down' y2='1'><stop stop-color='white'/><stop
        offset='1' stop-opacity='0'/></linearGradient></defs>
        <g id='field'><rect x='-300' y='-250' width='600' height='500' fill='url(#across)' opacity='.5'/>
        <rect x='-300' y='-250' width='600' height='500' fill='url(#down)'/></g>)";
    // The same painting is packed twice, once whole and once cut into three columns and two rows,
    // so that the whole one can serve as the measure for the tiles.
    Put("art/field.svg", Sheet(painting + R"(<use data-sprite='Whole' data-box='-300 -250 600 500' href='#field'/>
        <use data-sprite='Field' data-box='-300 -250 600 500' data-cut='3 2' href='#field'/>)"));
    PackAndMount();

    // A cut sprite exists only as its tiles, named by column and then row, from Field_0_0 to
    // Field_2_1.
    EXPECT_FALSE(Sprites::Find("Field"));
    const SpritePtr whole = Sprites::Find("Whole");
    const Rect outline = whole->bounds();
    // Pixels to the unit, which turns the tiles' bounds into places in the whole picture.
    const float scale = static_cast<float>(whole->rect.width) / whole->size.x;
    const Bitmap& wholePixels = whole->texture->pixels();
    std::vector<int> lefts, rights;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const SpritePtr tile = Sprites::Find(fmt::format("Field_{}_{}", column, row));
            ASSERT_TRUE(tile);
            const int left = static_cast<int>(std::lround((tile->bounds().x - outline.x) * scale));
            // Bounds grow upwards and pixel rows downwards, so the top is measured from the upper
            // edges.
            const int top = static_cast<int>(std::lround((outline.max().y - tile->bounds().max().y) * scale));
            EXPECT_EQ(left % 8, 0);
            EXPECT_EQ(top % 8, 0);
            // One row is enough, as the columns start at the same places in both.
            if (row == 0) lefts.push_back(left), rights.push_back(left + tile->rect.width);
            const Bitmap& pixels = tile->texture->pixels();
            // Counted rather than checked pixel by pixel, so that a wrong tile fails once, with
            // its name.
            int unlike = 0;
            for (int y = 0; y < tile->rect.height; ++y)
                for (int x = 0; x < tile->rect.width; ++x)
                    unlike += pixels.At(tile->rect.x + x, tile->rect.y + y) != wholePixels.At(left + x, top + y);
            EXPECT_EQ(unlike, 0) << tile->name;
        }
    // The first tile starts at the left edge and the last ends at the right one; with each pair
    // sharing 16 pixels, two blocks of 8, the columns leave no gap.
    EXPECT_EQ(lefts.front(), 0);
    EXPECT_EQ(rights.back(), whole->rect.width);
    for (size_t i = 1; i < lefts.size(); ++i) EXPECT_EQ(rights[i - 1] - lefts[i], 16) << "neighbours overlap";
}

TEST_F(PackTest, WordsBecomeOneTableForEachLanguage) {
    // The columns are the key, the Chinese and the English. A remark and a blank line are skipped,
    // and an empty Chinese cell falls back to the key. The second file repeats a row, which is
    // allowed while its texts agree.
    Put("words/a.tsv", "# Greetings\nHello\t你好\tHello\n\n已复制\t\tCopied\n");
    Put("words/b.tsv", "Hello\t你好\tHello\n");
    PackAndMount();
    EXPECT_THAT(Assets::package()->Read("assets/config/language.txt"), HasSubstr("\nHello\tHello\n已复制\tCopied\n"));
    EXPECT_THAT(Assets::package()->Read("assets/config/language_zh.txt"), HasSubstr("\nHello\t你好\n已复制\t已复制\n"));
}

TEST_F(PackTest, MistakesNameTheirFileAndLine) {
    const std::string dot = "<g data-sprite='Dot' data-box='0 0 8 8'/>\n";
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"art/a.svg", Sheet("<g data-sprite='A' data-box='0 0 8'/>"), "a.svg:2: data-box"},
        {"art/a.svg", Sheet("<g data-sprite='A' data-box='0 0 8 8'>\n<use href='#x'/></g>"),
         "a.svg:3: a.svg has no piece"},
        {"art/a.svg", Sheet("<g data-sprite='A{n}' data-box='0 0 8 8' data-each='n,m: 1'/>"), "a.svg:2: data-each"},
        {"art/a.svg", Sheet(dot + dot), "a.svg:3: the name 'Dot' is taken"},
        {"art/a.svg", Sheet("<g data-sprite='A' data-box='0 0 8 8' data-cut='2 1'/>"), "a.svg:2: data-cut leaves"},
        {"art/a.svg", Sheet("<g data-sprite='A' data-box='0 0 8 8' data-cut='1.5 1'/>"), "a.svg:2: data-cut wants"},
        {"ui/A.xml", "<Node>\n<Node a=1/></Node>", "A.xml:2"},
        {"words/a.tsv", "K\t一\tOne\nK\t一\tTwo\n", "a.tsv:2: 'K' has other texts"},
        {"words/a.tsv", "K\tOne\n", "a.tsv:1"},
        {"tables/T.txt", "a\tb\nint\tint\nId\tN\n1\n", "T.txt:4: 1 cells"},
        {"tables/T.txt", "a\nint\nId\n1", "T.txt:4: the last row has no line feed"},
        {"sound/S.sox", "# A bell\nsynth nonsense\nmix\n", "S.sox:2"},
        {"sound/S.sox", "synth 0.2 sine 440 vol 3\nmix\n", "S.sox:1: sox WARN vol: vol clipped"},
        {"sound/S.sox", "synth 0.2 sine 440\nmix gain 12\n", "S.sox:2: sox WARN gain: gain clipped"},
    };
    for (const auto& mistake : cases) {
        Put(mistake.file, mistake.text);
        EXPECT_THAT([&] { PackAndMount(); }, testing::ThrowsMessage<std::exception>(HasSubstr(mistake.message)));
        // A failed packing must leave no package behind that could be mounted by mistake.
        EXPECT_FALSE(exists(packageFile()));
        // The folder is shared by all cases; a file left here would make the next one fail for the
        // wrong reason.
        remove(contentFolder() / mistake.file);
    }
}

struct Drink {
    std::string name;
    FIELDS(name)
};
// The asset writes `price` for m_Price, so the prefix is not part of the name in the file. Each
// `drinks` element adds one item to the list, in the order of the file.
struct Menu {
    int m_Price = 0;
    std::vector<Drink> drinks;
    FIELDS(m_Price, drinks)
};

TEST_F(PackTest, KindsShareANameAndTemplatesShareTheirPieces) {
    Put("ui/theme/Pieces.xml", "<Pieces><Piece name='Paw'><Node name='Paw'/></Piece></Pieces>");
    Put("world/Cub.xml", "<Node><Paw/></Node>");
    Put("world/Bear.xml", "<Node><Use template='Cub'/></Node>");
    Put("rigs/Bear.xml", "<Rig/>");
    Put("data/Bear.asset", "<Menu price='3'><drinks name='tea'/><drinks name='wine'/></Menu>");
    Put("data/Typo.asset", "<Menu prize='3'/>");
    PackAndMount();

    // Three kinds of content are called Bear, and the type asked for decides which is found; case
    // does not matter. Bear uses Cub, whose Paw comes from the theme's pieces, hence the path.
    EXPECT_TRUE(Assets::Find<Template>("bear")->Instantiate()->Find("Cub/Paw"));
    EXPECT_EQ(Assets::Find<TextAsset>("Bear")->text, "<Rig/>");
    const auto menu = CopyOf<Menu>(Assets::Find(AssetKind::Data, "Bear"));
    EXPECT_EQ(menu->m_Price, 3);
    EXPECT_EQ(menu->drinks.at(1).name, "wine");
    // Asking for another type than the asset holds gives null, while a field that the type does
    // not have, such as `prize`, throws.
    EXPECT_FALSE(CopyOf<Drink>(Assets::Find(AssetKind::Data, "Bear")));
    EXPECT_THROW(CopyOf<Menu>(Assets::Find(AssetKind::Data, "Typo")), ContentError);
}

TEST_F(PackTest, ADamagedPackageIsRefusedInPlainWords) {
    Put("tables/T.txt", "remark\nint\nId\n12345\n");
    PackAndMount();
    const std::string bytes = Files::Read(packageFile());
    // Mounts and then reads, as damage may come to light at either step.
    const auto mount = [&](const std::string& damaged) {
        Files::WriteSafely(packageFile(), damaged);
        Assets::Mount(packageFile());
        Assets::package()->Read("assets/config/T.txt");
    };
    // A package cut short, one with its marker misspelt, and one with a single digit changed. The
    // last keeps its length and form, so only a check of the contents themselves can tell.
    for (const std::string& damaged : {bytes.substr(0, 5000), ReplaceAll(bytes, "MOXBUNDLE", "MOXBUNGLE"),
                                       ReplaceAll(bytes, "Id\n12345", "Id\n12346")})
        EXPECT_THAT([&] { mount(damaged); }, testing::ThrowsMessage<std::exception>(HasSubstr("content is damaged")));
}

} // namespace
