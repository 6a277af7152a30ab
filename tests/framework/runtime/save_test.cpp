/*
 * Checks that game data survives a restart, and that a failed write or an unreadable file does not
 * destroy what was on disk. Most tests change items through a handler, save, restart and then look
 * at the items or at the raw bytes. The rest cover the XML and binary forms, the small key-value
 * record and the cipher functions. Recorder, cipher settings and write fault are shared by the
 * whole process, so the fixture resets them around each test.
 */
#include "base/files.h"
#include "base/xml.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/save/data_class_handler.h"
#include "framework/runtime/save/data_record.h"
#include "framework/runtime/save/encrypt_util.h"
#include "framework/runtime/save/item_pair.h"
#include "framework/runtime/save/serialize_binary.h"
#include "framework/runtime/text/string_hash.h"
#include "support/framework_test.h"

namespace Brask {

// Stands outside the unnamed namespace because its qualified name, Brask.TestRoot, is hashed into
// the name of the save file.
struct TestRoot : IDataClass {
    static inline DataDirtyRecorder s_Recorder;

    TestRoot() { SetDirtyRecorder(&s_Recorder); }
    void InitWithEmptyData() override { items = std::make_shared<ItemPairHandler>(); }
    // Require rejects a file whose items are null, which makes it count as damaged. Passing the
    // recorder on lets a change to the items mark the whole save as changed.
    void OnDataLoadFinish() override { Require(items).SetDirtyRecorder(m_Recorder); }

    std::shared_ptr<ItemPairHandler> items;
    FIELDS(items)
};

namespace {

namespace fs = std::filesystem;

struct SaveTest : FrameworkTest {
    SaveTest() { TestRoot::s_Recorder = {}; }
    ~SaveTest() override {
        Files::SetWriteFault(nullptr);
        SerializeHelper::cipherSettings() = {};
    }

    // Imitates a new start of the program, so that whatever Items() shows afterwards was read from
    // disk. The recorder is cleared before loading, or an old change would still count as unsaved.
    void Restart() {
        ForgetTheProcess();
        TestRoot::s_Recorder = {};
        m_Handler.Load();
        m_Handler.EnableAutoSave();
    }
    ItemPairHandler& Items() { return *DataClassHandler<TestRoot>::data()->items; }
    std::string path() { return m_Handler.dataFilePath(); }
    static std::string Enciphered(std::string_view json) {
        return EncryptUtil::AesStr(json, "plumbravoqt", "tenmagolirp");
    }

    /// Runs the command-line cipher tool with the default key and IV.
    static void OpenSsl(const std::string& arguments) {
        // The tool takes key and IV as hex digits, hence ToHex on the sixteen characters of each.
        // The options -a -A make it use base64 on one line, which is how the save is stored.
        const std::string command = "openssl enc -aes-128-cbc -a -A -K " + Crypto::ToHex("CGX1BWJYYXZVCXQ=") + " -iv " +
                                    Crypto::ToHex("DGVUBWFNB2XPCNA=") + " " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    DataClassHandler<TestRoot> m_Handler;
};

TEST_F(SaveTest, TheFileIsWhatOpenSslReadsAndWrites) {
    const std::string plain = m_DataFolder.path() / "plain";
    Restart();
    Items().AddItemCount(7, 3);
    m_Handler.Save(false);
    const std::string ours = Files::Read(path());

    OpenSsl("-d -in " + path() + " -out " + plain);
    EXPECT_EQ(Files::Read(plain), R"({"items":{"a":[{"a":7,"b":3}]}})");
    OpenSsl("-in " + plain + " -out " + path());
    // Key and IV are fixed, so the same text enciphers to the same bytes and the two files can be
    // compared directly.
    EXPECT_EQ(Files::Read(path()), ours);

    // The file is found by this hash alone. If its result changed, existing saves would no longer
    // be found, which is why known values are pinned below.
    EXPECT_EQ(path(), m_DataFolder.path() / "cache" / std::to_string(StringHash("Brask.TestRoot")));
    EXPECT_EQ(StringHash("abc"), 1099313834);
    EXPECT_EQ(StringHash(""), 371857150);
}

TEST_F(SaveTest, SavesChangesOnTheTimerInTheBackgroundAndAtQuit) {
    const Action occasions[] = {
        [] { Scene::Step(181); },
        [] { EventSystem::S().Send(EngineEventID::OnAfterApplicationPauseChange, true); },
        [] { EventSystem::S().Send(EngineEventID::OnApplicationQuit); },
    };
    Restart();
    for (const Action& occasion : occasions) {
        // Each occasion follows one added item and is followed by a restart, so a count of 3
        // proves that all of them saved.
        Items().AddItemCount(1, 1);
        occasion();
        Restart();
    }
    EXPECT_EQ(Items().GetItemCount(1), 3);

    fs::remove(path());
    for (const Action& occasion : occasions) occasion();
    EXPECT_FALSE(fs::exists(path())) << "nothing has changed";
}

TEST_F(SaveTest, NoFailedWriteLosesTheOldSaveOrEndsAutoSave) {
    using enum Files::WriteStep;
    Restart();
    // Puts a first save on disk for the loop to compare with.
    m_Handler.Save(true);
    for (const Files::WriteStep failing : {Open, Write, Sync, Close, Rename}) {
        const std::string before = Files::Read(path());
        Items().AddItemCount(1, 1);
        // Fails just the chosen step with a full disk; 0 lets the other steps go ahead.
        Files::SetWriteFault([failing](Files::WriteStep step) { return step == failing ? ENOSPC : 0; });
        EXPECT_THROW(m_Handler.Save(false), std::system_error);
        // The timer's save fails too, but here the error must not escape from the step or stop the
        // timer. Once the fault is lifted, the same change has to reach the disk.
        Scene::Step(181);
        EXPECT_EQ(Files::Read(path()), before);

        Files::SetWriteFault(nullptr);
        Scene::Step(181);
        EXPECT_NE(Files::Read(path()), before);
    }
}

TEST_F(SaveTest, ADamagedFileGivesANewGameAndIsKept) {
    const std::string good = Enciphered(R"({"items":{"a":[{"a":7,"b":3}]}})");
    // The first entry keeps 24 base64 characters, which hold 18 bytes and so no whole number of
    // 16-byte cipher blocks. The last ones decipher properly but hold the wrong JSON, and 200,000
    // open brackets must not exhaust the stack.
    const std::string damaged[] = {good.substr(0, 24),
                                   good.substr(1),
                                   "\xff\xfe garbage",
                                   Enciphered("null"),
                                   Enciphered("[1]"),
                                   Enciphered(R"({"items":null})"),
                                   Enciphered(std::string(200'000, '['))};
    int copies = 0;
    for (const std::string& bytes : damaged) {
        Files::WriteSafely(path(), bytes);
        Restart();
        EXPECT_EQ(Items().GetItemCount(7), 0);
        m_Handler.Save(false);
        // The copy must hold the damaged bytes unchanged, even after a new save has been written.
        // Copies are numbered from 1 and do not replace each other.
        EXPECT_EQ(Files::Read(Concat(path(), ".damaged-", ++copies)), bytes);
    }
    EXPECT_TRUE(WasLogged("DeserializeJson Failed!"));

    m_Handler.DeleteDamagedCopies();
    // The one entry left is the save itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Handler.persistentDataPath4Recorder()), {}), 1);
}

TEST_F(SaveTest, ASaveOpensOnlyWithTheKeyItWasWrittenWith) {
    SerializeHelper::cipherSettings() = {"another key text", "another IV text"};
    Restart();
    Items().AddItemCount(7, 3);
    m_Handler.Save(false);
    const std::string written = Files::Read(path());
    EXPECT_EQ(EncryptUtil::UnAesStr(written, "another key text", "another IV text"),
              R"({"items":{"a":[{"a":7,"b":3}]}})");
    Restart();
    EXPECT_EQ(Items().GetItemCount(7), 3);

    SerializeHelper::cipherSettings().keyText = "too short";
    // An unsuitable key has to stop the save with an exception, not be stretched to fit.
    EXPECT_THROW(m_Handler.Save(true), std::invalid_argument);

    SerializeHelper::cipherSettings() = {};
    // With the default settings back, the file no longer opens. It is treated like a damaged one:
    // a new game starts and the bytes are kept, so they could still be read with the right key.
    Restart();
    EXPECT_EQ(Items().GetItemCount(7), 0);
    EXPECT_EQ(Files::Read(path() + ".damaged-1"), written);
    EXPECT_FALSE(WasLogged("another key") || WasLogged("plumbravoqt"));
}

TEST_F(SaveTest, WritesARecordAsXml) {
    const std::string file = m_DataFolder.path() / "items.xml";
    const auto items = std::make_shared<ItemPairHandler>();
    items->AddItemCount(7, 3);
    ASSERT_TRUE(SerializeHelper::SerializeXML(file, items));

    const XmlElement root = XmlElement::Parse(Files::Read(file), file);
    EXPECT_EQ(root.tag, "ItemPairHandler");
    // The path leads from the list to its first pair and on to the pair's second field, b.
    const XmlElement& count = root.children.at(0).children.at(0).children.at(1);
    EXPECT_EQ(count.tag + "=" + count.text, "b=3");
    EXPECT_FALSE(SerializeHelper::SerializeXML(file, std::shared_ptr<ItemPair>()));
}

TEST_F(SaveTest, ABinaryGraphReadsBackUnlessItIsCutShortOrMissing) {
    using namespace SerializeHelper;
    const std::string file = m_DataFolder.path() / "graph.bin";
    EXPECT_FALSE(DeserializeBinary(file));
    EXPECT_TRUE(WasLogged("DeserializeBinary File Not Exit."));

    const Nrbf::Object hero{"Hero", {"name", "level"}, {{std::string("侠客")}, {7}}};
    ASSERT_TRUE(SerializeBinary(file, {hero}));
    const Nrbf::Value graph = DeserializeBinary(file).value();
    EXPECT_EQ(graph.As<Nrbf::Object>()["name"].As<std::string>(), "侠客");
    EXPECT_EQ(graph.As<Nrbf::Object>()["level"].As<int>(), 7);

    // Half a file must give an empty result and a log line, not part of a graph.
    fs::resize_file(file, fs::file_size(file) / 2);
    EXPECT_FALSE(DeserializeBinary(file));
    EXPECT_TRUE(WasLogged("DeserializeBinary Failed:" + file));
}

TEST_F(SaveTest, TheRecordIsStoredOnlyWhenSaved) {
    DataRecord::S().SetBool("guide_3", true);
    DataRecord::S().SetString("at", "10:30");
    DataRecord::S().AddInt("n", 5);
    DataRecord::S().AddInt("n", -2);
    DataRecord::S().Save();
    DataRecord::S().SetInt("unsaved", 1);
    // Drops the record held in memory, so the reads below come from the stored text and the value
    // set after Save is gone.
    ForgetTheProcess();

    // Values may contain a colon, as 10:30 does, since only the first one in an entry separates it
    // from the key.
    EXPECT_EQ(Preferences::GetString("DataRecord"), "|guide_3:1|at:10:30|n:3");
    EXPECT_EQ(DataRecord::S().GetString("at"), "10:30");
    EXPECT_EQ(DataRecord::S().GetInt("unsaved", -1), -1);
}

TEST(EncryptUtil, MatchesPublishedVectorsAndReadsItsOwnOutput) {
    using namespace EncryptUtil;
    EXPECT_EQ(Md532("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(HmacSha1("what do ya want for nothing?", "Jefe"), "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79");
    // The eight characters fill one DES block and padding adds a second. Only the first sixteen
    // hex digits belong to the known vector.
    EXPECT_EQ(Crypto::ToHex(Crypto::Encrypt(Crypto::Cipher::DesCbc, StrToHexByte("01234567 89abcdef"),
                                            StrToHexByte("1234567890abcdef"), "Now is t"))
                  .substr(0, 16),
              "E5C7CDDE872BF27C");

    // Only the first eight characters of the key count, so the longer key and its beginning open
    // the same text.
    EXPECT_EQ(UnDes(Des("侠客", "key12345678", "iv123456"), "key12345", "iv123456"), "侠客");
    EXPECT_EQ(UnAesByte(AesByte("侠客", "k", "i"), "k ", "i"), "侠客");
    EXPECT_EQ(UnAesStr_EPHU(AesStr_EPHU("", "k", "a"), "k", "b"), "");
    // Des and UnDes report failure through a fixed text in place of a result, whereas UnBase64
    // throws.
    EXPECT_EQ(Des("text", "short", "short"), "转换出错！");
    EXPECT_EQ(UnDes("ZZ", "key12345", "iv123456"), "解密出错！");
    EXPECT_THROW(UnBase64("QQ==QQ=="), std::invalid_argument);
}

} // namespace
} // namespace Brask
