#pragma once

#include "game/facilities/seats/seat_row.h"
#include "game/facilities/seats/seated_panel.h"
#include "game/model/choosing/seat_chooser.h"
#include "game/model/kungfu_types.h"

namespace Moxhaven::Game {

/// The library's seats, and the kungfu that its next level adds to what can be copied.
class KongfuLibraryPanel : public SeatedPanel {
    COMPONENT(KongfuLibraryPanel, SeatedPanel)

public:
    KongfuLibraryPanel() : SeatedPanel(FacilityType::KongfuLibrary) {}

private:
    void RefreshPanelInfo() override;
    void SetNextKungfuStr(const std::vector<KungfuType>& kinds);

    Ref<Text> m_MartialArtsContTxt;
    FIELDS(m_MartialArtsContTxt)
};

class CopyScripturesItem : public SeatRow {
    COMPONENT(CopyScripturesItem, SeatRow)

public:
    CopyScripturesItem()
        : SeatRow({"抄经位:{0}", "当前抄经:{0}", "抄经位{0}级后解锁", UIID::KungfuChooseDisciplePanel}) {}
};

/// Picks the disciple for a seat of the library.
class KungfuChooseDisciplePanel : public SeatChooser {
    COMPONENT(KungfuChooseDisciplePanel, SeatChooser)

private:
    bool IsOffered(const CharacterItem& disciple) const override;
    bool IsHighestFirst() const override { return true; }
};

} // namespace Moxhaven::Game
