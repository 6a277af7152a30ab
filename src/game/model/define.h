// The game's named constants: limits, the names of sounds and animations, and the keys of common texts.
#pragma once

#include "game/model/game_namespace.h"

namespace Moxhaven::Game::Define {

// Starting values and limits
inline constexpr int DEFAULT_COIN_NUM = 500;
// These limits are compile-time constants, so a changed value takes effect only in sources that
// are compiled again.
inline constexpr int DEFAULT_FOOD_NUM = 0;
inline constexpr int DEFAULT_TIP_NUM = 5;
inline constexpr int OFFLINE_MAX_TIME = 120;
inline constexpr int OFFLINE_MIN_TIME = 120;
inline constexpr int OFFLINE_RATE_MIN = 2;
inline constexpr int OFFLINE_RATE_MAX = 6;
inline constexpr int OFFLINE_MONEY_RATE = 1;
inline constexpr int OFFLINE_EXP_RATE = 30;
inline constexpr int OFFLINE_DIAMOND_COST = 100;
inline constexpr int AD_MAX_TIME = 120;
// This limit and the next two rise by 100 each, 250, 350 and 450, and stay below
// CHARACTER_MAX_LEVEL at 1000.
inline constexpr int CHARACTER_NORAML_MAX_LEVEL = 250;
inline constexpr int CHARACTER_GOOD_MAX_LEVEL = 350;
inline constexpr int CHARACTER_EXCELLENT_MAX_LEVEL = 450;
inline constexpr int CHARACTER_MAX_LEVEL = 1000;
// One limit stands for a kind of building and not for each building: FacilityType tells
// PracticeFieldEast from PracticeFieldWest, but there is a single constant here.
inline constexpr int FACILITY_MAX_PRACTIVEFIELD = 6;
inline constexpr int FACILITY_MAX_LOBBY = 8;
inline constexpr int FACILITY_MAX_KUNGFULIBRARY = 5;
// Shared in the same way by the eight LivableRoom members of FacilityType, four to the east and
// four to the west.
inline constexpr int FACILITY_MAX_LIVABLEROOM = 6;
inline constexpr int FACILITY_MAX_BULLETInBOARD = 10;
inline constexpr int FACILITY_MAX_WAREHOUSE = 5;
inline constexpr int FACILITY_MAX_BAICAOHU = 4;
inline constexpr int FACILITY_MAX_PATROLROOM = 6;
inline constexpr int FACILITY_MAX_KITCHEN = 5;
inline constexpr int FACILITY_MAX_FORGEHOUSE = 6;
// Not to be confused with FacilityType::TotalCount, which follows BulletinBoard in the enum and so
// counts its members, None included. This one is a plain 10, equal to the largest of the limits
// above.
inline constexpr int FACILITY_MAX_TOTALCOUNT = 10;
inline constexpr int MAX_CHAPTER_COUNT = 5;
// Multiplied by MAX_CHAPTER_COUNT this gives 5 * 2000 = 10000, so a change to either constant
// moves that product.
inline constexpr int LEVEL_COUNT_PER_CHAPTER = 2000;
// Far below the range of int: two counts within this limit add up to at most 199998, so the sum
// can be formed first and held to the limit afterwards.
inline constexpr int MAX_PROP_COUNT = 99999;
inline constexpr int WORK_NEED_FOOD_COUNT = 5;

// Separators and small texts
inline constexpr char SLASH[] = "/";
// These are character arrays and not single characters: sizeof gives 2 here, with the terminator.
// Two of them compared with == compare addresses, so wrap one in std::string_view to compare the
// text.
inline constexpr char PLUS[] = "+";
// The plain small letter x, not the multiplication sign, so a font needs no special glyph for it.
inline constexpr char RIDE[] = "x";
inline constexpr char COMMA[] = ",";
// Plain text. Within a printf-style format string a percent sign would have to be doubled.
inline constexpr char PERCENT[] = "%";
// The digit as finished text. COMMON_NUMBER_ZERO further down is a language key instead, and must
// be looked up before it is shown.
inline constexpr char DEFAULT_NUMBER_ZERO[] = "0";
inline constexpr char SPACE[] = " ";
inline constexpr char DEFAULT_SOUND[] = "";
inline constexpr char AD_PLACEMENT_INTER[] = "";
inline constexpr char COMMON_DEFAULT_STR[] = "";

// Class-name prefix for creation by name
inline constexpr char NAME_SPACE_PREFIX[] = "Moxhaven.Game.";

// Preference keys
inline constexpr char RATE_RECORD[] = "rate";
// The m_ belongs to the stored key. Changing the text of a preference key leaves values saved
// under the old text unread, while renaming the constant is harmless.
inline constexpr char LogoutKey[] = "m_LogoutKey";
// The stored key has no underscores, unlike the constant.
inline constexpr char Is_Enter_Challenge_Panel[] = "IsEnterChallengePanel";

// Render layer names
inline constexpr char Bubble[] = "Bubble";
inline constexpr char Facility[] = "Facility";

// Names of a disciple's world-UI objects
inline constexpr char CHARACTER_TASK_REWARD_BUBBLE[] = "CharacterTaskRewardBubble";
// The text drops the CHARACTER part of the constant's name, as WorkTip below does, while
// CharacterTaskRewardBubble above keeps it. The object's name therefore cannot be worked out from
// the constant's.
inline constexpr char CHARACTER_WORK_PROGRESS_BAR[] = "WorkProgressBar";
inline constexpr char CHARACTER_WORK_TIP[] = "WorkTip";
// Search for PopRewardCanvas to find the object; the constant's name puts the words in another
// order.
inline constexpr char CHARACTER_WORK_REWARD_POP[] = "PopRewardCanvas";

// Animation state names
inline constexpr char ANIM_MOVE[] = "move";
// The state names are all in small letters, unlike the sound names below, most of which start with
// a capital.
inline constexpr char ANIM_ATTACK[] = "attack";
inline constexpr char ANIM_HUNTING[] = "hunting";
inline constexpr char ANIM_IDLE[] = "idle";
inline constexpr char ANIM_LUMBERING[] = "lumbering";
inline constexpr char ANIM_MINING[] = "mining";
inline constexpr char ANIM_PRACTICE[] = "practice";
inline constexpr char ANIM_TUMBLE[] = "tumble";
// The text has an underscore between get and up, which the constant's name leaves out.
inline constexpr char ANIM_TUMBLE_GETUP[] = "tumble_get_up";

// Music and sound names
inline constexpr char MUSIC_MENU[] = "menu_music";
inline constexpr char MUSIC_BATTLE[] = "battle_music";
// Two capitals at the start, whereas SOUND_BLEVELUP holds Blevelup with one. Keep the letters as
// they are, since a case-sensitive lookup tells them apart.
inline constexpr char CLEVELUP[] = "CLevelup";
// The same text as SOUND_INTERFACE below. Both constants name one sound, so a new name has to be
// entered in both.
inline constexpr char INTERFACE[] = "Interface";
inline constexpr char SOUND_UI_BTN[] = "Button";
inline constexpr char SOUND_BLEVELUP[] = "Blevelup";
inline constexpr char SOUND_BATTLE_WIN[] = "Battle_win";
inline constexpr char SOUND_BATTLE_LOSE[] = "Battle_lose";
inline constexpr char SOUND_BEAR[] = "Bear";
inline constexpr char SOUND_CHARACTER_LEVEL_UP[] = "Character_Levelup";
inline constexpr char SOUND_CHICKEN[] = "Chicken";
inline constexpr char SOUND_COLLECT[] = "Collect";
inline constexpr char SOUND_CURE[] = "Cure";
// The numbered death sounds have an underscore before the number and the hit sounds have none:
// Death_1, but Hit1. Code that builds a name from a number needs a different prefix for each.
inline constexpr char SOUND_DEATH_1[] = "Death_1";
inline constexpr char SOUND_DEATH_2[] = "Death_2";
// The text ends in W and not in a number, so counting through the death sounds does not reach it.
inline constexpr char SOUND_DEATH_GIRL[] = "Death_W";
inline constexpr char SOUND_DEER[] = "Deer";
inline constexpr char SOUND_FORGE[] = "Forge";
inline constexpr char SOUND_GET_UP[] = "Getup";
// The hit sounds are numbered 1 to 4. An index that starts at 0 needs 1 added: index 3 gives Hit4.
inline constexpr char SOUND_HIT_1[] = "Hit1";
inline constexpr char SOUND_HIT_2[] = "Hit2";
inline constexpr char SOUND_HIT_3[] = "Hit3";
inline constexpr char SOUND_HIT_4[] = "Hit4";
inline constexpr char SOUND_HUNT[] = "Hunt";
inline constexpr char SOUND_INTERFACE[] = "Interface";
inline constexpr char SOUND_LUMBER[] = "Lumber";
inline constexpr char SOUND_MINE[] = "Mine";
inline constexpr char SOUND_PIG[] = "Pig";
inline constexpr char SOUND_POUND[] = "Pound";
inline constexpr char SOUND_RECRUIT[] = "Recruit";
inline constexpr char SOUND_REVIVE[] = "Revive";
inline constexpr char SOUND_SNAKE[] = "Snake";
inline constexpr char SOUND_SWEEP[] = "Sweep";
inline constexpr char SOUND_WELL[] = "Well";
inline constexpr char SOUND_WOLF[] = "Wolf";
// The text ends in Sound, and Upgrad is spelled as in the constant. The name and what it refers to
// must agree letter for letter.
inline constexpr char SOUND_FACILITY_BUILD_UPGRAD[] = "FacilityBuildAndUpgradSound";

// Language keys: common
inline constexpr char COMMON_UPGRADERESOURCES[] = "Common_UpgradeResources";
// The language keys are not themselves shown to the player; they select a text in the current
// language. Their spelling has to match the language table, while the constants' names matter only
// to the code.
inline constexpr char COMMON_BUILDRESOURCES[] = "Common_BuildResources";
inline constexpr char COMMON_UPGRADEINFODESC[] = "Common_UpgradeInfoDesc";
inline constexpr char COMMON_UPGRADENEEDS[] = "Common_UpgradeNeeds";
inline constexpr char COMMON_BUILDINFODESC[] = "Common_BuildInfoDesc";
inline constexpr char COMMON_INFODESC[] = "Common_InfoDesc";
inline constexpr char COMMON_UPGRADE[] = "Common_Upgrade";
inline constexpr char COMMON_BUILD[] = "Common_Build";
inline constexpr char COMMON_NOTBUILD[] = "Common_NotBuild";
inline constexpr char COMMON_NOTUNLOCKED[] = "Common_NotUnlocked";
inline constexpr char COMMON_UNLOCKED[] = "Common_Unlocked";
// A separate key from COMMON_FULLLEVEL on the next line. The two differ by only two letters, so
// check which one a caller means.
inline constexpr char COMMON_FULLEDLEVEL[] = "Common_FulledLevel";
inline constexpr char COMMON_FULLLEVEL[] = "Common_FullLevel";
inline constexpr char COMMON_UNIT_GRADE[] = "Common_Unit_Grade";
inline constexpr char COMMON_UNIT_PEOPLE[] = "Common_Unit_People";
inline constexpr char COMMON_UNIT_DAY[] = "Common_Unit_Day";
// The key says Part, so a search of the language table for the constant's spelling finds nothing.
inline constexpr char COMMON_UNIT_PAET[] = "Common_Unit_Part";
inline constexpr char COMMON_UNIT_CLASS[] = "Common_Unit_Class";
inline constexpr char COMMON_UNIT_INDIVIDUAL[] = "Common_Unit_Individual";
inline constexpr char COMMON_UNIT_ONLY[] = "Common_Unit_Only";
inline constexpr char COMMON_UNIT_LAYER[] = "Common_Unit_Layer";
inline constexpr char COMMON_UNIT_TENTHOUSAND[] = "Common_Unit_TenThousand";
inline constexpr char COMMON_NEXTLEVELUNLOCK[] = "Common_NextLevelUnlock";
inline constexpr char COMMON_REWARD[] = "Common_Reward";
inline constexpr char COMMON_DECLINED[] = "Common_Declined";
inline constexpr char COMMON_GOTO[] = "Common_GoTo";
inline constexpr char COMMON_POPUP_NEEDLOBBY[] = "Common_Popup_NeedLobby";
inline constexpr char COMMON_POPUP_MATERIALS[] = "Common_Popup_Materials";
inline constexpr char COMMON_POPUP_COIN[] = "Common_Popup_Coin";
// Eleven keys cover the numbers zero to ten, and there is none for 11. They are separate constants
// and not an array, so a number has to be mapped to its key by a switch or a table.
inline constexpr char COMMON_NUMBER_ZERO[] = "Common_Number_Zero";
inline constexpr char COMMON_NUMBER_ONE[] = "Common_Number_One";
inline constexpr char COMMON_NUMBER_TWO[] = "Common_Number_Two";
inline constexpr char COMMON_NUMBER_THREE[] = "Common_Number_Three";
inline constexpr char COMMON_NUMBER_FOUR[] = "Common_Number_Four";
inline constexpr char COMMON_NUMBER_FIVE[] = "Common_Number_Five";
inline constexpr char COMMON_NUMBER_SIX[] = "Common_Number_Six";
// The key ends in Seven, without the T of the constant.
inline constexpr char COMMON_NUMBER_SEVENT[] = "Common_Number_Seven";
inline constexpr char COMMON_NUMBER_EIGHT[] = "Common_Number_Eight";
inline constexpr char COMMON_NUMBER_NINE[] = "Common_Number_Nine";
inline constexpr char COMMON_NUMBER_TEN[] = "Common_Number_Ten";

// Language keys: facilities
inline constexpr char FACILITY_LOBBY_GOLDRECRUITMENT[] = "Facility_Lobby_GoldRecruitment";
inline constexpr char FACILITY_LOBBY_SILVERRECRUITMENT[] = "Facility_Lobby_SilverRecruitment";
inline constexpr char FACILITY_LOBBY_POSSIBLERECRUITMENT[] = "Facility_Lobby_PossibleRecruitment";
inline constexpr char FACILITY_LOBBY_APPRENTICE[] = "Facility_Lobby_Apprentice";
inline constexpr char FACILITY_LOBBY_ELITE[] = "Facility_Lobby_Elite";
// The key is spelled Genius.
inline constexpr char FACILITY_LOBBY_GENEIUS[] = "Facility_Lobby_Genius";
inline constexpr char FACILITY_LOBBY_TIMESTODAY[] = "Facility_Lobby_TimesToday";
inline constexpr char FACILITY_LOBBY_FREE[] = "Facility_Lobby_Free";
inline constexpr char FACILITY_LOBBY_RECRUIT[] = "Facility_Lobby_Recruit";
inline constexpr char FACILITY_LOBBY_CURCOUNT[] = "Facility_Lobby_CurCount";
inline constexpr char FACILITY_WAREHOUSE_NAME[] = "Facility_Warehouse_Name";
inline constexpr char FACILITY_WAREHOUSE_DESCRIBE[] = "Facility_Warehouse_Describe";
inline constexpr char FACILITY_WAREHOUSE_INDIVIDUAL[] = "Facility_Warehouse_Individual";
// East and west have a name each but share one description. FacilityType numbers four rooms on
// each side, and that number is not part of the key: LivableRoomEast1 to LivableRoomEast4 have
// this one name key between them.
inline constexpr char FACILITY_LIVABLEROOMEAST_NAME[] = "Facility_LivableRoomEast_Name";
inline constexpr char FACILITY_LIVABLEROOMWEST_NAME[] = "Facility_LivableRoomWest_Name";
inline constexpr char FACILITY_LIVABLEROOM_DESCRIBLE[] = "Facility_LivableRoom_Describe";
inline constexpr char FACILITY_LIVABLEROOM_CURRENTLYHABITABLE[] = "Facility_LivableRoom_CurrentlyHabitable";
inline constexpr char FACILITY_LIVABLEROOM_NEXTHABITABLE[] = "Facility_LivableRoom_NextHabitable";
// As with the living rooms, there are two names and one shared description. Here the part after
// Facility_ equals the FacilityType member, PracticeFieldEast.
inline constexpr char FACILITY_PRACTICEFIELDEAST_NAME[] = "Facility_PracticeFieldEast_Name";
inline constexpr char FACILITY_PRACTICEFIELDWEST_NAME[] = "Facility_PracticeFieldWest_Name";
inline constexpr char FACILITY_PRACTICEFIELD_DESCRIBLE[] = "Facility_PracticeField_Describe";
// The key has KongfuLibrary, spelled like the FacilityType member and not like the constant.
inline constexpr char FACILITY_KONGFULIVRARY_NAME[] = "Facility_KongfuLibrary_Name";
inline constexpr char FACILITY_KONGFULIVRARY_DESCRIBLE[] = "Facility_KongfuLibrary_Describe";
inline constexpr char FACILITY_KITCHEN_NAME[] = "Facility_Kitchen_Name";
inline constexpr char FACILITY_KITCHEN_DESCRIBLE[] = "Facility_Kitchen_Describe";
// The key writes BaiCaoHu and the FacilityType member is Baicaohu. A key put together from the
// member's name would be Facility_Baicaohu_Name, which differs in its capitals, so use the
// constant.
inline constexpr char FACILITY_BAICAOHU_NAME[] = "Facility_BaiCaoHu_Name";
inline constexpr char FACILITY_BAICAOHU_DESCRIBLE[] = "Facility_BaiCaoHu_Describe";
inline constexpr char FACILITY_FORGEHOUSE_NAME[] = "Facility_ForgeHouse_Name";
inline constexpr char FACILITY_FORGEHOUSE_DESCRIBLE[] = "Facility_ForgeHouse_Describe";

// Language keys: challenges
inline constexpr char CHALLENGE_NAME[] = "ChallengeName";
// This key and ChallengeName have no underscore, while the other challenge keys start with
// Challenge_ and are missed by nothing that searches for that prefix.
inline constexpr char CHALLENGE_DESCRIBE[] = "ChallengeDescribe";
// The key says Status, here and in the next one.
inline constexpr char CHALLENGE_STATUE_COMPLETED[] = "Challenge_Status_Completed";
inline constexpr char CHALLENGE_STATUE_UNLOCKED[] = "Challenge_Status_Unlocked";
inline constexpr char CHALLENGE_LOG_TITLE[] = "Challenge_Log_Title";
inline constexpr char CHALLENGE_LOG_CONTENT[] = "Challenge_Log_Content";
inline constexpr char CHALLENGE_LOG_ACCEPTBTNTXT[] = "Challenge_Log_AcceptBtnTxt";
inline constexpr char CHALLENGE_LOG_REFUSEBTNTXT[] = "Challenge_Log_RefuseBtnTxt";
inline constexpr char CHALLENGE_PROGRESS[] = "Challenge_Progress";
inline constexpr char CHALLENGE_PROGRESS_OVER[] = "Challenge_Progress_Over";

// Language keys: disciples
inline constexpr char DISCIPLE_NAME[] = "Disciple_Name";
inline constexpr char DISCIPLE_DESCRIBE[] = "Disciple_Describe";
inline constexpr char DISCIPLE_QUALITY_NORMAL[] = "Disciple_Quality_Normal";
// A quality and not a name, despite the constant: with DISCIPLE_QUALITY_NORMAL and the next one it
// makes up the set of Disciple_Quality_ keys.
inline constexpr char DISCIPLE_NAME_GOOD[] = "Disciple_Quality_Good";
// The key ends in Perfect, as does the one of DISCIPLE_BTNVALUE_PREFECT.
inline constexpr char DISCIPLE_NAME_PREFECT[] = "Disciple_Quality_Perfect";
inline constexpr char DISCIPLE_TITLE_LEVEL[] = "Disciple_Title_Level";
inline constexpr char DISCIPLE_TITLE_SKILL[] = "Disciple_Title_Skill";
inline constexpr char DISCIPLE_TITLE_ENTRYTIME[] = "Disciple_Title_EntryTime";
inline constexpr char DISCIPLE_TITLE_RANK[] = "Disciple_Title_Rank";
inline constexpr char DISCIPLE_STATE_WORKING[] = "Disciple_State_Working";
inline constexpr char DISCIPLE_STATE_FREE[] = "Disciple_State_Free";
inline constexpr char DISCIPLE_PRACTICE[] = "Disciple_Practice";
inline constexpr char DISCIPLE_WORK[] = "Disciple_Work";
inline constexpr char DISCIPLE_EJECT[] = "Disciple_Eject";
// The first three button keys end like the three quality keys, in Normal, Good and Perfect. All is
// a fourth with no quality to match, so the two sets cannot be paired by count.
inline constexpr char DISCIPLE_BTNVALUE_NORMAL[] = "Disciple_BtnValue_Normal";
inline constexpr char DISCIPLE_BTNVALUE_GOOD[] = "Disciple_BtnValue_Good";
inline constexpr char DISCIPLE_BTNVALUE_PREFECT[] = "Disciple_BtnValue_Perfect";
inline constexpr char DISCIPLE_BTNVALUE_ALL[] = "Disciple_BtnValue_All";

// Language keys: bulletin board
inline constexpr char BULLETINBOARD_VIEWDETAILS[] = "BulletinBoard_ViewDetails";
inline constexpr char BULLETINBOARD_RECEIVEREWARDS[] = "BulletinBoard_ReceiveRewards";
inline constexpr char BULLETINBOARD_PUTAWAY[] = "BulletinBoard_PutAway";
inline constexpr char BULLETINBOARD_RECOMMENDED[] = "BulletinBoard_Recommended";
// Neither this key nor the next has the Y of its constant.
inline constexpr char BULLETINBOARD_SELECTEDDISCIPLEY[] = "BulletinBoard_SelectedDisciple";
inline constexpr char BULLETINBOARD_SELECTEDDISCIPLEYSKILLS[] = "BulletinBoard_SelectedDiscipleSkills";
inline constexpr char BULLETINBOARD_NOTARRANGED[] = "BulletinBoard_NotArranged";
inline constexpr char BULLETINBOARD_RELAXED[] = "BulletinBoard_Relaxed";
// The key is Autious, the same spelling as in the constant, and the language table has to use it
// too.
inline constexpr char BULLETINBOARD_AUTIOUS[] = "BulletinBoard_Autious";
inline constexpr char BULLETINBOARD_DANGER[] = "BulletinBoard_Danger";
inline constexpr char BULLETINBOARD_NEEDLEVEL[] = "BulletinBoard_NeedLevel";
inline constexpr char BULLETINBOARD_REWARD[] = "BulletinBoard_Reward";

// Language keys: kungfu, equipment, armour and weapons
inline constexpr char KUNGFU_TITLE[] = "Kungfu_Title";
// This key and the next begin with a small k, unlike Kungfu_Title above. A case-sensitive search
// for Kungfu_ passes over both.
inline constexpr char KUNGFU_STATE_NOTLEARNED[] = "kungfu_State_NotLearned";
inline constexpr char KUNGFU_STATE_LEARNABLE[] = "kungfu_State_Learnable";
inline constexpr char KUNGFU_NAME_BASICBOXING[] = "Kungfu_Name_BasicBoxing";
inline constexpr char KUNGFU_NAME_XLSBZ[] = "Kungfu_Name_XLSBZ";
inline constexpr char EQUIP_TITLE_SKILL[] = "Equip_Title_Skill";
inline constexpr char EQUIP_INTENSIFY[] = "Equip_Intensify";
// A small t in title, here and in Arms_title, whereas Kungfu_Title and Equip_Title_Skill have a
// capital.
inline constexpr char ARMOR_TITLE[] = "Armor_title";
inline constexpr char ARMOR_NAME_MKJ[] = "Armor_Name_MKJ";
inline constexpr char ARMS_TITLE[] = "Arms_title";

} // namespace Moxhaven::Game::Define
