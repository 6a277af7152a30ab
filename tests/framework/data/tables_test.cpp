/*
 * Checks how text tables are parsed into rows, queried and reloaded. A table has three heading
 * lines, the second with types and the third with field names, and then rows of tab-separated
 * cells. Parse works on text and lets exceptions out, ReadTable logs them instead, and Reload puts
 * new rows in the place of the old. Results are read back through the look-ups and the log, whose
 * lines must be cleared before the same message can be tested afresh.
 */
#include "base/files.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/data/files/file_mgr.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/language/language_table.h"
#include "framework/data/tables/abstract_table_module.h"
#include "framework/data/tables/ad_tables.h"
#include "framework/data/tables/app_config_table.h"
#include "framework/data/tables/const_table.h"
#include "framework/data/tables/remote_config_table.h"
#include "framework/data/tables/table_read_thread_work.h"
#include "framework/runtime/actors/abstract_actor.h"
#include "support/framework_test.h"
#include "support/table_text.h"
#include "support/temporary_folder.h"

#include <thread>

using namespace Brask;

namespace {

struct TDLantern {
    int id = 0;
    std::string name;
    float glow = 0;
    bool isLit = false;
    // A column finds its field by name with the first letter raised: isLit is read from IsLit.
    FIELDS(id, name, glow, isLit)
};

struct TDLanternTable : Table<TDLanternTable, TDLantern, "lantern"> {
    // Also runs for a row whose key is refused as a repeat, so the index can hold more entries
    // than the table has rows.
    static void CompleteRowAdd(const Row& row) { names.push_back(row.name); }
    static inline TableIndex<std::vector<std::string>> names;
};

// Bell is 0, Drum 2 and Gong 3; the value 1 has no name.
NAMED_ENUM(Constant, Bell, Drum = 2, Gong)

class TablesTest : public FrameworkTest {};

TEST_F(TablesTest, ColumnsAreMatchedByNameAndBadNumbersReadAsZero) {
    // The first row gives id 7 without its blanks and keeps the lone carriage return in its name.
    // In the second, 1.0 is no whole number and gives id 0, and dim gives a glow of 0. The third
    // lacks a line feed at its end and is not taken, so the count is 2 and key 9 is unknown. Extra
    // and Beyond match no field and are passed over.
    TDLanternTable::Parse("a\tb\tc\td\te\r\n"
                          "bool\tx\tInt\tfloat\tstring\r\n"
                          "IsLit\tExtra\tId\tGlow\tName\tBeyond\r\n"
                          "TRUE\t?\t 7 \t1.5\tred\rone\tmore\r\n"
                          "-1\t\t1.0\tdim\t\n"
                          "2\t\t9\t0\tno line feed");
    ASSERT_EQ(TDLanternTable::count(), 2);
    const TDLantern& red = *TDLanternTable::GetData(7);
    EXPECT_EQ(std::tie(red.name, red.glow, red.isLit), std::tuple("red\rone", 1.5f, true));
    const TDLantern& dim = *TDLanternTable::GetData(0);
    EXPECT_EQ(std::tie(dim.name, dim.glow, dim.isLit), std::tuple("", 0.f, false));
    EXPECT_EQ(TDLanternTable::GetData(9), nullptr);
    EXPECT_TRUE(WasLogged("Can't find key 9 in TDLantern"));
    EXPECT_TRUE(WasLogged("Parse Success TDLantern"));
}

TEST_F(TablesTest, ARepeatedKeyReachesOnlyTheIndexesWhichOutliveAReload) {
    TDLanternTable::Parse(TableText("Id Name", {"1 first", "1 second"}));
    EXPECT_TRUE(WasLogged("Invaild,  TDLanternTable Id already exists 1"));
    // Rows replaced by a reload stay readable through pointers taken before it: this one still
    // says first after key 1 is gone.
    const TDLantern* held = TDLanternTable::GetData(1);

    TDLanternTable::Reload(TableText("Id Name", {"2 third"}));
    EXPECT_EQ(TDLanternTable::Find(1), nullptr);
    EXPECT_EQ(held->name, "first");
    EXPECT_EQ(TDLanternTable::names, (std::vector<std::string>{"first", "second", "third"}));

    ForgetTheProcess();
    EXPECT_EQ(TDLanternTable::count(), 0);
    EXPECT_TRUE(TDLanternTable::names.empty());
}

TEST_F(TablesTest, ABrokenFileIsLoggedAndKeepsTheRowsBeforeTheBreak) {
    // The heading needs three lines, a name for each typed column and a type for each column that
    // has a field. A row with a missing cell ends the reading, and the rows before it stay; a
    // blank line counts as such a row. The last case passes because its short row lacks only a
    // column without a field.
    const struct {
        TableBytes text;
        int rows;
        bool fails;
    } cases[] = {
        {std::nullopt, 0, true},
        {"", 0, false},
        {"one\ntwo\n", 0, true},
        {"a\tb\nint\tstring\nId\n", 0, true},
        {"a\tb\nint\nId\tName\n", 0, true},
        {TableText("Id Name", {"1 a", "2", "3 c"}), 1, true},
        {TableText("Id Name", {"1 a"}) + "\n", 1, true},
        {TableText("Id Unknown", {"1 a", "2"}), 2, false},
    };
    for (const auto& [text, rows, fails] : cases) {
        SCOPED_TRACE(text.value_or("no file"));
        // This row must go in each case, even when there is no file, so a count of 0 is a result
        // and not the starting state.
        TDLanternTable::Parse(TableText("Id", {"5"}));
        m_Lines.clear();
        TableReadThreadWork::ReadTable(TDLanternTable::metaData(), text);
        EXPECT_EQ(TDLanternTable::count(), rows);
        // The message uses the name given to the table, lantern, and not that of the row type.
        EXPECT_EQ(WasLogged("Parse table error TDlantern"), fails);
    }
}

TEST_F(TablesTest, LookUpsSeeWholeTablesWhileAWorkerReloads) {
    const std::string text = TableText("Id Value", {"a 1", "b 2#x#3"});
    TDRemoteConfigTable::Parse(text);
    Log::SetLevel(LogLevel::None);
    // The worker is joined when it goes out of scope, which comes before the end of the text it
    // refers to. A look-up that met a half-filled table would not give 2, 0, 3, where the 0 stands
    // for the unreadable x.
    std::jthread worker([&] {
        for (int i = 0; i < 300; ++i) TDRemoteConfigTable::Reload(text);
    });
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(TDRemoteConfigTable::QueryIntList("b"), (std::vector{2, 0, 3}));
}

TEST_F(TablesTest, ConstantsAreAddressedByEnumMember) {
    TDConstTable::Parse(TableText("Id Key Value", {"1 Drum 2.5", "1 Bell 4"}));
    TDConstTable::InitArrays<Constant>();
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Bell), 4);
    // 2.5 is there but is no whole number, so it reads as 0; the default of 9 is for values that
    // are absent.
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Drum, 9), 0);
    EXPECT_EQ(TDConstTable::QueryFloat(Constant::Drum), 2.5f);
    EXPECT_EQ(TDConstTable::QueryString(Constant::Gong, "none"), "none");
    EXPECT_FALSE(WasLogged("Can't find"));
    // 4 lies past the last member and is logged, whereas Gong, a member without a row, gives its
    // default quietly.
    EXPECT_EQ(TDConstTable::QueryInt(4, 9), 9);
    EXPECT_TRUE(WasLogged("Can't find key 4 in TDConst"));
}

TEST_F(TablesTest, AdUnitsAreTidiedAndABadBirthdayEndsTheParse) {
    // Month 13 in row b sends an exception out of Parse, yet row a, read before it, can still be
    // queried.
    EXPECT_ANY_THROW(TDAdConfigTable::Parse(
        TableText("Id AdPlatform Birthday", {"a Kite 2000_2_29", "a Kite ~", "b Kite 2000_13_1", "c Kite ~"})));
    EXPECT_TRUE(WasLogged("Invaild,  TDConfigTable Id already exists a"));
    EXPECT_EQ(TDAdConfigTable::GetData("a")->adPlatform, "kite");
    EXPECT_EQ(TDAdConfigTable::GetData("a")->GetBirthDayTime(), DateTime(2000, 2, 29));
    EXPECT_EQ(TDAdConfigTable::GetAdDataByPlatform(" KITE ").size(), 2u);
    EXPECT_ANY_THROW(TDAdConfigTable::Parse(TableText("AdPlatform", {"kite"})));
}

TEST_F(TablesTest, OtherAppsAreNamedInThePlayersLanguage) {
    I18Mgr::S().SetLang("zh_Hans");
    TDAppConfigTable::Parse(TableText("Id Value", {Concat(Application::IDENTIFIER, " Android"), "kite Universal",
                                                   "kite.name_zh 风筝", "kite.desc Flies", "pear iOS"}));
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 2u);
    // The pick is certain though random: the list holds this game and kite, as pear is for iOS,
    // and the game itself is no candidate. The name comes from the entry ending in _zh, the
    // description from one without a language.
    const auto& other = *TDAppConfigTable::GetRandomExtensionConfig();
    EXPECT_EQ(other.name() + other.desc() + other.icon(), "风筝Flies");
}

TEST_F(TablesTest, TextsFallBackOnTheirKeys) {
    TDLanguageTable::Parse(TableText("Key Text", {"Two a\\nb", "{0}级 Lv{0}", "Bad {1}"}));
    EXPECT_EQ(TDLanguageTable::Get("Two"), "a\nb");
    EXPECT_EQ(TDLanguageTable::Get("-1"), "");
    // The first key has a text and gives Lv3. The second has none, so the key itself is filled in
    // and gives 4天.
    EXPECT_EQ(Tr("{0}级", 3) + Tr("{0}天", 4), "Lv34天");
    EXPECT_FALSE(WasLogged("Can't find"));
    EXPECT_EQ(TDLanguageTable::Get("Missing"), "Missing");
    // The text asks for a second argument where only one is given, so it comes back unfilled.
    EXPECT_EQ(TDLanguageTable::GetFormat("Bad", 1), "{1}");
}

struct LanternModule : AbstractTableModule {
    void InitPreLoadTableMetaData() override {
        // The first reader throws, to show that one failed table does not keep the others from
        // loading.
        TableConfig::preLoadTableArray = {{[](const TableBytes&) { throw std::runtime_error("torn"); }, "torn"},
                                          TDLanguageTable::GetLanguageMetaData(),
                                          TDLanternTable::metaData()};
    }
};

TEST_F(TablesTest, TheModuleLoadsOnAWorkerAndFollowsTheLanguage) {
    const TemporaryFolder folder;
    Application::SetPersistentDataPath(folder.path());
    Files::WriteSafely(folder.path() / "config/lantern.txt", TableText("Id", {"1"}));
    Files::WriteSafely(folder.path() / "config/language_fr.txt", TableText("Key Text", {"Tea thé"}));
    Files::WriteSafely(folder.path() / "config/language_tw.txt", TableText("Key Text", {"Tea 茶"}));
    FileMgr::S().AddSearchPath(folder.path() / "");
    // The language must be known before the module lists its tables, since it decides which file
    // is read: language_fr here.
    Application::SetSystemLanguage(SystemLanguage::French);
    I18Mgr::S().Init();
    WallClock::UseSystem();

    const auto module = Node::Create("Game")->AddComponent<AbstractActor>()->AddCom<LanternModule>();
    while (!module->isTableLoadFinish()) RunFrames();
    EXPECT_TRUE(WasLogged("Parse table error TDtorn"));
    EXPECT_EQ(TDLanternTable::count(), 1);
    EXPECT_EQ(TDLanguageTable::Get("Tea"), "thé");

    // The switch must make isTableLoadFinish false at once, or the loop below would end before
    // language_tw is read.
    I18Mgr::S().SwitchLanguage(SystemLanguage::ChineseTraditional);
    while (!module->isTableLoadFinish()) RunFrames();
    EXPECT_EQ(TDLanguageTable::Get("Tea"), "茶");
    EXPECT_EQ(Preferences::GetInt(I18Mgr::LAN_KEY), 41);
}

} // namespace
