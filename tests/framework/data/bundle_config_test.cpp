/*
 * Covers the bundle tables from their bytes up to the files that they choose. First the binary
 * object graph is written, read back and given damaged input. Then tables are loaded from real
 * files, to see which package wins for a key, an asset name or a language. The last tests mount a
 * package and set downloaded files against shipped ones.
 */
#include "base/nrbf.h"
#include "framework/data/bundles/asset_data_table.h"
#include "framework/data/files/file_mgr.h"
#include "framework/data/files/file_path.h"
#include "support/content_test.h"

namespace Brask {
namespace {

using namespace std::string_literals;

// The values reach the awkward cases: an empty dependency list, a negative number, a time too
// large for 32 bits, and a string of 200 characters, whose length needs two bytes because the
// format keeps seven bits in each.
const SerializeData kSample{"ui",
                            {{"ui/a", {}, "m1", 5, 10}, {"ui/b", {"ui/a", std::string(200, 'x')}, "m2", -6, 11}},
                            {{"panel", 1, eResType::kABAsset}, {"ui/a", 0, eResType::kAssetBundle}},
                            639'000'000'000'000'000};

// The s suffix matters here and below: the text holds zero bytes, and a plain literal would be cut
// at the first.
const std::string kHeader = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;

TEST(ObjectGraph, IsWrittenAsTheStandardLaysItOut) {
    // Numbers are stored low byte first. The string array is not written inside the object: the
    // field holds a reference to number 3, and the array with that number follows.
    const std::string expected = kHeader + "\x0c\2\0\0\0\1L"s                   // library
                                 + "\5\1\0\0\0\1C\2\0\0\0\1n\1s\0\6\7\2\0\0\0"s // class: Int16 n, string[] s
                                 + "\x2a\0\x09\3\0\0\0"s                        // 42, and a reference
                                 + "\x11\3\0\0\0\1\0\0\0\6\4\0\0\0\2hi\x0b"s;   // the array; the end
    EXPECT_EQ(Nrbf::Write({"C", {"n", "s"}, {{int16_t{42}}, {Nrbf::Array{"", {{"hi"s}}}}}}, "L"), expected);
    EXPECT_EQ(SerializeData::Decode(kSample.Encode()), kSample);
}

TEST(ObjectGraph, HostileFilesAreRefused) {
    const std::string good = kSample.Encode();
    // Any cut, from nothing at all to one byte short, must throw and not yield half a graph.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(Nrbf::Read(good.substr(0, length)), std::runtime_error);
    for (const std::string& body : {
             "\x11\1\0\0\0\1\0\0\0\x09\1\0\0\0\x0b"s,                 // an array that holds itself
             "\x11\1\0\0\0\1\0\0\0\x09\7\0\0\0\x0b"s,                 // a reference to nothing
             "\x11\1\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f\x0b"s, // two billion nulls
         })
        EXPECT_THROW(Nrbf::Read(kHeader + body), std::runtime_error);
    // Both names are 12 letters long, so the lengths in the file stay right and the graph itself
    // can be read. Only the type is wrong, and that gives an empty result, not an exception.
    EXPECT_FALSE(SerializeData::Decode(ReplaceAll(good, "Brask.ABUnit", "Other.Gadget")));
}

class BundleConfigTest : public ContentTest {
protected:
    // Goes through a real file, then selects cn, so later lookups answer for that language.
    void Load(const std::string& bytes) {
        Files::WriteSafely(m_Folder.path() / "config.bin", bytes);
        m_Table.LoadPackageFromFile(m_Folder.path() / "config.bin");
        m_Table.SwitchLanguage("cn");
    }
    // One bundle and one asset. The index points into the bundle list, so 0 is its only valid
    // value.
    void Load(const std::string& key, int64_t time, const std::string& bundle, const std::string& asset,
              int index = 0) {
        Load(SerializeData{key, {{bundle}}, {{asset, index, eResType::kABAsset}}, time}.Encode());
    }

    AssetDataTable m_Table;
};

TEST_F(BundleConfigTest, TheNewestPackageOfAKeyAndTheFirstOfAName) {
    Load("base", 7, "seven", "x");
    // Time 5 is older than the 7 already loaded under the same key and is ignored.
    Load("base", 5, "five", "x");
    // A newer time does not help under another key: the asset name x is taken already. Lookup
    // ignores case, as X shows.
    Load("other", 9, "other", "x");
    EXPECT_EQ(m_Table.BundleOfAsset("X"), "seven");
    // The same key with an equal time does replace the package.
    Load("other", 9, "again", "y");
    EXPECT_EQ(m_Table.BundleOfAsset("y"), "again");

    Load("i18res/[en]", 1, "english", "title");
    Load("i18res/[cn]", 1, "chinese", "title");
    EXPECT_EQ(m_Table.BundleOfAsset("title"), "chinese");

    // Just below and just above the one valid index; both must read as not found.
    for (const int index : {-1, 1}) {
        Load("bad", 1, "bad", "z", index);
        EXPECT_EQ(m_Table.BundleOfAsset("z"), "");
        EXPECT_EQ(m_Table.GetABUnit("z"), nullptr);
    }
    Load("garbage");
    EXPECT_TRUE(WasLogged("Failed Deserialize AssetDataTable:"));
    // A sound graph of the wrong class fails later than garbage does, and with another message.
    Load(Nrbf::Write({"Other"}, "L"));
    EXPECT_TRUE(WasLogged("Failed Load AssetDataTable:"));
}

TEST_F(BundleConfigTest, BundlesAreSavedInThePackageThatTheirNameGives) {
    const struct {
        // The first part of the name is the key, except that i18res and subres take the second
        // part too, in brackets. The folder has no brackets, and a bare i18res has no second part
        // to add.
        const char *bundle, *key, *path;
    } cases[] = {{"ui/main", "ui", "ui"},
                 {"i18res", "i18res", "i18res"},
                 {"i18res/cn/ui", "i18res/[cn]", "i18res/cn"},
                 {"subres/level1/map", "subres/[level1]", "subres/level1"}};
    for (const auto& [bundle, key, path] : cases) {
        AssetDataPackage* package = nullptr;
        // Each name opens a package of its own, so the asset gets index 0 every time, though the
        // table is shared.
        EXPECT_EQ(m_Table.AddAssetBundleName(bundle, {}, "md5", 1, 1, package), 0);
        m_Table.Save(m_Folder.path() / "");
        EXPECT_EQ(SerializeData::Decode(Files::Read(m_Folder.path() / path / "asset_bindle_config.bin"))->m_Key, key);
    }
}

TEST_F(BundleConfigTest, ANewInstallDeletesDownloadedBundlesThatItHasOvertaken) {
    Put("ui/A.xml", "<Node/>");
    const std::string folder = FilePath::persistentDataPath4Res() + "Assets/ui/";
    const auto download = [&] {
        Files::WriteSafely(folder + "ui.bundle", "old");
        Files::WriteSafely(folder + "asset_bindle_config.bin",
                           SerializeData{"ui", {{"ui/ui.bundle", {}, "old", 1}}, {{"ui/ui.bundle"}}, 1}.Encode());
    };
    // The downloaded package carries time 1, older than the one that is now packed and mounted, so
    // its bundle must go.
    download();
    PackAndMount();
    EXPECT_FALSE(std::filesystem::exists(folder + "ui.bundle"));
    EXPECT_TRUE(AssetDataTable::S().GetAssetData("A"));

    download();
    // Starting again without a new install must leave the downloaded bundle alone.
    ResMgr::S().InitResMgr();
    EXPECT_TRUE(std::filesystem::exists(folder + "ui.bundle"));
}

TEST_F(BundleConfigTest, ADownloadedFileHidesTheShippedOne) {
    Put("tables/T.txt", "a\nint\nId\n");
    PackAndMount();
    const FileMgr& files = FileMgr::S();
    EXPECT_EQ(files.ReadSync("config/t.txt"), "a\nint\nId\n");
    EXPECT_FALSE(files.FindResInAppInternal("config/t.txt"));
    // Written beside the package, not into it; from now on this copy answers for the name.
    Files::WriteSafely(FilePath::persistentDataPath4Res() + "config/T.txt", "newer");
    EXPECT_EQ(files.ReadSync("config/T.txt"), "newer");
    EXPECT_EQ(files.ReadSync("config/none.txt"), std::nullopt);
    EXPECT_TRUE(WasLogged("Can't Find File config/none.txt"));
}

} // namespace
} // namespace Brask
