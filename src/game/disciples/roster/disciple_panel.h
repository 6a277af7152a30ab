#pragma once

#include "engine/ui/toggle.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/disciples/roster/disciple_cells.h"

namespace Moxhaven::Game {

/// Everyone in the sect, the highest level first, with a filter by quality. A tap opens a disciple's details.
class DisciplePanel : public AbstractPopup {
    COMPONENT(DisciplePanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnOpen() override;
    void AddRow(const CharacterItemPtr& disciple);
    void ApplyFilter() const;
    void RefreshDiscipleLine() const;
    bool PassesFilter(CharacterQuality quality) const;
    void OnDiscipleReduce(int key, const Args& args);

    Ref<Button> m_BlackBtn;
    Ref<Toggle> m_AllTog, m_CivilianTog, m_EliteTog, m_GeniusTog;
    Ref<Node> m_DiscipleContList, m_DiscipleItem, m_Nobody;
    std::vector<Ref<Disciple>> m_Rows;

    FIELDS(m_BlackBtn, m_AllTog, m_CivilianTog, m_EliteTog, m_GeniusTog, m_DiscipleContList, m_DiscipleItem, m_Nobody)
};

} // namespace Moxhaven::Game
