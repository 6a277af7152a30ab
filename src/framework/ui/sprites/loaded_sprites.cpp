/*
 * Puts sprites loaded by name on a renderer, either as a looping run of frames or as a single
 * picture. Both components keep a ResLoader for what they show and hand it back when destroyed. A
 * timer steps the frames, while the single picture is set by the load listener.
 */
#include "framework/ui/sprites/loaded_sprites.h"

#include "framework/data/resources/res_loader.h"
#include "framework/runtime/timing/timer.h"

namespace Brask {

void SpriteAnim::UpdateSprites() {
    // Drops the old timer and loader first, so that a second call does not leave two timers
    // stepping the frames.
    Release();
    if (!targetImage) targetImage = GetComponent<SpriteRenderer>();
    if (!targetImage || spriteNames.empty()) return;

    m_ResLoader = ResLoader::Allocate("SpriteAnim");
    m_SpritesArray.clear();
    for (const std::string& name : spriteNames) m_SpritesArray.push_back(m_ResLoader->LoadSync(name).As<Sprite>());
    ShowNextFrame();
    m_TimerID = Timer::S().Post2Scale({this, &SpriteAnim::ShowNextFrame}, m_Duration, -1);
}

void SpriteAnim::Release() {
    Timer::CancelAndForget(m_TimerID);
    if (m_ResLoader) std::exchange(m_ResLoader, nullptr)->Recycle2Cache();
}

void SpriteAnim::ShowNextFrame() {
    // Wraps around: with 3 frames, index 2 is followed by 0. The array has an entry here, since
    // UpdateSprites returns early without names.
    m_CurrentIndex = (m_CurrentIndex + 1) % m_SpritesArray.size();
    targetImage->sprite = m_SpritesArray[m_CurrentIndex];
}

void AsyncSpriteRenderer::WhenCreated() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<SpriteRenderer>();
    Load(m_SpriteName);
}

void AsyncSpriteRenderer::WhenDestroyed() {
    if (m_Loader) std::exchange(m_Loader, nullptr)->Recycle2Cache();
}

void AsyncSpriteRenderer::Load(std::string sprite) {
    if (!m_SpriteRenderer || sprite.empty()) return;
    if (!m_Loader) m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    m_Loader->ReleaseAllRes();
    m_SpriteName = std::move(sprite);

    const auto show = [this](bool succeeded, IRes& res) {
        // The name is compared because a later Load may have changed m_SpriteName before this
        // result arrives.
        if (succeeded && res.name() == m_SpriteName) m_SpriteRenderer->sprite = res.asset().As<Sprite>();
    };
    m_Loader->Add2Load(m_SpriteName, {this, show});
    m_IsAsync ? m_Loader->LoadAsync() : m_Loader->LoadSync();
}

} // namespace Brask
