#include "engine/render/page_bands.h"

#include <algorithm>
#include <future>
#include <stdexcept>

namespace PageBands {

namespace {

constexpr size_t kSignature = 8;

std::uint32_t BigEndian(std::string_view bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("a page's band is cut short");
    const auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// The height that a PNG file's header gives.
int HeightOf(std::string_view png) {
    return static_cast<int>(BigEndian(png, kSignature + 12));
}

/// Each band's file, found by walking its chunks to the last.
std::vector<std::string_view> Split(std::string_view file) {
    std::vector<std::string_view> bands;
    for (size_t start = 0; start < file.size();) {
        size_t at = start + kSignature;
        for (bool end = false; !end; at += 12 + static_cast<size_t>(BigEndian(file, at)))
            end = file.substr(at + 4, 4) == "IEND";
        if (at > file.size()) throw std::runtime_error("a page's band is cut short");
        bands.push_back(file.substr(start, at - start));
        start = at;
    }
    return bands;
}

/// The bands that `wanted` picks of the page's, decoded side by side, and the rows of each.
template <class Wanted>
std::pair<std::vector<Bitmap>, int> DecodeBands(const std::vector<std::string_view>& bands, Wanted wanted) {
    const int rows = HeightOf(bands.front());
    // Where a band is found is reckoned from the first's rows, so a damaged header must not reach a division.
    for (size_t band = 0; band < bands.size(); ++band) {
        const int height = HeightOf(bands[band]);
        if (height <= 0 || height > rows || (band + 1 < bands.size() && height != rows))
            throw std::runtime_error("a page's bands are not of one height");
    }
    std::vector<std::future<Bitmap>> decoding(bands.size());
    for (size_t band = 0; band < bands.size(); ++band)
        if (wanted(static_cast<int>(band) * rows, rows))
            decoding[band] = std::async(std::launch::async, [piece = bands[band]] { return Bitmap::Decode(piece); });
    std::vector<Bitmap> decoded(bands.size());
    for (size_t band = 0; band < bands.size(); ++band)
        if (decoding[band].valid()) decoded[band] = decoding[band].get();
    return {std::move(decoded), rows};
}

} // namespace

std::string Encode(const Bitmap& page) {
    std::string file;
    for (int top = 0; top < page.height; top += kRows)
        file += page.Crop({0, top, page.width, std::min(kRows, page.height - top)}).EncodePng();
    return file;
}

Bitmap Decode(std::string_view file) {
    const std::vector<std::string_view> bands = Bitmap::IsPng(file) ? Split(file) : std::vector<std::string_view>{};
    if (bands.size() < 2) return Bitmap::Decode(file);
    const auto [decoded, rows] = DecodeBands(bands, [](int, int) { return true; });
    Bitmap page(decoded.front().width, rows * static_cast<int>(bands.size() - 1) + decoded.back().height);
    for (size_t band = 0; band < bands.size(); ++band) page.Paste(decoded[band], 0, static_cast<int>(band) * rows);
    return page;
}

std::vector<Bitmap> ReadParts(std::string_view file, const std::vector<PixelRect>& parts) {
    const std::vector<std::string_view> bands = Bitmap::IsPng(file) ? Split(file) : std::vector<std::string_view>{};
    if (bands.size() < 2) {
        const Bitmap page = Bitmap::Decode(file);
        std::vector<Bitmap> read(parts.size());
        std::ranges::transform(parts, read.begin(), [&](const PixelRect& part) { return page.Crop(part); });
        return read;
    }
    const auto [decoded, rows] = DecodeBands(bands, [&](int first, int rows) {
        return std::ranges::any_of(
            parts, [&](const PixelRect& part) { return part.y < first + rows && part.y + part.height > first; });
    });
    std::vector<Bitmap> read;
    for (const PixelRect& part : parts) {
        Bitmap& piece = read.emplace_back(part.width, part.height);
        for (int y = 0; y < part.height; ++y) {
            const Bitmap& band = decoded.at((part.y + y) / rows);
            std::copy_n(&band.At(part.x, (part.y + y) % rows), part.width, &piece.At(0, y));
        }
    }
    return read;
}

} // namespace PageBands
