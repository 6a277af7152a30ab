#pragma once

#include "engine/ui/graphic.h"

/// What a sprite without slice borders does in a rectangle of another shape.
NAMED_ENUM(ImageFit, Contain, Cover, Stretch)
/// How a part of an image shows: from the left, from the bottom, or clockwise from the top.
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite, nine-sliced when it has borders. Without a sprite it is a patch of its colour, or nothing while white.
class Image : public Graphic, public UiContent {
    COMPONENT(Image, Graphic)

public:
    const SpritePtr& sprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite);
    /// Takes the sprite's variant for the language of the moment, as after a change of language.
    void FollowLanguage();
    /// Shows in place of the sprite until it is null again; a control's passing look.
    void SetOverrideSprite(SpritePtr sprite);
    /// What is painted: the passing look while there is one, else the sprite.
    const SpritePtr& shownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SetNativeSize();

    float fillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    Vec2 Measure(float) override { return m_Sprite ? m_Sprite->size : Vec2{}; }
    bool LetsPointerIn(Vec2 point) const override;

    float alphaHitThreshold = 0; ///< Presses pass through where the sprite is fainter than this.

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    void WhenCreated() override;
    void AddSliced(UiMesh& mesh, const Sprite& sprite, Rect rect) const;
    void AddFilled(UiMesh& mesh, const Sprite& sprite, Rect rect) const;

    SpritePtr m_Sprite, m_OverrideSprite;
    ImageFit m_Fit = ImageFit::Contain;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;

    FIELDS(m_Sprite, m_Fit, m_FillMethod, m_FillAmount, alphaHitThreshold)
};

/// A whole texture, stretched.
class RawImage : public Graphic, public UiContent {
    COMPONENT(RawImage, Graphic)

public:
    const TexturePtr& texture() const { return m_Texture; }
    void SetTexture(TexturePtr texture);

    Vec2 Measure(float) override;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    TexturePtr m_Texture;
};
