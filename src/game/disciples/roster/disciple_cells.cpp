/*
 * Fills list cells from a disciple's record. `OnInit` stores the record, which the tap and the id
 * then read, and `Disciple::Show` builds on it with the pictures.
 */
#include "game/disciples/roster/disciple_cells.h"

#include "framework/ui/panels/abstract_page.h"
#include "game/disciples/record/quality_look.h"
#include "game/shell/audio/audio_manager.h"

namespace Moxhaven::Game {

void DiscipleItem::OnInit(const Arg& record, Action /*action*/, const Args& /*args*/) {
    // An argument that holds no record gives null; the texts are then left as they were and the id
    // is -1.
    m_CurCharacter = record.TryGet<CharacterItemPtr>().value_or(nullptr);
    if (!m_CurCharacter) return;
    m_DiscipleName->SetText(m_CurCharacter->ShownName());
    m_DiscipleLevel->SetText(std::to_string(m_CurCharacter->level));
}

void DiscipleItem::SetButtonEvent(Delegate<void(const Arg&)> onTap) {
    // The record is read at the tap, so a cell filled again reports its present disciple.
    m_DiscipleBtn->onClick.Add({this, [this, onTap] {
                                    AudioManager::S().PlayButtonSound();
                                    onTap(m_CurCharacter);
                                }});
}

// Needs a record: unlike `OnInit`, it reads through the pointer unchecked.
void Disciple::Show(const CharacterItemPtr& record, AbstractPage& panel) {
    OnInit(record, {}, {});
    const QualityLook& look = QualityLook::Of(record->quality);
    m_DiscipleLevelBg->SetSprite(panel.FindSprite(look.levelPlate));
    m_Line->SetSprite(panel.FindSprite(look.frame));
    m_DiscipleSmallHead->SetSprite(panel.FindSprite(look.badge));
    m_DiscipleImg->SetSprite(panel.FindSprite(record->GetHeadSpriteName()));
    m_DiscipleState->SetActive(record->IsFreeState());
}

void Disciple::SetShowLine(int position) const {
    // Places count from 0: 0 and 2 stand on the left, 1 and 3 on the right.
    const bool isLeft = position % 2 == 0;
    m_LineRightBottom->SetActive(isLeft);
    m_LineBottom->SetActive(!isLeft);
}

} // namespace Moxhaven::Game
