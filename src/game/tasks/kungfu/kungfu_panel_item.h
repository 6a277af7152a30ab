#pragma once

#include "engine/ui/widgets.h"
#include "game/model/game_namespace.h"

#include <memory>

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

class CharacterItem;
struct CharacterKongfu;

/// One of a disciple's kungfu slots, as the piece `KungfuSlot`. A tap on an open one offers the scrolls.
class KungfuPanelItem : public Component {
    COMPONENT(KungfuPanelItem, Component)

public:
    /// `unlockLevel` is what a locked slot names, or -1 for nothing. The panel must have the items among its sprites.
    void OnInit(std::shared_ptr<CharacterItem> disciple, int slotIndex, int unlockLevel, AbstractPage& panel);
    /// Draws the slot as it is now.
    void RefeshKungfuInfo();

private:
    void ShowLearned(const CharacterKongfu& kungfu);
    void ShowEmpty(std::string_view nameKey, const std::string& restriction, const std::string& sprite);
    void OnClick();

    Ref<Image> m_NotLearnBg, m_SelectBg, m_LearnBg;
    Ref<Text> m_KungfuName, m_ClassValue, m_KungfuAddition, m_RestrictionsValue;
    Ref<Button> m_KungfuBtn;

    std::shared_ptr<CharacterItem> m_CurDisciple;
    int m_CurIndex = 0, m_UnLockLevel = -1;
    Ref<AbstractPage> m_Panel;

    FIELDS(m_NotLearnBg, m_SelectBg, m_LearnBg, m_KungfuName, m_ClassValue, m_KungfuAddition, m_RestrictionsValue,
           m_KungfuBtn)
};

} // namespace Moxhaven::Game
