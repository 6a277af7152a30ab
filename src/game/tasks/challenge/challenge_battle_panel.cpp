/*
 * Builds the map afresh at each opening: the template is chosen by the clan's name, and its
 * `ClanBase` receives the chapter and its levels.
 */
#include "game/tasks/challenge/challenge_battle_panel.h"

#include "base/text.h"
#include "engine/templates/template.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tasks/challenge/chapter_mgr.h"
#include "game/tasks/challenge/clan_base.h"

namespace Moxhaven::Game {

void ChallengeBattlePanel::OnPanelOpen(const Args& args) {
    const ChapterConfigInfo& chapter = Require(args.Get<const ChapterConfigInfo*>(0));
    const std::string clan = EnumName(chapter.clanType);
    // Sprites take the name in lower case and templates as it stands: "Challenge_Smallgaibang",
    // but "GaibangPanel".
    m_ChallengeBattleTitle->SetSprite(FindSprite("Challenge_Small" + ToLower(clan)));

    // The panel may be opened again for another chapter, and the previous map would otherwise
    // remain.
    if (m_Map) m_Map->Destroy();
    m_Map = Require(LoadPageRes(clan + "Panel").As<Template>()).Instantiate(m_Parent.get());
    m_Map->SetAsFirstSibling();
    m_Map->SetLocalScale({1.01f, 1.01f, 1}); // No hairline at the screen's edges.
    const ChapterInfo::Levels* levels = MainGameMgr::S().chapterMgr()->GetAllLevelConfigInfo(chapter.chapterId);
    m_Map->GetComponent<ClanBase>()->SetPanelInfo(chapter, Require(levels));
}

} // namespace Moxhaven::Game
