#pragma once

#include "engine/render/bitmap.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>

/// A picture that can be drawn. Nothing is decoded or uploaded until its pixels are first needed.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Gives the bytes of a PNG or JPEG file. It may be asked more than once.
    using Source = std::function<std::string()>;
    /// Makes the pixels of those bytes; it may run on a thread of its own.
    using Decoder = std::function<Bitmap(std::string_view)>;

    explicit Texture(Bitmap pixels);
    /// A picture that is white throughout, held here as its alpha alone and so on the card (`coverage`).
    explicit Texture(AlphaBitmap alpha);
    /// A picture of a known size whose pixels stay in their file, and later on the graphics card alone.
    Texture(int width, int height, Source source);
    /// One whose pixels are made of its file's bytes by `decode`.
    Texture(int width, int height, Source source, Decoder decode);

    int width() const { return m_Width; }
    int height() const { return m_Height; }

    /// Those of a picture held as its alpha are made when asked for, and dropped at its next `Write`.
    const Bitmap& pixels() const;
    /// The alpha of the rows [top, bottom), row by row.
    std::vector<std::uint8_t> AlphaOf(int top, int bottom) const;
    /// The same pixels, but read afresh from the file when they are not at hand and not kept, so that what reads a
    /// picture once does not hold its page in memory.
    Bitmap Decoded() const;
    /// Starts decoding a PNG file on a thread of its own, which `pixels` then waits for, so that several decode at
    /// once. Does nothing when the pixels are at hand or on their way.
    void DecodeAhead();
    /// Overwrites a part. Only the changed rows are uploaded again, so a glyph atlas can grow cheaply.
    void Write(const Bitmap& patch, int x, int y);
    /// The same for a picture held as its alpha; throws for one of whole pixels.
    void Write(const AlphaBitmap& patch, int x, int y);
    /// Tells an atlas page where one of its sprites lies, so that the card may hold only the sprites that are drawn.
    void HoldsSprite(const PixelRect& rect);

    /// Keeps the picture smooth when drawn small. Turn it off, before the first draw, for pixels drawn one to one.
    bool mipmaps = true;
    /// The picture is white throughout and only its alpha counts, as with glyphs, so the card holds that alone. Set it
    /// before the first draw.
    bool coverage = false;

private:
    friend class Surface;

    void MarkChanged(int top, int bottom);

    int m_Width, m_Height;
    Source m_Source;
    Decoder m_Decode;
    mutable std::optional<Bitmap> m_Pixels;
    std::optional<AlphaBitmap> m_Alpha;
    mutable std::future<Bitmap> m_Decoding;
    int m_ChangedTop = 0, m_ChangedBottom; ///< The rows [top, bottom) that the card does not have yet.
    std::shared_ptr<struct UploadedTexture> m_Uploaded;
    int m_Halvings = 0; ///< How often the card's copy is to be halved, for what the window shows of it.
    std::shared_ptr<class SparsePage> m_Sparse; ///< Its sprites, of which the card may hold only those drawn.
};

using TexturePtr = std::shared_ptr<Texture>;
