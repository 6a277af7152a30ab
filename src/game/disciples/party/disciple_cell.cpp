/*
 * Draws one cell that holds a disciple or stands empty. The record and the selected state are set
 * separately, and each setter redraws the whole cell through RefreshPanelInfo. Subclasses build on
 * that redraw and decide what a tap does.
 */
#include "game/model/choosing/disciple_cell.h"

#include "framework/ui/panels/abstract_page.h"
#include "game/disciples/record/character_item.h"
#include "game/disciples/record/quality_look.h"
#include "game/model/define.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void DiscipleCell::WhenCreated() {
    // A listener of its own, so the click sound does not depend on what OnClick does.
    m_Btn->onClick.Add([] { AudioManager::S().PlayButtonSound(); });
    m_Btn->onClick.Add({this, &DiscipleCell::OnClick});
}

bool DiscipleCell::IsHavaSameDisciple(const CharacterItem& other) const {
    // Compares ids, not pointers; an empty cell matches nobody.
    return m_CharacterItem && m_CharacterItem->id == other.id;
}

void DiscipleCell::RefreshSelectedDisciple(CharacterItemPtr disciple) {
    m_CharacterItem = std::move(disciple);
    RefreshPanelInfo();
}

void DiscipleCell::SetItemState(bool isHave) {
    m_SelelctedState = isHave ? SelectedState::Selected : SelectedState::NotSelected;
    RefreshPanelInfo();
}

void DiscipleCell::RefreshPanelInfo() {
    // Sprites are looked up in the enclosing page, so the cell must already sit under one when it
    // is refreshed.
    const Ref<AbstractPage> panel = GetComponentInParent<AbstractPage>();
    const CharacterItem* shown = m_CharacterItem.get();
    // An empty cell borrows the Normal look, so its frame still gets a sprite.
    const QualityLook& look = QualityLook::Of(shown ? shown->quality : CharacterQuality::Normal);

    m_SelectedImg->SetActive(IsSelected());
    m_Plus->SetActive(!shown);
    m_DiscipleHead->SetActive(shown);
    m_DiscipleLevelBg->SetActive(shown);
    m_DiscipleLevelBg->SetSprite(panel->FindSprite(look.levelPlate));
    m_Line->SetSprite(panel->FindSprite(look.frame));
    m_DiscipleName->SetText(shown ? shown->ShownName()
                                  : CommonUIMethod::GetStringForTableKey(Define::BULLETINBOARD_NOTARRANGED));
    // The rest reads the record. An emptied cell keeps its old head sprite, but the head was
    // switched off above.
    if (!shown) return;
    m_DiscipleHead->SetSprite(panel->FindSprite(shown->GetHeadSpriteName()));
    m_Level->SetText(std::to_string(shown->level));
}

} // namespace Moxhaven::Game
