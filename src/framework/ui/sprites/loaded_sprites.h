// Sprite renderers that get their pictures by resource name. Each uses the one on its own node unless given another.
#pragma once

#include "engine/render/sprite_renderer.h"

namespace Brask {

class ResLoader;

/// Shows its frames in turn, for ever.
class SpriteAnim : public Component {
    COMPONENT(SpriteAnim, Component)

public:
    /// Loads `spriteNames` and starts.
    void UpdateSprites();

    OptionalRef<SpriteRenderer> targetImage;
    std::vector<std::string> spriteNames;

private:
    void WhenDestroyed() override { Release(); }
    void Release();
    void ShowNextFrame();

    float m_Duration = 1; ///< Of one frame.
    std::vector<SpritePtr> m_SpritesArray;
    size_t m_CurrentIndex = 0;
    int m_TimerID = -1;
    std::shared_ptr<ResLoader> m_ResLoader;

    FIELDS(targetImage, spriteNames, m_Duration)
};

class AsyncSpriteRenderer : public Component {
    COMPONENT(AsyncSpriteRenderer, Component)

public:
    void Load(std::string sprite);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    OptionalRef<SpriteRenderer> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = false;
    std::shared_ptr<ResLoader> m_Loader;

    FIELDS(m_SpriteRenderer, m_SpriteName, m_IsAsync)
};

} // namespace Brask
