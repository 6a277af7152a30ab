// Where the buildings' pictures are opaque, so that what walks behind one is hidden only where the picture hides it.
#pragma once

#include "engine/render/opacity_mask.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

#include <map>
#include <set>

namespace Moxhaven::Game {

class PictureMasks : public TSingleton<PictureMasks> {
public:
    /// The mask of a look of a facility, opaque where it is so across a figure's feet. A page is read once for all the
    /// looks of every facility that lie on it.
    const OpacityMask& Of(const SpritePtr& look);

private:
    void Read(const Texture& page, const std::vector<SpritePtr>& looks);

    std::map<const Sprite*, std::pair<SpritePtr, OpacityMask>> m_Masks; ///< Each kept with its sprite.
    std::set<const Texture*> m_ReadPages;
};

} // namespace Moxhaven::Game
