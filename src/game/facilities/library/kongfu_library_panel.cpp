#include "game/facilities/library/kongfu_library_panel.h"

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

} // namespace Moxhaven::Game
