/*
 * Lists the kungfu that the library's next level unlocks, and decides which disciples may be
 * picked for a seat.
 */
#include "game/facilities/library/kongfu_library_panel.h"

#include "game/disciples/record/character_item.h"
#include "game/model/define.h"
#include "game/tables/kungfu_tables.h"
#include "game/tables/workshop_tables.h"

namespace Moxhaven::Game {

void KongfuLibraryPanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    // Without a next level the text is left untouched.
    if (const auto* next = NextLevelInfo<KongfuLibraryLevelInfo>())
        SetNextKungfuStr(next->GetCurLevelUnlockedKongfuList());
}

void KongfuLibraryPanel::SetNextKungfuStr(const std::vector<KungfuType>& kinds) {
    std::vector<std::string> names;
    names.reserve(kinds.size());
    for (const KungfuType kungfu : kinds) {
        // Each listed kungfu needs a row in the config table.
        names.push_back(Require(TDKongfuConfigTable::GetKungfuConfigInfo(kungfu)).Name);
    }
    ShowLines(*m_MartialArtsContTxt, names);
}

bool KungfuChooseDisciplePanel::IsOffered(const CharacterItem& disciple) const {
    // A disciple already at the highest level is not offered.
    return disciple.level < Define::CHARACTER_MAX_LEVEL;
}

} // namespace Moxhaven::Game
