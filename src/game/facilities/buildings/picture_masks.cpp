#include "game/facilities/buildings/picture_masks.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/facilities/buildings/facility_view.h"

#include <cmath>

namespace Moxhaven::Game {
namespace {

/// As wide as a figure's feet are drawn, and as high as its chest: a part of a picture thinner than the feet that goes
/// on up over the figure, as a banner's pole or a rack's post, is drawn over it without hiding its feet, and the figure
/// stays in sight behind it; one that does not, as the tip of a roof, hides them.
constexpr float kFeet = 0.2f, kChest = 0.6f;

} // namespace

const OpacityMask& PictureMasks::Of(const SpritePtr& look) {
    if (const auto found = m_Masks.find(look.get()); found != m_Masks.end()) return found->second.second;
    std::vector<SpritePtr> looks{look};
    // The first time a page is read, so are the masks of every look on it, shown or not, so that a building that
    // changes its look later does not read the page again.
    if (m_ReadPages.insert(look->texture.get()).second)
        for (const Ref<FacilityView>& facility : Scene::FindComponents<FacilityView>(true))
            for (const Ref<SpriteRenderer>& each : facility->GetComponentsInChildren<SpriteRenderer>(true))
                if (each->sprite && each->sprite->texture == look->texture && !m_Masks.contains(each->sprite.get()))
                    looks.push_back(each->sprite);
    Read(*look->texture, looks);
    return m_Masks.at(look.get()).second;
}

void PictureMasks::Read(const Texture& page, const std::vector<SpritePtr>& looks) {
    const Bitmap pixels = page.Decoded();
    for (const SpritePtr& each : looks) {
        const float texelsPerUnit = static_cast<float>(each->rect.width) / each->size.x * PIXELS_PER_UNIT;
        const auto texels = [&](float units) { return static_cast<int>(std::ceil(units * texelsPerUnit)); };
        m_Masks.try_emplace(each.get(), each, OpacityMask(*each, pixels, texels(kFeet), texels(kChest)));
    }
}

} // namespace Moxhaven::Game
