#include "game/facilities/library/kongfu_library_panel.h"

#include "game/disciples/record/character_item.h"
#include "game/model/define.h"
#include "game/tables/kungfu_tables.h"
#include "game/tables/workshop_tables.h"

namespace Moxhaven::Game {

void KongfuLibraryPanel::RefreshPanelInfo() {
    Super::RefreshPanelInfo();
    const auto* next = NextLevelInfo<KongfuLibraryLevelInfo>();
    if (!next) return;
    std::vector<std::string> names;
    for (const KungfuType kungfu : next->GetCurLevelUnlockedKongfuList()) {
        names.push_back(Require(TDKongfuConfigTable::GetKungfuConfigInfo(kungfu)).Name);
    }
    ShowLines(*m_MartialArtsContTxt, names);
}

bool KungfuChooseDisciplePanel::IsOffered(const CharacterItem& disciple) const {
    return disciple.level < Define::CHARACTER_MAX_LEVEL;
}

} // namespace Moxhaven::Game
