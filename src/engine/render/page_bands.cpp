/*
 * Stores a page as PNG files laid end to end, band by band, and reads back the whole or only
 * chosen rectangles. Both readers split the bytes into tiles, check the tiles' headers against the
 * page's width, decode the tiles they need in parallel and assemble the pixels. A header gives
 * only its own tile's size, so the caller must pass the page's width. Bytes that hold fewer than
 * two tiles skip all that and decode as one picture.
 */
#include "engine/render/page_bands.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace PageBands {

namespace {

constexpr size_t kSignature = 8;

std::uint32_t BigEndian(std::string_view bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("a page's band is cut short");
    const auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// The width and the height that a PNG file's header gives.
int WidthOf(std::string_view png) {
    // After the signature come the first chunk's length and type, four bytes each, so the width is
    // at byte 16 and the height at 20.
    return static_cast<int>(BigEndian(png, kSignature + 8));
}

int HeightOf(std::string_view png) {
    return static_cast<int>(BigEndian(png, kSignature + 12));
}

/// Each tile's file, found by walking its chunks to the last.
std::vector<std::string_view> Split(std::string_view file) {
    std::vector<std::string_view> tiles;
    for (size_t start = 0; start < file.size();) {
        size_t at = start + kSignature;
        // A chunk is its data plus 12 bytes of length, type and checksum. The step runs after the
        // IEND test too, so the last chunk's own bytes are counted into its tile.
        for (bool end = false; !end; at += 12 + static_cast<size_t>(BigEndian(file, at)))
            end = file.substr(at + 4, 4) == "IEND";
        if (at > file.size()) throw std::runtime_error("a page's band is cut short");
        tiles.push_back(file.substr(start, at - start));
        start = at;
    }
    return tiles;
}

/// Where each tile lies, as the first tile's header gives the tiles' size.
struct Layout {
    // Views into the caller's bytes, which must outlive the layout.
    std::vector<std::string_view> tiles;
    int columns = 1, tileWidth = 0, rows = 0;

    PixelRect TileAt(size_t tile) const {
        // On a page 1300 wide with tiles of 512 by 128, tile 4 is column 1 of band 1, at (512,
        // 128).
        const int column = static_cast<int>(tile) % columns, band = static_cast<int>(tile) / columns;
        return {column * tileWidth, band * rows, WidthOf(tiles[tile]), HeightOf(tiles[tile])};
    }
};

/// Where a tile is found is reckoned from the first's size, so a damaged header must not reach a division, nor tiles
/// of another size a copy out of their pixels.
Layout LayoutOf(std::vector<std::string_view> tiles, int width) {
    Layout layout{std::move(tiles)};
    layout.tileWidth = WidthOf(layout.tiles.front());
    layout.rows = HeightOf(layout.tiles.front());
    if (layout.tileWidth <= 0 || layout.tileWidth > width || layout.rows <= 0)
        throw std::runtime_error("a page's tiles are not of its size");
    layout.columns = (width + layout.tileWidth - 1) / layout.tileWidth;
    if (layout.tiles.size() % layout.columns) throw std::runtime_error("a page's bands are not of one width");
    const size_t bands = layout.tiles.size() / layout.columns;
    for (size_t tile = 0; tile < layout.tiles.size(); ++tile) {
        const size_t band = tile / layout.columns;
        const int column = static_cast<int>(tile % layout.columns);
        const int height = HeightOf(layout.tiles[tile]);
        // The last column takes what is left: 1300 wide makes 3 columns of 512, 512 and 276.
        const int wide = column + 1 < layout.columns ? layout.tileWidth : width - column * layout.tileWidth;
        // Only the last band may be shorter, and its leftmost tile sets the height that the others
        // in it must match.
        const int high = band + 1 < bands ? layout.rows : HeightOf(layout.tiles[band * layout.columns]);
        if (WidthOf(layout.tiles[tile]) != wide || height != high || height <= 0 || height > layout.rows)
            throw std::runtime_error("a page's bands are not of one height");
    }
    return layout;
}

/// The tiles that `wanted` picks, decoded side by side on as many threads as the machine has cores.
std::vector<Bitmap> DecodeTiles(const Layout& layout, const std::vector<char>& wanted) {
    std::vector<size_t> picked;
    for (size_t tile = 0; tile < wanted.size(); ++tile)
        if (wanted[tile]) picked.push_back(tile);
    // A slot for each tile, picked or not, keeps the layout's indices valid; sized before the
    // threads start, it lets each write its own slots without a lock.
    std::vector<Bitmap> decoded(layout.tiles.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < picked.size(); i = next++)
            decoded[picked[i]] = Bitmap::Decode(layout.tiles[picked[i]]);
    };
    // hardware_concurrency may answer 0. With nothing picked there are no workers, and the call to
    // work below returns at once.
    const size_t threads = std::min<size_t>(picked.size(), std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::future<void>> workers;
    for (size_t thread = 1; thread < threads; ++thread) workers.push_back(std::async(std::launch::async, work));
    work();
    // Rethrows what a worker threw, so one tile that fails to decode fails the whole call.
    for (std::future<void>& worker : workers) worker.get();
    return decoded;
}

} // namespace

std::string Encode(const Bitmap& page) {
    std::string file;
    for (int top = 0; top < page.height; top += kRows)
        for (int left = 0; left < page.width; left += kColumns)
            file += page.Crop({left, top, std::min(kColumns, page.width - left), std::min(kRows, page.height - top)})
                        .EncodePng();
    return file;
}

Bitmap Decode(std::string_view file, int width) {
    std::vector<std::string_view> tiles = Bitmap::IsPng(file) ? Split(file) : std::vector<std::string_view>{};
    if (tiles.size() < 2) return Bitmap::Decode(file);
    const Layout layout = LayoutOf(std::move(tiles), width);
    const std::vector<Bitmap> decoded = DecodeTiles(layout, std::vector<char>(layout.tiles.size(), 1));
    // The page's height is the last tile's lower edge: bands of 128, 128 and 44 give 256 + 44 =
    // 300.
    const PixelRect last = layout.TileAt(layout.tiles.size() - 1);
    Bitmap page(width, last.y + last.height);
    for (size_t tile = 0; tile < layout.tiles.size(); ++tile)
        page.Paste(decoded[tile], layout.TileAt(tile).x, layout.TileAt(tile).y);
    return page;
}

std::vector<Bitmap> ReadParts(std::string_view file, int width, const std::vector<PixelRect>& parts) {
    std::vector<std::string_view> tiles = Bitmap::IsPng(file) ? Split(file) : std::vector<std::string_view>{};
    if (tiles.size() < 2) {
        const Bitmap page = Bitmap::Decode(file);
        std::vector<Bitmap> read(parts.size());
        std::ranges::transform(parts, read.begin(), [&](const PixelRect& part) { return page.Crop(part); });
        return read;
    }
    const Layout layout = LayoutOf(std::move(tiles), width);
    const auto crosses = [](const PixelRect& a, const PixelRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    std::vector<char> wanted(layout.tiles.size());
    for (size_t tile = 0; tile < wanted.size(); ++tile)
        wanted[tile] =
            std::ranges::any_of(parts, [&](const PixelRect& part) { return crosses(part, layout.TileAt(tile)); });
    const std::vector<Bitmap> decoded = DecodeTiles(layout, wanted);
    std::vector<Bitmap> read;
    for (const PixelRect& part : parts) {
        Bitmap& piece = read.emplace_back(part.width, part.height);
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width;) {
                const int column = (part.x + x) / layout.tileWidth;
                const size_t tile = static_cast<size_t>((part.y + y) / layout.rows) * layout.columns + column;
                // Division rounds towards zero, so -1 would land in column 0; negative positions
                // need their own test.
                if (part.x + x < 0 || part.y + y < 0 || column >= layout.columns || tile >= decoded.size())
                    throw std::out_of_range("a part outside its page");
                const PixelRect at = layout.TileAt(tile);
                // A part 40 wide from x = 500 copies 12 pixels from a first tile 512 wide, then 28
                // from the second.
                const int run = std::min(part.width - x, at.x + at.width - (part.x + x));
                // The last column and band may be smaller than the grid's cells, so a position can
                // have a tile and still lie past its pixels.
                if (run <= 0 || part.y + y >= at.y + at.height) throw std::out_of_range("a part outside its page");
                std::copy_n(&decoded[tile].At(part.x + x - at.x, part.y + y - at.y), run, &piece.At(x, y));
                x += run;
            }
    }
    return read;
}

} // namespace PageBands
