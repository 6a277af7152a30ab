/*
 * Holds a picture in main memory as whole pixels, as alpha alone, or as a source that is read and
 * decoded on the first request. Writes change the held form and widen a single band of changed
 * rows, which starts as the full height, so a new picture counts as wholly unsent. Sprite places
 * are kept only while there is a source to cut them from.
 */
#include "engine/render/texture.h"

#include "engine/render/sparse_page.h"

#include <algorithm>
#include <stdexcept>

Texture::Texture(Bitmap pixels)
    : m_Width(pixels.width), m_Height(pixels.height), m_Pixels(std::move(pixels)), m_ChangedBottom(m_Height) {}

Texture::Texture(AlphaBitmap alpha)
    : coverage(true),
      m_Width(alpha.width),
      m_Height(alpha.height),
      m_Alpha(std::move(alpha)),
      m_ChangedBottom(m_Height) {}

Texture::Texture(int width, int height, Source source) : Texture(width, height, std::move(source), Bitmap::Decode) {}

Texture::Texture(int width, int height, Source source, Decoder decode)
    : m_Width(width),
      m_Height(height),
      m_Source(std::move(source)),
      m_Decode(std::move(decode)),
      m_ChangedBottom(height) {}

const Bitmap& Texture::pixels() const {
    if (!m_Pixels && m_Alpha) m_Pixels = m_Alpha->Whitened();
    if (!m_Pixels) {
        // Taking the early result waits for its thread, rethrows what the decoder threw and
        // empties the future, so a later call after a failure decodes from the source again.
        Bitmap decoded = m_Decoding.valid() ? m_Decoding.get() : m_Decode(m_Source());
        if (decoded.width != m_Width || decoded.height != m_Height)
            throw std::runtime_error("a texture's file is not of its stated size");
        m_Pixels = std::move(decoded);
    }
    return *m_Pixels;
}

Bitmap Texture::Decoded() const {
    if (m_Pixels || !m_Source) return pixels();
    return m_Decode(m_Source());
}

void Texture::DecodeAhead() {
    if (m_Pixels || m_Decoding.valid() || !m_Source) return;
    std::string bytes;
    try {
        bytes = m_Source();
    } catch (const std::exception&) {
        return; // `pixels` reads it again, and reports what is wrong.
    }
    if (Bitmap::IsPng(bytes))
        m_Decoding =
            std::async(std::launch::async, [bytes = std::move(bytes), decode = m_Decode] { return decode(bytes); });
}

std::vector<std::uint8_t> Texture::AlphaOf(int top, int bottom) const {
    if (top < 0 || bottom > m_Height || top > bottom) throw std::out_of_range("rows outside the texture");
    // With a width of 4, rows [1, 3) become the entries [4, 12). The cast comes first so that the
    // product is worked out in size_t.
    const auto first = static_cast<size_t>(top) * m_Width, last = static_cast<size_t>(bottom) * m_Width;
    if (m_Alpha) return {m_Alpha->alpha.begin() + first, m_Alpha->alpha.begin() + last};
    std::vector<std::uint8_t> alpha(last - first);
    std::transform(pixels().pixels.begin() + first, pixels().pixels.begin() + last, alpha.begin(),
                   [](const Pixel& pixel) { return pixel.a; });
    return alpha;
}

void Texture::Write(const Bitmap& patch, int x, int y) {
    if (m_Alpha) throw std::logic_error("a texture held as its alpha is written as alpha");
    // The patch covers only a part, so the rest must be decoded before the source is dropped.
    pixels();
    m_Pixels->Paste(patch, x, y);
    m_Source = nullptr; // The file no longer tells the truth.
    m_Sparse.reset();
    MarkChanged(y, y + patch.height);
}

void Texture::Write(const AlphaBitmap& patch, int x, int y) {
    if (!m_Alpha) throw std::logic_error("only a texture held as its alpha is written as alpha");
    m_Alpha->Paste(patch, x, y);
    // The whitened copy is now stale; `pixels` makes it anew from the alpha.
    m_Pixels.reset();
    MarkChanged(y, y + patch.height);
}

void Texture::MarkChanged(int top, int bottom) {
    // An empty band is replaced, since widening [0, 0) by [5, 7) would take in rows 0 to 4.
    // Otherwise [2, 5) and [10, 12) join to [2, 12), untouched rows included.
    const bool clean = m_ChangedTop == m_ChangedBottom;
    m_ChangedTop = clean ? top : std::min(m_ChangedTop, top);
    m_ChangedBottom = clean ? bottom : std::max(m_ChangedBottom, bottom);
}

void Texture::HoldsSprite(const PixelRect& rect) {
    if (!m_Source) return;
    if (!m_Sparse) m_Sparse = std::make_shared<SparsePage>(m_Width, m_Height);
    m_Sparse->Add(rect);
}
