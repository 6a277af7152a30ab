#include "engine/render/texture.h"

#include "engine/render/sparse_page.h"

#include <algorithm>
#include <stdexcept>

Texture::Texture(Bitmap pixels)
    : m_Width(pixels.width), m_Height(pixels.height), m_Pixels(std::move(pixels)), m_ChangedBottom(m_Height) {}

Texture::Texture(int width, int height, Source source) : Texture(width, height, std::move(source), Bitmap::Decode) {}

Texture::Texture(int width, int height, Source source, Decoder decode)
    : m_Width(width),
      m_Height(height),
      m_Source(std::move(source)),
      m_Decode(std::move(decode)),
      m_ChangedBottom(height) {}

const Bitmap& Texture::pixels() const {
    if (!m_Pixels) {
        Bitmap decoded = m_Decoding.valid() ? m_Decoding.get() : m_Decode(m_Source());
        if (decoded.width != m_Width || decoded.height != m_Height)
            throw std::runtime_error("a texture's file is not of its stated size");
        m_Pixels = std::move(decoded);
    }
    return *m_Pixels;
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

void Texture::Write(const Bitmap& patch, int x, int y) {
    pixels();
    m_Pixels->Paste(patch, x, y);
    m_Source = nullptr; // The file no longer tells the truth.
    m_Sparse.reset();
    const bool clean = m_ChangedTop == m_ChangedBottom;
    m_ChangedTop = clean ? y : std::min(m_ChangedTop, y);
    m_ChangedBottom = clean ? y + patch.height : std::max(m_ChangedBottom, y + patch.height);
}

void Texture::HoldsSprite(const PixelRect& rect) {
    if (!m_Source) return;
    if (!m_Sparse) m_Sparse = std::make_shared<SparsePage>(m_Width, m_Height);
    m_Sparse->Add(rect);
}
