// Shows a texture that is loaded in the background by its resource name.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/data/resources/res_loader.h"

class RawImage;

namespace Brask {

class AsyncTexture : public Component {
    COMPONENT(AsyncTexture, Component)

public:
    const std::string& texturePath() const { return m_TexturePath; }
    void SetTexturePath(const std::string& path);
    void LoadTexture(const std::string& path);
    /// Shows the sprite's whole texture.
    void SetSprite(const SpritePtr& sprite);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnResLoadFinish(bool result, IRes& res);

    ResLoaderPtr m_ResLoader;

    OptionalRef<RawImage> m_RawImage;
    std::string m_TexturePath;
    bool m_AutoHide = false; ///< Hides the image while it loads.
    FIELDS(m_RawImage, m_TexturePath, m_AutoHide)
};

} // namespace Brask
