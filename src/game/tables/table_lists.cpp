/*
 * Holds the lists of table classes as types and turns them into metadata on request.
 * `StartUpTables` flattens the framework's and the game's lists into one reading order, while
 * `FindGameTable` searches the game's and the spare lists by class name. Adding a table to the
 * start-up reading therefore means naming its class at the right place in a list.
 */
#include "game/tables/table_lists.h"

#include "framework/data/tables/ad_tables.h"
#include "framework/data/tables/app_config_table.h"
#include "framework/data/tables/const_table.h"
#include "framework/data/tables/remote_config_table.h"
#include "framework/data/tables/social_adapter_table.h"
#include "game/tables/battle_tables.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/character_tables.h"
#include "game/tables/equipment_table.h"
#include "game/tables/facility_tables.h"
#include "game/tables/gathering_tables.h"
#include "game/tables/gift_tables.h"
#include "game/tables/goods_tables.h"
#include "game/tables/kungfu_tables.h"
#include "game/tables/name_tables.h"
#include "game/tables/quarters_tables.h"
#include "game/tables/spare_tables.h"
#include "game/tables/system_config_table.h"
#include "game/tables/task_tables.h"
#include "game/tables/workshop_tables.h"
#include "services/platform/inter_scene/inter_scene_table.h"

namespace Moxhaven::Game {

namespace {

// The classes exist only as template arguments, so a list has no objects and no state; its two
// functions expand over the classes at compile time.
template <class... Tables>
struct TableList {
    // A fold over the comma runs from left to right, so the metadata is appended in the order in
    // which the classes are listed.
    static void AppendTo(std::vector<TDTableMetaData>& list) { (list.push_back(Tables::metaData()), ...); }

    static std::optional<TDTableMetaData> Find(std::string_view className) {
        // The fold over `||` stops at the first class whose name matches. The assignment stores
        // its metadata and then counts as true, because the optional now holds a value; without a
        // match it stays empty.
        std::optional<TDTableMetaData> found;
        ((TypeName(typeid(Tables)) == className && (found = Tables::metaData())) || ...);
        return found;
    }
};

using FrameworkTables = TableList<TDGuideTable, TDGuideStepTable, TDSocialAdapterTable, TDAdConfigTable,
                                  TDAdPlacementTable, TDAppConfigTable, TDRemoteConfigTable>;

// The levels are read twice; the chapters keep what the first reading made.
using GameTables =
    TableList<TDLevelConfigTable, TDCharacterConfigTable, TDCharacterNameTable, TDEquipmentConfigTable,
              TDCharacterStageConfigTable, TDFacilityConfigTable, TDFacilityKongfuLibraryTable,
              TDFacilityLivableRoomTable, TDFacilityLobbyTable, TDFacilityWarehouseTable, TDFacilityPracticeFieldTable,
              TDFacilityKitchenTable, TDFacilityForgeHouseTable, TDFacilityBaicaohuTable, TDFacilityPatrolRoomTable,
              TDKongfuConfigTable, TDKongfuStageConfigTable, TDKongfuAnimationConfigTable, TDLevelConfigTable,
              TDChapterConfigTable, TDMainTaskTable, TDCommonTaskTable, TDBattleWordsTable, TDEnemyConfigTable,
              TDItemConfigTable, TDHerbConfigTable, TDClanConfigTable, TDWorkTable, TDSystemConfigTable,
              TDSectNameTable, TDDailySigninTable, TDVisitorConfigTable, TDVisitorRewardConfigTable, TDFoodConfigTable,
              TDCollectConfigTable>;

using SpareTables =
    TableList<TDTalkTable, TDDailyTaskTable, TDAchievementTable, TDAchievementTypeTable, TDLanguageJaTable,
              TDInterSceneTable, TDWeaponConfigTable, TDGuideATable, TDGuideBTable, TDGuideCTable, TDGuideSpeedTable,
              TDGuideStepATable, TDGuideStepBTable, TDGuideStepCTable, TDGuideStepSpeedTable>;

} // namespace

std::vector<TDTableMetaData> StartUpTables(const TDTableMetaData& language) {
    // The constants and the chosen language come before all other tables in the reading order.
    std::vector<TDTableMetaData> list{TDConstTable::metaData(), language};
    FrameworkTables::AppendTo(list);
    GameTables::AppendTo(list);
    return list;
}

std::optional<TDTableMetaData> FindGameTable(std::string_view className) {
    // The framework's tables are not searched: "TDGuideTable" gives nothing, while "TDGuideATable"
    // turns up among the spare ones.
    const std::optional<TDTableMetaData> table = GameTables::Find(className);
    return table ? table : SpareTables::Find(className);
}

} // namespace Moxhaven::Game
