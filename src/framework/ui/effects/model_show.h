// A live model inside a panel: a camera of its own films it, far from everything else, into an image.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/runtime/core/mono_singleton.h"

namespace Brask {

struct RenderTextureConfig {
    TexturePtr Allocate() const;

    Vec2 m_Size{256, 256};
};

/// "width height".
void ParseField(std::string_view text, RenderTextureConfig& value);

class ModelShow3D : public Component {
    COMPONENT(ModelShow3D, Component)

public:
    /// The place to put the model under.
    Node& cameraRoot() const { return m_Camera->node(); }

private:
    void WhenCreated() override;
    void AfterFrame() override;
    void WhenDestroyed() override;

    Ref<RawImage> m_Image;
    Ref<Camera> m_Camera;
    RenderTextureConfig m_Config;
    TexturePtr m_RenderTexture;

    FIELDS(m_Image, m_Camera, m_Config)
};

/// Keeps the displays' cameras apart, on a layer of their own.
class ModelShow3DMgr : public TMonoSingleton<ModelShow3DMgr> {
public:
    void AddModelShow(const ModelShow3D& target);

private:
    Vec3 RequestNextPosition();

    int m_OffsetX = 100, m_NextCount = 0;
};

} // namespace Brask
