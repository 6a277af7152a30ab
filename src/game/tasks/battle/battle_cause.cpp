/*
 * Carries the reason for a battle in and out of panel arguments; the constructor and ToArgs must
 * keep the same order, with the type first.
 */
#include "game/tasks/battle/battle_cause.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"

namespace Moxhaven::Game {

BattleCause::BattleCause(const Args& args) : type(args.Get<PanelType>(0)) {
    // IsTask reads `type`, which the initialiser list has already set.
    if (IsTask()) {
        task = args.Get<SimGameTaskPtr>(1);
    } else {
        chapter = args.Get<const ChapterConfigInfo*>(1);
        level = args.Get<const LevelConfigInfo*>(2);
    }
}

Args BattleCause::ToArgs() const {
    return IsTask() ? Args{type, task} : Args{type, chapter, level};
}

void BattleCause::GoBack() const {
    if (IsTask()) return UIMgr::S().OpenPanel(UIID::MainMenuPanel);
    // A challenge needs a non-null `chapter` to find its way back.
    UIMgr::S().OpenPanel(UIID::ChallengePanel, Args{chapter->clanType});
}

} // namespace Moxhaven::Game
