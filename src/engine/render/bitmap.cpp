/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, and copies rectangles between pictures. A
 * PNG is read by libpng with state local to the call; other input goes through SDL_image and is
 * converted to the same four-byte layout. Both encoders share Encode, which gives SDL_image a
 * stream that appends to a string. Pixels lie without padding at index y * width + x, so a change
 * to width or height must go with a matching change to the vector. Failures leave as exceptions.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of a surface straight from SDL, so that it is freed on every path; null becomes
// an exception with SDL's last error.
SurfacePtr Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("not a usable picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// Collects what `save` writes to the stream that it is given.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone, so the bitmap
    // must outlive it.
    const SurfacePtr view =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // SDL expects the number of items written, not of bytes: 3 items of 4 bytes append 12 and
    // return 3.
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Answers with the end of the data whatever was asked and moves nothing, so `save` has to
    // write from front to back.
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    if (save(view.get(), &stream) != 0) throw std::runtime_error(std::string("cannot encode: ") + SDL_GetError());
    return bytes;
}

/// Its state is its own, so that pictures can be decoded on several threads at once.
Bitmap DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto fail = [&]() -> Bitmap {
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("not a usable picture: " + message);
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail();
    // Must be set between the two reads: the second converts palette, grey or 16-bit pictures to
    // this format. Its row stride of 0 means rows without gaps, as the vector holds them.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return fail();
    return bitmap;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a bitmap's size cannot be negative");
    // Widened before multiplying, since 50000 by 50000 is 2.5 billion and would overflow an int.
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

bool Bitmap::IsPng(std::string_view bytes) {
    // The length is tested first because the comparison reads eight bytes.
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (IsPng(bytes)) return DecodePng(bytes);
    // The final 1 has SDL_image close the stream, even when loading fails.
    SurfacePtr surface = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    // SDL may pad its rows to `pitch` bytes, so each is copied by itself.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch)
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The 0 leaves the stream open: it lives on Encode's stack and has no close function.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

const Pixel& Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the bitmap");
    return pixels[static_cast<size_t>(y) * width + x];
}

Pixel& Bitmap::At(int x, int y) {
    // Shares the const overload's range check; casting const away is sound because this object is
    // not const.
    return const_cast<Pixel&>(static_cast<const Bitmap*>(this)->At(x, y));
}

Bitmap Bitmap::Crop(const PixelRect& part) const {
    // A negative size throws here, and a part that reaches outside throws in At.
    Bitmap piece(part.width, part.height);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) piece.At(x, y) = At(part.x + x, part.y + y);
    return piece;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // An empty source has no pixel (0, 0) whose address could be taken below.
    if (source.pixels.empty()) return;
    // The whole fit is checked before the first row, so a refused paste changes nothing.
    if (x < 0 || y < 0 || x + source.width > width || y + source.height > height)
        throw std::out_of_range("the patch does not fit the bitmap");
    for (int row = 0; row < source.height; ++row) std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

AlphaBitmap::AlphaBitmap(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a bitmap's size cannot be negative");
    alpha.assign(static_cast<size_t>(width) * height, 0);
}

void AlphaBitmap::Paste(const AlphaBitmap& source, int x, int y) {
    if (source.alpha.empty()) return;
    if (x < 0 || y < 0 || x + source.width > width || y + source.height > height)
        throw std::out_of_range("the patch does not fit the bitmap");
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.alpha[static_cast<size_t>(row) * source.width], source.width,
                    &alpha[static_cast<size_t>(y + row) * width + x]);
}

Bitmap AlphaBitmap::Whitened() const {
    Bitmap white(width, height, {255, 255, 255, 0});
    for (size_t i = 0; i < alpha.size(); ++i) white.pixels[i].a = alpha[i];
    return white;
}
