#pragma once

#include "base/enum_names.h"
#include "base/geometry.h"
#include "engine/render/sprite.h"

#include <span>

NAMED_ENUM(BlendMode, Normal, Additive, Multiply)

struct Vertex {
    Vec2 position;
    Vec2 uv; ///< See Sprite::Uv.
    Color color;
};

/// One frame's triangles gathered into few draw calls. What overlaps is painted in the order it was added.
class DrawList {
public:
    /// A vertex as the card takes it: screen pixels with y down, and alpha multiplied into the colour.
    struct PackedVertex {
        float x, y;
        Pixel color;
        float u, v;
    };

    /// One draw call.
    struct Batch {
        TexturePtr texture;
        bool multiply = false;
        Rect clip;
        int firstVertex = 0, vertexCount = 0;
        std::vector<int> indices;  ///< Counted from `firstVertex`.
        std::vector<Rect> covered; ///< Boxes round what it draws, on the screen.
    };

    /// Empties the list, keeping its memory, for a screen of this many pixels.
    void Reset(Vec2 screenSize);

    /// Takes the positions of what is added next to screen pixels (y up).
    Affine transform;
    /// Normal and additive drawing share a draw call.
    BlendMode blend = BlendMode::Normal;
    /// Multiplies the colours of what is added next.
    Color tint;

    /// Confines drawing to a rectangle of screen pixels, within the clip already in force.
    void PushClip(const Rect& screenRect);
    void PopClip();
    const Rect& clip() const { return m_Clips.back(); }

    /// Stretches a sprite over `rect`. `part` picks a piece of it, in the fractions of Sprite::Uv.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& part = {0, 0, 1, 1});
    /// Stretches only the middle of a sprite. `borderScale` is the length of a design pixel in `rect`'s units.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    void AddRect(const Rect& rect, Color color);
    /// The corners go round the quad. Without a texture it is plain colour.
    void AddQuad(const TexturePtr& texture, const Vertex (&corners)[4]);
    void AddTriangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Asks for a picture that is about to come into view to go to the card already, so that its first showing waits
    /// for nothing.
    void SendAhead(const TexturePtr& texture) { m_Ahead.push_back(texture); }

    const std::vector<PackedVertex>& vertices() const { return m_Vertices; }
    const std::vector<Batch>& batches() const { return m_Batches; }
    Vec2 screenSize() const { return m_ScreenSize; }
    const std::vector<TexturePtr>& ahead() const { return m_Ahead; }

private:
    Batch& BatchFor(const TexturePtr& texture, const Rect& box, int firstVertex);

    Vec2 m_ScreenSize;
    std::vector<Rect> m_Clips{Rect{}};
    std::vector<PackedVertex> m_Vertices;
    std::vector<Batch> m_Batches;
    std::vector<TexturePtr> m_Ahead;
};
