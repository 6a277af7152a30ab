/*
 * Swaps the texture of a RawImage through a ResLoader that is allocated at first need and kept for
 * later paths. LoadTexture blanks the image, releases the former resource, records the path and
 * starts the load. OnResLoadFinish shows a result only while its name still equals m_TexturePath,
 * so a late one cannot replace a newer choice.
 */
#include "framework/data/images/async_texture.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Brask {

void AsyncTexture::WhenCreated() {
    if (!m_RawImage) m_RawImage = GetComponent<RawImage>();
    LoadTexture(m_TexturePath);
}

void AsyncTexture::WhenDestroyed() {
    if (m_ResLoader) std::exchange(m_ResLoader, nullptr)->Recycle2Cache();
}

void AsyncTexture::SetTexturePath(const std::string& path) {
    if (path != m_TexturePath) LoadTexture(path);
}

void AsyncTexture::LoadTexture(const std::string& path) {
    if (!m_RawImage) return;
    // The widget lets go of the texture before the loader releases the resource behind it.
    m_RawImage->SetTexture(nullptr);
    if (m_AutoHide) m_RawImage->SetEnabled(false);
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    m_TexturePath = path;
    if (path.empty()) return;

    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("AyncTexture");
    m_ResLoader->Add2Load(path, {this, &AsyncTexture::OnResLoadFinish});
    m_ResLoader->LoadAsync();
}

void AsyncTexture::OnResLoadFinish(bool result, IRes& res) {
    if (!result || res.name() != m_TexturePath || !m_RawImage) return;
    m_RawImage->SetTexture(res.asset().As<Texture>());
    m_RawImage->SetEnabled(true);
}

void AsyncTexture::SetSprite(const SpritePtr& sprite) {
    if (m_RawImage) m_RawImage->SetTexture(sprite ? sprite->texture : nullptr);
}

} // namespace Brask
