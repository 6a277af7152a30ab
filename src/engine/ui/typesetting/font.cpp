/*
 * Measures and rasterises single characters with SDL_ttf, reading the font through a stream
 * instead of loading it whole. `Font` keeps two faces over one file: one stays at a fixed size and
 * gives advances, which are cached, and the other changes size as `Rasterise` asks. Rendered
 * glyphs are cropped to their ink and returned with their place relative to the pen.
 */
#include "engine/ui/typesetting/font.h"

#include "engine/assets/assets.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// Large enough that whole pixels are a fine measure.
constexpr int kMeasuringSize = 500;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// A stream over the font where it lies: a typeface of every hanzi is large, and a face reads little of it.
class FontStream {
public:
    static SDL_RWops* Open(const Assets::FileParts& file) {
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream) return nullptr;
        // The stream owns this object, and its `close` deletes both. The callbacks are C function
        // pointers and cannot capture, so each finds its state through `Of`.
        stream->hidden.unknown.data1 = new FontStream{file};
        stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(Of(self).m_File.size); };
        stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return Of(self).Seek(offset, whence); };
        stream->read = [](SDL_RWops* self, void* to, size_t size, size_t count) {
            return Of(self).Read(to, size, count);
        };
        stream->write = [](SDL_RWops*, const void*, size_t, size_t) { return size_t{0}; };
        stream->close = [](SDL_RWops* self) {
            delete &Of(self);
            SDL_FreeRW(self);
            return 0;
        };
        return stream;
    }

private:
    explicit FontStream(Assets::FileParts file) : m_File(std::move(file)) {}

    static FontStream& Of(SDL_RWops* stream) { return *static_cast<FontStream*>(stream->hidden.unknown.data1); }

    Sint64 Seek(Sint64 offset, int whence) {
        const auto size = static_cast<Sint64>(m_File.size);
        // For a font of 1000 bytes, -100 from the end leads to 900. A target out of range leaves
        // the position alone and returns the -1 of `SDL_SetError`.
        const Sint64 to = offset + (whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? m_Position : size);
        if (to < 0 || to > size) return SDL_SetError("a seek beyond the font");
        return m_Position = to;
    }

    size_t Read(void* to, size_t size, size_t count) {
        if (size == 0) return 0;
        // Only whole items are read: with 10 bytes left, five items of 4 become two, and the
        // position moves on by 8.
        count = std::min(count, (m_File.size - static_cast<size_t>(m_Position)) / size);
        // The callers are C code, which an exception must not pass through, so a failure becomes
        // an SDL error and a count of zero.
        try {
            const std::string bytes = m_File.read(static_cast<size_t>(m_Position), count * size);
            std::ranges::copy(bytes, static_cast<char*>(to));
        } catch (const std::exception& error) {
            SDL_SetError("%s", error.what());
            return 0;
        }
        m_Position += static_cast<Sint64>(count * size);
        return count;
    }

    Assets::FileParts m_File;
    Sint64 m_Position = 0;
};

Face Open(const Assets::FileParts& file) {
    // The 1 hands the stream over to SDL_ttf, which closes it with the face, or at once if opening
    // fails.
    Face face(TTF_OpenFontRW(FontStream::Open(file), 1, kMeasuringSize), TTF_CloseFont);
    if (!face) throw std::runtime_error(std::string("The font cannot be read: ") + TTF_GetError());
    // Without hinting, shapes are not fitted to the pixel grid, so advances measured at one size
    // can be scaled to others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The inked part of a rendered line whose pen stood at (penX, baseline).
Coverage Crop(const SDL_Surface& line, int penX, int baseline) {
    const auto alphaAt = [&](int x, int y) {
        // `pitch` is in bytes, so the row is found before the cast to 32-bit pixels. Alpha is the
        // top byte of each.
        const auto* row = static_cast<const std::uint8_t*>(line.pixels) + static_cast<std::ptrdiff_t>(y) * line.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The bounds start inside out. A glyph without ink, such as a space, leaves them so and gives
    // an empty result.
    int left = line.w, right = 0, top = line.h, bottom = 0;
    for (int y = 0; y < line.h; ++y)
        for (int x = 0; x < line.w; ++x)
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (right <= left) return {};

    // Offsets are from the pen, with up as positive: ink that starts in row 12 over a baseline at
    // 40 has its top 28 above it.
    Coverage ink{right - left, bottom - top, left - penX, baseline - top, {}};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink.alpha.push_back(alphaAt(x, y));
    return ink;
}

} // namespace

/// Two faces over the same file, because changing a face's size empties its cache.
struct Font::Faces {
    Assets::FileParts file = Assets::FontFile();
    // Members are initialised in the order they are declared, so `file` has to stay above the
    // faces that open it.
    Face measuring = Open(file), drawing = Open(file);
    int drawingSize = kMeasuringSize;
};

Font& Font::S() {
    static Font font;
    return font;
}

Font::Font() {
    // SDL_ttf has to be running before `Faces` opens its fonts.
    if (!TTF_WasInit()) TTF_Init();
    m_Faces = std::make_shared<Faces>();
}

float Font::Advance(char32_t character) {
    // One lookup both finds and reserves the entry. Advances are kept as a share of the font size:
    // 250 pixels at 500 is 0.5. If the metrics call sets nothing, 0 is what stays cached.
    const auto [entry, isNew] = m_Advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_Faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Coverage Font::Rasterise(char32_t character, int pixelSize) {
    TTF_Font* face = m_Faces->drawing.get();
    // Skipped when the size is the same, to keep the glyphs this face has already cached.
    if (m_Faces->drawingSize != pixelSize) {
        TTF_SetFontSize(face, pixelSize);
        m_Faces->drawingSize = pixelSize;
    }
    int left = 0, top = 0;
    // Asks for the left and top of the ink only. With a `left` of -3 the pen stands at 3 in the
    // rendered line, and a `top` of 44 over an ascent of 40 puts the baseline at 44.
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // The line is pushed right and down as far as the glyph would stick out of it.
    return line ? Crop(*line, std::max(0, -left), std::max(TTF_FontAscent(face), top)) : Coverage{};
}
