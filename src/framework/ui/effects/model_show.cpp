/*
 * Films a model with a disabled camera and copies each picture into the texture of a RawImage.
 * ModelShow3D makes the texture and hands its camera to ModelShow3DMgr, which adopts it and gives
 * it a place of its own. After each frame the capture is reframed to the texture's size.
 */
#include "framework/ui/effects/model_show.h"

#include "engine/host/window.h"
#include "framework/ui/layout/ui_tools.h"

namespace Brask {
namespace {

/// The middle of `film`, scaled so that its height is the new picture's. What lies beside it stays clear.
Bitmap Reframe(const Bitmap& film, int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For a film of 1920 by 1080 and a picture of 256 by 256, x = 0 reads column 960 - 128
            // * 1080 / 256 = 420, and x = 255 reads 1495.
            const int filmX = film.width / 2 + (x - width / 2) * film.height / height;
            if (filmX >= 0 && filmX < film.width) picture.At(x, y) = film.At(filmX, y * film.height / height);
        }
    }
    return picture;
}

} // namespace

TexturePtr RenderTextureConfig::Allocate() const {
    const auto texture = std::make_shared<Texture>(Bitmap(static_cast<int>(m_Size.x), static_cast<int>(m_Size.y)));
    texture->mipmaps = false;
    return texture;
}

void ParseField(std::string_view text, RenderTextureConfig& value) {
    value.m_Size = ParseAs<Vec2>(text);
}

void ModelShow3D::WhenCreated() {
    m_RenderTexture = m_Config.Allocate();
    m_Image->SetTexture(m_RenderTexture);
    m_Camera->SetEnabled(false); // It films into the texture, never onto the screen.
    m_Camera->cullingMask = static_cast<int>(MaskOf(Layer::Model));
    ModelShow3DMgr::S().AddModelShow(*this);
}

void ModelShow3D::AfterFrame() {
    Window* window = Window::Current();
    if (window)
        m_RenderTexture->Write(Reframe(window->Capture(m_Camera), m_RenderTexture->width(), m_RenderTexture->height()),
                               0, 0);
}

void ModelShow3D::WhenDestroyed() {
    // The camera hangs under the manager and not under this node, so it has to be destroyed
    // separately.
    if (m_Camera) cameraRoot().Destroy();
}

void ModelShow3DMgr::AddModelShow(const ModelShow3D& target) {
    Node& camera = target.cameraRoot();
    camera.SetParent(&node());
    camera.SetPosition(RequestNextPosition());
    camera.SetLocalScale(Vec3::One());
    UITools::SetObjectLayer(node(), Layer::Model);
}

Vec3 ModelShow3DMgr::RequestNextPosition() {
    // Counts on the new camera being a child already: a count of 1 means that no other display is
    // left, and places start again at 100. Otherwise the next is 200, then 300, and gaps are not
    // refilled.
    m_NextCount = node().childCount() == 1 ? 1 : m_NextCount + 1;
    return {static_cast<float>(m_NextCount * m_OffsetX), 0};
}

} // namespace Brask
