#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

/// Draws a sprite in the world with its pivot on the node.
class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer, Renderer)

public:
    void Draw(DrawList& list, const Camera& camera) override;
    /// What it covers in the node's own space.
    Rect bounds() const;
    /// Takes the sprite's variant for the language of the moment.
    void FollowLanguage();

    SpritePtr sprite;
    Color color;
    bool flipX = false, flipY = false;
    float fill = 1; ///< How much of it shows, from the left.
    Vec2 size;      ///< In world units; zero is the sprite's own. A sprite with borders is sliced to fit.
    BlendMode blend = BlendMode::Normal;
    /// While it is out of view but this many world units from it, its picture goes to the card, so that coming into
    /// view costs no frame. For a large picture of its own, such as a tile of the ground.
    float ahead = 0;
    FIELDS(sprite, color, flipX, flipY, fill, size, blend, ahead)
};
