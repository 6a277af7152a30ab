/*
 * Lists the disciples as rows that are built once, sorted by level from high to low. The filter
 * only switches rows on and off, so their order in `m_Rows` stays that of the first sorting. Each
 * change of filter or loss of a row ends in `RefreshDiscipleLine`, which lays the dividers for the
 * rows still shown.
 */
#include "game/disciples/roster/disciple_panel.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/disciples/character_mgr.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void DisciplePanel::OnUIInit() {
    using namespace CommonUIMethod;
    Super::OnUIInit();
    std::vector<CharacterItemPtr>& disciples = MainGameMgr::S().characterMgr()->GetAllCharacterList();
    for (const CharacterItemPtr& disciple : BubbleSortForType(disciples, SortType::Level, OrderType::FromBigToSmall))
        AddRow(disciple);
    ApplyFilter();

    m_BlackBtn->onClick.Add({this, &DisciplePanel::OnCloseClick});
    for (const Ref<Toggle>& tab : {m_AllTog, m_CivilianTog, m_EliteTog, m_GeniusTog}) {
        tab->onValueChanged.Add({this, [this](bool isOn) {
                                     // A toggle reports going off as well as on, and the sound
                                     // belongs to the second only. The filter reads the toggles
                                     // themselves, so running it for both gives the same result.
                                     if (isOn) AudioManager::S().PlayButtonSound();
                                     ApplyFilter();
                                 }});
    }
}

void DisciplePanel::OnOpen() {
    Super::OnOpen();
    RegisterEvent(EventID::OnDiscipleReduce, {this, &DisciplePanel::OnDiscipleReduce});
}

void DisciplePanel::AddRow(const CharacterItemPtr& disciple) {
    const Ref<Disciple> row = Instantiate(*m_DiscipleItem, m_DiscipleContList)->GetComponent<Disciple>();
    row->node().SetName("Disciple");
    row->Show(disciple, *this);
    row->SetButtonEvent([](const Arg& record) { UIMgr::S().OpenPanel(UIID::DicipleDetailsPanel, Args{record}); });
    m_Rows.push_back(row);
}

// The first toggle found on decides. `m_AllTog` isn't asked: with the other three off, everyone
// passes.
bool DisciplePanel::PassesFilter(CharacterQuality quality) const {
    if (m_CivilianTog->isOn()) return quality == CharacterQuality::Normal;
    if (m_EliteTog->isOn()) return quality == CharacterQuality::Good;
    if (m_GeniusTog->isOn()) return quality == CharacterQuality::Perfect;
    return true;
}

void DisciplePanel::ApplyFilter() const {
    for (const Ref<Disciple>& row : m_Rows) row->SetActive(PassesFilter(row->record()->quality));
    // Must follow the loop, since it counts the rows that are active.
    RefreshDiscipleLine();
}

void DisciplePanel::RefreshDiscipleLine() const {
    int shown = 0;
    for (const Ref<Disciple>& row : m_Rows) {
        // Only shown rows take a place. If the first and third of four rows pass, they get 0 and 1
        // and stand side by side.
        if (row->node().activeSelf()) row->SetShowLine(shown++);
    }
    m_Nobody->SetActive(shown == 0);
}

void DisciplePanel::OnDiscipleReduce(int /*key*/, const Args& args) {
    const auto row =
        std::ranges::find(m_Rows, args.Get<int>(0), [](Disciple* each) { return each->GetCurDiscipleId(); });
    // An id without a row changes nothing.
    if (row == m_Rows.end()) return;
    (*row)->DestroySelf();
    // The cell is destroyed first, while the iterator still points to it. The rows behind it then
    // move up a place, so the dividers are laid again.
    m_Rows.erase(row);
    ApplyFilter();
}

} // namespace Moxhaven::Game
