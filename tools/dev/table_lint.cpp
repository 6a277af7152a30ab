/*
 * Reads the game's start-up tables and holds their rows against each other, the assets, the
 * animation rig and the English words. CheckTables is the way in: it runs one TableLint, which
 * first parses, then notes where materials can be gathered, and then goes through the tables by
 * subject. The checks go through small Need helpers down to Expect, which turns a broken rule into
 * a line for the Lint, with the file and line that the object holds at that moment. A broken rule
 * is reported without ending the run, so one pass can list many problems.
 */
#include "dev/table_lint.h"

#include "base/console.h"
#include "base/numbers.h"
#include "base/text.h"
#include "dev/lint.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/assets/assets.h"
#include "framework/data/files/file_mgr.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/language/language_table.h"
#include "framework/data/tables/table_read_thread_work.h"
#include "framework/runtime/core/log.h"
#include "game/model/define.h"
#include "game/tables/battle_tables.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/character_tables.h"
#include "game/tables/equipment_table.h"
#include "game/tables/facility_tables.h"
#include "game/tables/gathering_tables.h"
#include "game/tables/gift_tables.h"
#include "game/tables/kungfu_tables.h"
#include "game/tables/quarters_tables.h"
#include "game/tables/table_lists.h"
#include "game/tables/task_tables.h"
#include "game/tables/workshop_tables.h"

#include <set>

using namespace Moxhaven::Game;

namespace {

class TableLint : public Object {
public:
    explicit TableLint(Lint& lint) : m_Lint(lint) {}

    // The order matters at the start: the checks look up rows that ParseAll has read, and
    // NeedMaterials relies on m_FirstSource, which FindSources fills. Were CheckGoods run before
    // FindSources, its materials would be reported as having no source. The checks after
    // FindSources do not depend on each other.
    void Run() {
        ParseAll();
        FindSources();
        CheckGoods();
        CheckFacilities();
        CheckStages();
        CheckFighters();
        CheckTasks();
        CheckChapters();
        CheckGifts();
    }

private:
    /// Runs `check` on each row, with problems and exceptions put down to the row's line.
    template <class Table>
    void ForRows(const auto& check) {
        m_File = Table::metaData().tableName;
        // The first row is taken to be on line SCHEME_ROW_LEN + 1, which holds while the list
        // keeps the file's order with one line to a row. After the loop m_Line stays on the last
        // row, and checks of the whole table, such as a row count, are reported there.
        m_Line = DataStreamReader::SCHEME_ROW_LEN;
        for (const auto* row : Table::dataList()) {
            ++m_Line;
            try {
                check(*row);
            } catch (const std::exception& failure) {
                // An exception ends the checks of its own row only; the next row still gets its
                // turn.
                Expect(false, failure.what());
            }
        }
    }

    // Reports and returns, so a caller that needs the condition afterwards must test it again. The
    // parts of the problem are joined only on failure but evaluated on each call, so they must not
    // read through a pointer that the condition tests.
    void Expect(bool holds, const auto&... problem) {
        if (!holds) m_Lint.Report(Concat("content/tables/", m_File, ".txt:", m_Line, ": ", problem...));
    }

    // The names of a kind are fetched at its first use and kept in lower case, so a cell that says
    // Icon_A matches an asset named icon_a.
    void NeedAsset(AssetKind kind, const std::string& name) {
        auto [names, isNew] = m_AssetNames.try_emplace(kind);
        if (isNew)
            for (const std::string& known : Assets::Names(kind)) names->second.insert(ToLower(known));
        Expect(names->second.contains(ToLower(name)), "there is no asset ", name, " of the kind needed");
    }

    void NeedSprite(const std::string& name) { NeedAsset(AssetKind::Sprite, name); }

    void NeedReward(RewardItemType type, int id) {
        using enum RewardItemType;
        if (type == Item) Expect(TDItemConfigTable::Find(id), "there is no item ", id);
        // Both types share one table and are told apart by id: above 500 is armor. Arms with id
        // 501 is reported even if the row exists, since 501 > 500 holds while the type is not
        // Armor.
        if (type == Armor || type == Arms)
            Expect(TDEquipmentConfigTable::Find(id) && (id > 500) == (type == Armor), "there is no ", type, " ", id);
        if (type == Kongfu) Expect(TDKongfuConfigTable::Find(id), "there is no kungfu ", id);
        if (type == Medicine) Expect(TDHerbConfigTable::Find(id), "there is no herb ", id);
    }

    void NeedRewards(const std::string& cell) {
        for (const std::string& text : Split(cell, ';')) {
            const std::optional<RewardEntry> reward = RewardEntry::Parse(text);
            Expect(reward && reward->count > 0, text, " is no reward");
            // An entry with a count of zero has been reported by now, but its id is still looked
            // up, so it can give two lines. One that does not parse has no id to look up.
            if (reward) NeedReward(reward->type, reward->id);
        }
    }

    void NeedEnemy(int id) { Expect(TDEnemyConfigTable::Find(id), "there is no enemy ", id); }

    /// The panels have room for two materials, and each must be renewable by the time that it is asked for.
    void NeedMaterials(const std::vector<CostItem>& costs, int lobbyLevel) {
        // An empty price fails here too, as does one that names the same item twice.
        Expect(costs.size() == 1 || (costs.size() == 2 && costs[0].itemId != costs[1].itemId),
               "a price takes one or two materials");
        for (const CostItem& cost : costs) {
            const auto source = m_FirstSource.find(cost.itemId);
            // A material first gathered at lobby level 3 passes in a price asked at level 3 or
            // later and fails at level 2. One that was never noted as a source fails at any level.
            Expect(source != m_FirstSource.end() && source->second <= lobbyLevel, "item ", cost.itemId,
                   " has no repeatable source at lobby level ", lobbyLevel);
        }
    }

    // The report has no line number, because m_Line is not kept up while a table is being parsed.
    void NoteComplaint(Console::Severity severity, std::string_view line) {
        if (severity != Console::Severity::Info) m_Lint.Report(Concat("content/tables/", m_File, ".txt: ", line));
    }

    void ParseAll() {
        I18Mgr::S().SetLang("en");
        // Listens only while the tables are read, so that complaints printed by the parser become
        // findings. m_File is set before each read to name the right table.
        Console::AddListener({this, &TableLint::NoteComplaint});
        for (const TDTableMetaData& table : StartUpTables(TDLanguageTable::GetLanguageMetaData())) {
            m_File = table.tableName;
            const TableBytes text = FileMgr::S().ReadSync(TableHelper::GetTableFilePath(m_File));
            TableReadThreadWork::ReadTable(table, text);
            // CheckCells looks up words while this loop is still running, so the language tables
            // have to come before the tables whose cells need them. Their own cells are not
            // checked, being the word list itself.
            if (text && !m_File.starts_with("language")) CheckCells(*text);
        }
        // The listener holds a pointer to this object, which lives only as long as the call in
        // CheckTables, so it must be taken off again.
        Console::RemoveListener({this, &TableLint::NoteComplaint});
    }

    /// No row is lost to a missing line feed, and every Chinese text has its English.
    void CheckCells(const std::string& text) {
        m_Line = 0;
        for (const std::string& line : Split(text, '\n')) {
            ++m_Line;
            for (const std::string& piece : Words(line, "\t;|")) {
                // More bytes than characters means that something in the piece is outside ASCII.
                // Two Chinese characters take six bytes in UTF-8, so 2 differs from 6, while
                // "sword" gives 5 and 5 and needs no entry.
                const bool isChinese = CharacterCount(piece) != std::ssize(piece);
                Expect(!isChinese || TDLanguageTable::Find(piece), piece, " is in no file of content/words");
            }
        }
        Expect(text.ends_with('\n'), "the last line has no line feed");
    }

    void FindSources() {
        const auto source = [this](int item, int lobbyLevel) {
            NeedReward(RewardItemType::Item, item);
            // The first mention of an item stores its level and later ones can only lower it:
            // levels 4, 2 and 3 in turn leave 2.
            int& first = m_FirstSource.try_emplace(item, lobbyLevel).first->second;
            first = std::min(first, lobbyLevel);
        };
        ForRows<TDWorkTable>([&](const TDWork& row) {
            Expect(!row.workTalkLst.empty(), "a node needs a talk line");
            for (const TaskReward& reward : TaskReward::ParseList(row.reward + ";" + row.speReward))
                source(reward.id, row.homeLevel);
        });
        ForRows<TDCollectConfigTable>([&](const TDCollectConfig& row) {
            // Compares addresses, not contents: the row with id 3 must itself be the fourth in the
            // list.
            Expect(&row == TDCollectConfigTable::dataList().at(row.id), "an id must be its row's position");
            source(row.itemId, row.lobbyLevelRequired);
            if (row.specialItemId != 0) source(row.specialItemId, row.lobbyLevelRequired);
        });
    }

    void CheckGoods() {
        ForRows<TDItemConfigTable>([&](const TDItemConfig& row) { NeedSprite(row.iconName); });
        ForRows<TDHerbConfigTable>([&](const TDHerbConfig& row) { NeedSprite(row.icon); });
        ForRows<TDFoodConfigTable>([&](const TDFoodConfig& row) {
            NeedSprite(row.spriteName);
            Expect(TryParseEnum<FoodBuffType>(row.buffType).has_value(), row.buffType, " is no buff");
            Expect(!TDFacilityKitchenTable::Where(&TDFacilityKitchen::unlockRecipe, row.id).empty(),
                   "no kitchen opens this dish");
        });
        ForRows<TDEquipmentConfigTable>([&](const TDEquipmentConfig& row) {
            NeedSprite(row.iconName);
            // From an hour on, only quarters give a short decimal: 75 minutes is 1.25 hours and
            // passes, while 70 would be 1.1666 and is reported.
            Expect(row.forgeTime < 60 || row.forgeTime % 15 == 0, "hours are shown as a decimal: keep to quarters");
            Expect(Split(row.atkRate, ';').size() == 9 && Split(row.sellingPrice, ';').size() == 9,
                   "there are nine classes");
            // Each cost is passed as a list of its own, so the limit of two materials does not
            // apply to the whole cell. What is left to check is that the item can be gathered by
            // the highest lobby level.
            for (const CostItem& cost : CostItem::ParseList(row.upgradeCondition))
                NeedMaterials({cost}, Define::FACILITY_MAX_LOBBY);
        });
        ForRows<TDKongfuConfigTable>([&](const TDKongfuConfig& row) {
            NeedSprite(row.iconName);
            Expect(Split(row.atkRate, ';').size() == 9, "there are nine levels");
            Expect(TDKongfuAnimationConfigTable::GetAnimConfig(row.animationName), "there is no animation row ",
                   row.animationName);
        });
    }

    // Shared by the facilities whose rows carry a needed lobby level and a price. The price must
    // be payable at that same level, and `checkWhatItOpens` then looks at what the row unlocks.
    template <class Table>
    void CheckLevels(int rows, const auto& checkWhatItOpens) {
        ForRows<Table>([&](const auto& row) {
            Expect(row.upgradePreconditions <= Define::FACILITY_MAX_LOBBY, "the lobby never gets that high");
            NeedMaterials(CostItem::ParseList(row.upgradeRes), row.upgradePreconditions);
            checkWhatItOpens(row);
        });
        Expect(Table::count() == rows, "the table needs ", rows, " rows");
    }

    void CheckFacilities() {
        using namespace Define;
        ForRows<TDFacilityLobbyTable>([&](const TDFacilityLobby& row) {
            // The price of a lobby level is paid from the level below, so the materials for level
            // 4 must be found by level 3. Level 1 has no level below it, and its price is not
            // looked at.
            if (row.level > 1) NeedMaterials(CostItem::ParseList(row.upgradeRes), row.level - 1);
            Expect(std::ssize(TDCommonTaskTable::GetAllCommonTaskByLobbyLevel(row.level)) >= row.commonTaskAmount,
                   "this level has too few tasks");
        });
        Expect(TDFacilityLobbyTable::count() == FACILITY_MAX_LOBBY, "the table needs ", FACILITY_MAX_LOBBY, " rows");

        const auto nothing = [](const auto&) {};
        CheckLevels<TDFacilityLivableRoomTable>(8 * FACILITY_MAX_LIVABLEROOM, nothing);
        CheckLevels<TDFacilityPracticeFieldTable>(2 * FACILITY_MAX_PRACTIVEFIELD, nothing);
        CheckLevels<TDFacilityWarehouseTable>(FACILITY_MAX_WAREHOUSE, nothing);
        CheckLevels<TDFacilityPatrolRoomTable>(FACILITY_MAX_PATROLROOM, nothing);
        CheckLevels<TDFacilityKongfuLibraryTable>(FACILITY_MAX_KUNGFULIBRARY, [&](const TDFacilityKongfuLibrary& row) {
            // Both columns are joined and cut into scrolls, of which only the part before the bar
            // is the id: "12|3" asks for kungfu 12.
            for (const std::string& scroll : Split(row.unlockKongfu + ";" + row.kongfuList, ';'))
                NeedReward(RewardItemType::Kongfu, ParseInt(Split(scroll, '|')[0]));
        });

        const auto needRecipe = [&](const Recipes& recipes, int id, const FacilityLevelRow& row) {
            Expect(recipes.Contains(id), "there is no recipe ", id);
            // Expect does not stop a missing recipe, so it is tested again before At. The
            // materials must be within reach at the lobby level of the row that unlocks the
            // recipe.
            if (recipes.Contains(id)) NeedMaterials(recipes.At(id), row.upgradePreconditions);
        };
        CheckLevels<TDFacilityKitchenTable>(FACILITY_MAX_KITCHEN, [&](const TDFacilityKitchen& row) {
            // A row with -1 teaches no dish, which is what the first level must have.
            if (row.unlockRecipe == -1) return;
            Expect(row.level > 1, "the kitchen is built at this level, not raised to it, so it teaches no dish");
            needRecipe(TDFoodConfigTable::MakeNeedItemIDsDic, row.unlockRecipe, row);
        });
        CheckLevels<TDFacilityForgeHouseTable>(FACILITY_MAX_FORGEHOUSE, [&](const TDFacilityForgeHouse& row) {
            needRecipe(TDEquipmentConfigTable::MakeNeedItemIDsDic, ParseInt(row.unlockEquip), row);
        });
        CheckLevels<TDFacilityBaicaohuTable>(FACILITY_MAX_BAICAOHU, [&](const TDFacilityBaicaohu& row) {
            needRecipe(TDHerbConfigTable::MakeNeedItemIDsDic, ParseInt(row.unlockHerbID), row);
        });
    }

    void CheckStages() {
        m_File = TDCharacterStageConfigTable::metaData().tableName;
        // A missing stage has no row to point at, so the line is set by hand instead of by
        // ForRows.
        m_Line = 1;
        for (const CharacterQuality quality : EnumValues<CharacterQuality>()) {
            for (int level = TDFacilityLobbyTable::GetPracticeLevelMax(Define::FACILITY_MAX_LOBBY); level > 0; --level)
                Expect(TDCharacterStageConfigTable::GetStage(quality, level) > 0, quality, " has no stage for level ",
                       level);
        }
    }

    void CheckFighters() {
        const Rig rig =
            Rig::Read("Humanoid", [](const std::string& file) { return Require(Assets::Find<TextAsset>(file)).text; });
        ForRows<TDKongfuAnimationConfigTable>([&](const TDKongfuAnimationConfig& row) {
            const KongfuAnimConfig attack(row);
            const Clip* clip = rig.FindClip(attack.animName);
            // The clip needs exactly as many events as the row has delays: three delays with two
            // events are reported, and so is a clip that is not in the rig.
            Expect(clip && clip->events.size() == attack.atkEffectDelayList.size(), "no clip ", attack.animName,
                   " has a hit for each delay");
            for (const std::string& effect : Words(row.castSE + "|" + row.hitSE + "|" + row.footSE, "|"))
                NeedAsset(AssetKind::Template, effect);
            for (const std::string& sound : Words(row.attackSound, "|")) NeedAsset(AssetKind::Sound, sound);
        });
        ForRows<TDEnemyConfigTable>([&](const TDEnemyConfig& row) {
            Expect(rig.figures.contains(row.prefabName), "there is no figure ", row.prefabName);
            for (const std::string& attack : Split(row.animationName, ';'))
                Expect(TDKongfuAnimationConfigTable::GetAnimConfig(attack), "there is no animation row ", attack);
        });
    }

    void CheckTasks() {
        ForRows<TDCommonTaskTable>([&](const TDCommonTask& row) {
            const CommonTaskItemInfo task(row);
            NeedSprite("enemy_icon_" + task.iconRes);
            Expect(task.taskType == SimGameTaskType::Battle && !task.taskEnemies.empty(),
                   "only a battle can be finished");
            for (const TaskEnemy& enemy : task.taskEnemies) NeedEnemy(enemy.enemyId);
            // The task's reward type is another enumeration, matched by name and not by number, so
            // a type renamed in one must be renamed in the other.
            for (const TaskReward& reward : task.itemRewards)
                NeedReward(ParseEnum<RewardItemType>(EnumName(reward.rewardType)), reward.id);
        });
    }

    void CheckChapters() {
        ForRows<TDClanConfigTable>([&](const TDClanConfig& row) { NeedSprite(row.icon); });
        ForRows<TDChapterConfigTable>([&](const TDChapterConfig& row) {
            Expect(TDLanguageTable::Find("ClanType_" + row.clanType), row.clanType, " has no name");
            for (const char* picture : {"BattleField_", "Challenge_Big", "Challenge_Small"})
                NeedSprite(picture + ToLower(row.clanType));
        });
        ForRows<TDLevelConfigTable>([&](const TDLevelConfig& row) {
            Expect(TDChapterConfigTable::Find(row.chapter), "there is no chapter ", row.chapter);
            // Ids are the chapter times 100 plus a count from 1. In chapter 3, 301 needs nothing
            // before it, while 305 needs 304.
            Expect(row.level == row.chapter * 100 + 1 || TDLevelConfigTable::Find(row.level - 1),
                   "a chapter's ids have no gaps");
            NeedSprite("enemy_icon_" + row.enemyHeadIcon);
            NeedRewards(row.reward);
            // The loop keeps the temporary LevelConfigInfo alive because it binds directly to its
            // member; a function returning a reference to the list would not be sure to do so.
            for (const EnemyConfig& group : LevelConfigInfo(row).enemiesList) NeedEnemy(group.ConfigId);
        });
    }

    void CheckGifts() {
        ForRows<TDVisitorConfigTable>([&](const TDVisitorConfig& row) {
            // With distinct ids, keeping within 1 and the row count leaves no room for a gap:
            // among five rows, an id of 6 gives away that one of 1 to 5 is missing.
            Expect(row.id >= 1 && row.id <= TDVisitorConfigTable::count(), "the ids run from 1 without a gap");
            NeedSprite(row.roleRes);
        });
        ForRows<TDVisitorRewardConfigTable>([&](const TDVisitorRewardConfig& row) { NeedRewards(row.reward); });
        ForRows<TDDailySigninTable>([&](const TDDailySignin& row) { NeedRewards(row.reward); });
        Expect(TDDailySigninTable::count() == 7, "the table needs seven rows");
    }

    Lint& m_Lint;
    // Where Expect places a problem, together with m_Line. A check that does not go through
    // ForRows has to set both first, or its report names the place of the check before.
    std::string m_File;
    int m_Line = 0;
    std::map<AssetKind, std::set<std::string>> m_AssetNames;
    /// For each material, the lowest lobby level at which it can be gathered again and again.
    std::map<int, int> m_FirstSource;
};

} // namespace

void CheckTables(Lint& lint) {
    TableLint(lint).Run();
}
