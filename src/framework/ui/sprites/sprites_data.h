// Sets of sprites in which views look pictures up by name.
#pragma once

#include "engine/assets/sprites.h"
#include "framework/ui/sprites/named_list.h"

namespace Brask {

class SpritesData {
public:
    explicit SpritesData(std::string atlasName = {}) : m_AtlasName(std::move(atlasName)) {}

    const std::string& atlasName() const { return m_AtlasName; }
    const std::vector<SpritePtr>& spritesList() const { return m_SpriteList.items(); }

    /// Null, and a name that is already there, are ignored.
    void AddSprite(const SpritePtr& sprite);
    void ClearAllSprites() { m_SpriteList.Clear(); }
    SpritePtr Find(const std::string& spriteName) const { return m_SpriteList.Find(spriteName); }

private:
    std::string m_AtlasName;
    NamedList<SpritePtr::element_type> m_SpriteList;
};

using SpritesDataPtr = std::shared_ptr<SpritesData>;

/// Lets a template name one of the package's sprite sets.
void ParseField(std::string_view text, SpritesDataPtr& value);

/// Searches several sets, of which a later one wins.
class SpritesHandler {
public:
    explicit SpritesHandler(std::vector<SpritesDataPtr> data = {}) : m_SpritesData(std::move(data)) {}

    void SetData(std::vector<SpritesDataPtr> data) { m_SpritesData = std::move(data); }
    SpritePtr FindSprite(const std::string& spriteName) const;

private:
    std::vector<SpritesDataPtr> m_SpritesData;
};

} // namespace Brask
