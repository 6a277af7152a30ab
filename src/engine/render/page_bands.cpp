#include "engine/render/page_bands.h"

#include <algorithm>
#include <future>
#include <limits>
#include <stdexcept>

namespace PageBands {

namespace {

constexpr size_t kSignature = 8;

std::uint32_t BigEndian(std::string_view bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("a page's band is cut short");
    const auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// The width and height that a PNG file's header gives.
int WidthOf(std::string_view png) {
    return static_cast<int>(BigEndian(png, kSignature + 8));
}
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

} // namespace

Bitmap DecodeParts(std::string_view file, const std::vector<PixelRect>& parts) {
    if (!Bitmap::IsPng(file)) return Bitmap::Decode(file);
    const std::vector<std::string_view> bands = Split(file);
    const int rows = HeightOf(bands.front());
    Bitmap page(WidthOf(bands.front()), rows * static_cast<int>(bands.size() - 1) + HeightOf(bands.back()));
    std::vector<std::future<Bitmap>> decoding(bands.size());
    for (size_t band = 0; band < bands.size(); ++band) {
        const int first = static_cast<int>(band) * rows;
        if (std::ranges::any_of(
                parts, [&](const PixelRect& part) { return part.y < first + rows && part.y + part.height > first; }))
            decoding[band] = std::async(std::launch::async, [piece = bands[band]] { return Bitmap::Decode(piece); });
    }
    for (size_t band = 0; band < bands.size(); ++band)
        if (decoding[band].valid()) page.Paste(decoding[band].get(), 0, static_cast<int>(band) * rows);
    return page;
}

std::string Encode(const Bitmap& page) {
    std::string file;
    for (int top = 0; top < page.height; top += kRows)
        file += page.Crop({0, top, page.width, std::min(kRows, page.height - top)}).EncodePng();
    return file;
}

Bitmap Decode(std::string_view file) {
    return DecodeParts(file, {{0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}});
}

} // namespace PageBands
