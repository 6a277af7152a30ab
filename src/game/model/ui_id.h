// The game's panels, as the UI manager knows them.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

// The spelling of a member matters beyond the code, because named enums can be parsed from text,
// and a text that names no member throws. Keep spellings such as `UIParticalPanel` and
// `DicipleDetailsPanel` unless every text that uses them changes too. Don't count on a `Panel`
// ending either: `BulletinBoardChooseDisciple` and `ChallengeChooseDisciple` have none.
NAMED_ENUM(UIID, LogPanel, LogoPanel, TopPanel, UIParticalPanel, SettingPanel, GuideWordsPanel, UIClipPanel,
           SkipGuidePanel, ToastPanel, MainMenuPanel, MyFloatMessagePanel, WorldUIPanel, RewardPanel, MyGuidePanel,
           StoryPanel, StoryWithCircleMaskPanel, WorldGuideClickPanel, GuideMaskPanel, MaskClickWorldPanel, LobbyPanel,
           RecruitmentPanel, GetDisciplePanel, DisciplePanel, DicipleDetailsPanel, WearableLearningPanel,
           LearnKungfuPanel, SupplementFoodPanel, BulletinBoardPanel, BulletinBoardChooseDisciple, TaskDetailsPanel,
           SendDisciplesPanel, SignInPanel, ChallengePanel, ChallengeBattlePanel, IdentifyChallengesPanel,
           CombatInterfacePanel, CombatSettlementPanel, PromotionPanel, ChallengeChooseDisciple, HousePanel,
           WarehousePanel, ItemDetailsPanel, BaicaohuPanel, BartizanPanel, ForgeHousePanel, KitchenPanel,
           KongfuLibraryPanel, KungfuChooseDisciplePanel, LivableRoomPanel, PatrolRoomPanel, PracticeFieldPanel,
           PatrolRoomChooseDisciplePanel, ChooseDisciplePanel, ConstructionFacilitiesPanel, SectNamePanel, VisitorPanel,
           UserAccountPanel, MaskWithAlphaZeroPanel)

} // namespace Moxhaven::Game
