/*
 * Checks downloading, updating, unpacking and remote settings against a local TestServer, whose
 * address the fixture puts into the update configuration. Work is started by Queue, Stream, Check,
 * Update or a manager itself and then needs frames, so a test starts something, waits in RunUntil,
 * and looks at m_Trace, the log, the files and the server's requests. The game's clock is held
 * still during that wait, and time-outs are brought about with PassSeconds. ForgetTheProcess
 * stands for a restart: files stay on disk, so what a second run requests shows what the first one
 * kept.
 */
#include "base/crypto/crypto.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "framework/data/app/app_config.h"
#include "framework/data/downloads/hot_update_res.h"
#include "framework/data/downloads/http_downloader_mgr.h"
#include "framework/data/files/file_path.h"
#include "framework/data/tables/app_config_table.h"
#include "framework/data/tables/remote_config_table.h"
#include "framework/data/update/res_update_mgr.h"
#include "framework/data/update/zip_mgr.h"
#include "services/ads/remote/remote_config_mgr.h"
#include "services/platform/startup/sdk_config.h"
#include "support/content_test.h"
#include "support/sanitizer.h"
#include "support/table_text.h"
#include "support/test_server.h"

#include <zip.h>

using namespace Brask;
namespace fs = std::filesystem;

namespace {

class DownloadsTest : public ContentTest {
protected:
    DownloadsTest() {
        Http::SetStandIn({});
        // The blanks around v2 do not reach an address: the remote settings are served from
        // /game/v2/config/.
        Put("resources/Config/AppConfig.asset", "<AppConfig isResUpdateActive='true' resUpdateVersion=' v2 '/>");
        PackAndMount();
        ResUpdateConfig::RES_WEB_URL = ResUpdateConfig::ZIP_WEB_URL = m_Server.Url("/");
    }
    // Both addresses are static and would otherwise still name m_Server after it is gone.
    ~DownloadsTest() override { ResUpdateConfig::RES_WEB_URL = ResUpdateConfig::ZIP_WEB_URL = ""; }

    static std::string Local(const std::string& name) { return FilePath::persistentDataPath4Res() + name; }

    /// Runs frames while the game's clock stands still, so that a slow machine brings no time-out.
    static void RunUntil(const std::function<bool()>& isOver) {
        const DateTime now = WallClock::Now();
        // The predicate is asked before each frame, so a clock change it makes lasts for that
        // frame and is then undone by UseVirtual. The cap of 30,000 frames with 1 ms of sleep each
        // allows at least 30 seconds. Past it the assertion leaves this method only, and the
        // caller goes on.
        for (int frame = 0; !isOver(); ++frame) {
            ASSERT_LT(frame, 30'000);
            RunFrames();
            WallClock::UseVirtual(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void PassSeconds(int seconds) { WallClock::Advance({seconds * TimeSpan::kTicksPerSecond}); }

    /// Gives `start` a listener, and waits for what that hears.
    static bool Await(const std::function<void(Delegate<void(bool)>)>& start) {
        std::optional<bool> answer;
        start([&](bool result) { answer = result; });
        RunUntil([&] { return answer.has_value(); });
        return answer.value_or(false);
    }

    /// Its outcome joins `m_Trace` as "+name" or "-name".
    ResLoaderPtr Queue(const std::string& name, const std::string& url) {
        const ResLoaderPtr loader = ResLoader::Allocate();
        // The last argument judges the received bytes: a body of "bad" is refused though its
        // request succeeds. The caller may drop the returned loader; the download still runs
        // unless Recycle2Cache is called.
        HotUpdateRes::AddTo(*loader, name, [=, this](bool ok, IRes&) {
            m_Trace += (ok ? "+" : "-") + name;
        }).SetUpdateInfo(Local(name), url, 1, [](std::string_view raw) { return raw != "bad"; });
        loader->LoadAsync();
        return loader;
    }

    /// The error, or nothing but "done".
    std::string Stream(const std::string& path, const Action& meanwhile = {}) {
        std::string outcome;
        HttpDownloaderMgr::S().AddDownloadTask({.uri = m_Server.Url(path),
                                                .localPath = Local("big"),
                                                .onError = [&](const std::string& error) { outcome = error; },
                                                .onFinshed = [&] { outcome = "done"; }});
        // The comma operator runs meanwhile before each look at the outcome, and so before each
        // frame.
        RunUntil([&] { return meanwhile(), !outcome.empty(); });
        return outcome;
    }

    /// Each bundle holds its own name.
    void Publish(const std::vector<std::string>& bundles) {
        AssetDataPackage package("ui", "", 1);
        // The hash is the MD5 of the name, which is also the body served, so serving another body
        // later at the same path makes the check fail. The size is given as 4 whatever the length
        // of the name.
        for (const std::string& name : bundles) {
            package.AddAssetBundleName(name, {}, ToLower(Crypto::ToHex(Crypto::Hash(Crypto::Digest::Md5, name))), 4, 1);
            m_Server.Serve("/Assets/" + name, name);
        }
        m_Server.Serve("/Assets/ui/asset_bindle_config.bin", package.GetSerializeData().Encode());
    }
    static bool Check() {
        return Await([](auto then) { ResUpdateMgr::S().CheckUpdate(then); });
    }
    static bool Update() {
        return Await([](auto then) { ResUpdateMgr::S().StartUpdate(then); });
    }

    /// Each entry holds its own name, and claims to be a link.
    std::string Zip(const std::vector<std::string>& names) const {
        const fs::path path = m_Folder.path() / "made.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : names) {
            // With 0 as its last argument zip_source_buffer neither copies nor frees the bytes,
            // and libzip reads them in zip_close. The names must live until then.
            const auto index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, name.data(), name.size(), 0), 0);
            // The upper 16 bits hold the Unix mode; 0120777 is a symbolic link with all
            // permissions.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
        }
        zip_close(archive);
        return Files::Read(path);
    }

    long RequestsFor(const std::string& path) const {
        return std::ranges::count(m_Server.requests(), path, &TestServer::Request::path);
    }

    TestServer m_Server;
    std::string m_Trace;
};

TEST_F(DownloadsTest, TheQueueKeepsItsOrderAndOnlyAGoodAnswerLeavesAFile) {
    TestServer impostor(TestServer::Tls::SelfSigned);
    impostor.Serve("/good", "forged");
    m_Server.Serve("/good", "tea");
    m_Server.Serve("/bad", "bad");
    m_Server.Serve("/cut", [](auto&) { return TestServer::Answer{.body = "a long story", .cutAfter = 3}; });
    // This old file has the name of a download that will fail. As one file is left at the end, a
    // failed download must take it away too.
    Files::WriteSafely(Local("missing"), "old");

    for (const std::string name : {"missing", "bad", "cut"}) Queue(name, m_Server.Url("/" + name));
    // Recycled while others are still ahead of it, so its turn must pass without a request.
    Queue("unwanted", m_Server.Url("/unwanted"))->Recycle2Cache();
    Queue("forged", impostor.Url("/good"));
    Queue("good", m_Server.Url("/good"));
    RunUntil([&] { return m_Trace.ends_with("good"); });

    EXPECT_EQ(m_Trace, "-missing-bad-cut-forged+good");
    EXPECT_EQ(Files::Read(Local("good")), "tea");
    EXPECT_EQ(std::distance(fs::directory_iterator(Local("")), {}), 1);
    EXPECT_EQ(RequestsFor("/unwanted"), 0);
}

TEST_F(DownloadsTest, AStallOrAFullDiskFailsOneFileAndTheQueueGoesOn) {
    m_Server.Stall("/slow");
    m_Server.Serve("/good", "tea");
    Queue("slow", m_Server.Url("/slow"));
    Queue("full", m_Server.Url("/good"));
    // Set before slow gives up, so that the fault meets full: its bytes arrive, but the sync to
    // disk reports that no space is left.
    Files::SetWriteFault([](Files::WriteStep step) { return step == Files::WriteStep::Sync ? ENOSPC : 0; });
    // The limit lies between 9 and 11 seconds: after 9 the trace is still empty, and 2 more end
    // the wait.
    PassSeconds(9);
    RunFrames();
    EXPECT_EQ(m_Trace, "");
    PassSeconds(2);
    RunUntil([&] { return m_Trace.ends_with("full"); });
    Files::SetWriteFault({});

    EXPECT_EQ(m_Trace, "-slow-full");
    EXPECT_TRUE(WasLogged("Downloading Error:TimeOut"));
    EXPECT_TRUE(fs::is_empty(Local("")));
}

TEST_F(DownloadsTest, ALargeFileResumesAndReplacesItsTargetOnlyWhenWhole) {
    std::string body;
    for (int i = 0; i < 100'000; ++i) body += std::to_string(i);
    m_Server.Serve("/cut", [&](auto&) { return TestServer::Answer{.body = body, .cutAfter = 1000}; });
    m_Server.Serve("/whole", body);
    m_Server.Serve("/rangeless", [&](auto&) { return TestServer::Answer{.body = body, .ignoresRange = true}; });
    m_Server.Stall("/slow");

    // Received data is tied to the local path, not to the address: /cut delivers 1000 bytes,
    // /missing fails without discarding them, and the next source is asked for the rest. That
    // request starts at byte 999, so the last byte held is fetched again. /rangeless sends the
    // whole body instead, which must replace the partial data and not be appended to it.
    for (const char* source : {"/whole", "/rangeless"}) {
        Files::WriteSafely(Local("big"), "old");
        EXPECT_TRUE(Stream("/cut").starts_with("#ReadData:"));
        EXPECT_EQ(Stream("/missing"), "Not Found");
        EXPECT_EQ(Files::Read(Local("big")), "old");
        EXPECT_EQ(Stream(source), "done");
        EXPECT_EQ(m_Server.requests().back().headers["range"], "bytes=999-");
        EXPECT_TRUE(Files::Read(Local("big")) == body) << source;
    }
    // Time jumps only once the server has seen the request, so it is the stalled answer that runs
    // out of time, not the connecting.
    EXPECT_EQ(Stream("/slow", [&] { PassSeconds(RequestsFor("/slow") ? 11 : 0); }), "Time-Out");
}

TEST_F(DownloadsTest, AnUpdateInstallsItsConfigurationOnlyOnceEveryBundleIsRight) {
    Publish({"ui/a", "ui/b", "ui/banned"});
    m_Server.Serve("/Assets/ui/b", "<html>Sign in to the hotel's network</html>");
    ResPackage package("ui", "Assets/");
    package.updateBlackList = {"ui/banned"};
    ResUpdateMgr::S().AddPackage(package);

    ASSERT_TRUE(Check());
    // Two bundles of 4 bytes each; the blacklisted one is left out.
    EXPECT_EQ(ResUpdateMgr::S().needUpdateFileSize(), 8);
    EXPECT_FALSE(Update());
    EXPECT_EQ(RequestsFor("/Assets/ui/b"), ResPackageHandler::kMaxPasses);
    EXPECT_FALSE(fs::exists(Local("Assets/ui/b")) || fs::exists(Local(package.configFile())));

    ForgetTheProcess();
    m_Server.Serve("/Assets/ui/b", "ui/b");
    ResUpdateMgr::S().AddPackage(package);
    ASSERT_TRUE(Check());
    EXPECT_TRUE(Update());
    // Counted over both runs: ui/a was kept from the failed one and not fetched again.
    EXPECT_EQ(RequestsFor("/Assets/ui/a"), 1);
    EXPECT_FALSE(fs::exists(Local("Assets/ui/update_config.bin")));

    ForgetTheProcess();
    // Loads the installed configuration, against which the server's no longer shows a difference.
    ResMgr::S().InitResMgr();
    ResUpdateMgr::S().AddPackage(package);
    EXPECT_FALSE(Check());
}

TEST_F(DownloadsTest, NamesFromTheServerCannotLeadOutOfTheFolder) {
    Files::WriteSafely(Local("../save"), "mine");
    // Below Assets/ this name leads to Assets/../../save, which is the file written above.
    Publish({"../../save"});
    ResUpdateMgr::S().AddPackage({"ui", "Assets/"});
    ASSERT_TRUE(Check());
    EXPECT_FALSE(Update());

    ResPackageHandler handler({"ui/main", ""});
    // The slash in ui/main becomes an underscore in the archive's address. The download must
    // succeed even for a body that is no archive; unpacking judges it, and that result is
    // returned.
    const auto install = [&](const std::string& archive) {
        m_Server.Serve("/ui_main.zip", archive);
        EXPECT_TRUE(Await([&](auto then) { handler.DownloadPackage([&, then] { then(handler.updateResult()); }); }));
        return Await([&](auto then) { handler.UnZipPackage([&, then] { then(handler.updateResult()); }); });
    };
    // Entries are unpacked relative to ui, so ../../save would again reach the save file. The bad
    // name comes second, so the absence of main/a shows that a refused archive leaves none of its
    // entries.
    EXPECT_FALSE(install(Zip({"main/a", "../../save"})));
    EXPECT_FALSE(install(Zip({Local("../save")})));
    EXPECT_FALSE(install("no archive"));
    EXPECT_FALSE(fs::exists(Local("ui/main/a")));
    EXPECT_EQ(Files::Read(Local("../save")), "mine");

    EXPECT_TRUE(install(Zip({"main/a", "main/b"})));
    EXPECT_EQ(Files::Read(Local("ui/main/b")), "main/b");
    // The link mode set by Zip is ignored, and the entry becomes a plain file.
    EXPECT_FALSE(fs::is_symlink(Local("ui/main/b")));
    EXPECT_EQ(ZipMgr::UnZipData(Zip({"first", "second"})), "first");
    EXPECT_FALSE(ZipMgr::UnZipData(Zip({"../x"}), Local("")));
}

TEST_F(DownloadsTest, RemoteSettingsComeEveryThreeHoursAndOnlyAsAWholeSet) {
    // The answer is true whatever came of the update; it tells only that the checker is done.
    const auto check = [] { Await([](auto then) { RemoteConfigMgr::S().StartChecker([then] { then(true); }); }); };
    const std::string table = "ID\tValue\nstring\tstring\nId\tValue\n", folder = "/game/v2/config/";
    SDKConfig::S().bundleIDAndroid = "game";
    RemoteConfigMgr::S().serverBase = m_Server.Url();
    m_Server.Serve(folder + "remote_config.txt", table + "tea\t7\n");
    m_Server.Serve(folder + "ad_config.txt", table);
    // One of the three files is no table, so no update time is stored and the next check fetches
    // again.
    m_Server.Serve(folder + "app_config.txt", "<html/>");
    check();
    EXPECT_TRUE(WasLogged("Update Config Error:HotUpdateRes:app_config.txt"));
    EXPECT_FALSE(Preferences::HasKey(RemoteConfigMgr::KEY_LAST_UPDATE_TIME));

    m_Server.Serve(folder + "app_config.txt", table);
    check();
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("tea"), 7);
    // Starts the count at the stored moment itself. After 10,800 seconds, or 3 hours, the files
    // still count as fresh; after 10,801 they do not.
    WallClock::UseVirtual(DateTime(ParseLong(Preferences::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME))));
    PassSeconds(10800);
    EXPECT_FALSE(RemoteConfigMgr::CheckNeedUpdateConfigFile());
    PassSeconds(1);
    EXPECT_TRUE(RemoteConfigMgr::CheckNeedUpdateConfigFile());
}

// A hostile server may send a table of any length; reading it must hold up no frame.
TEST_F(DownloadsTest, ATableTooLongForSettingsIsRefusedWithNoFrameHeldUp) {
    const std::string table = "ID\tValue\nstring\tstring\nId\tValue\n", folder = "/game/v2/config/";
    SDKConfig::S().bundleIDAndroid = "game";
    RemoteConfigMgr::S().serverBase = m_Server.Url();
    for (const char* name : {"app_config.txt", "ad_config.txt"}) m_Server.Serve(folder + name, table);
    // 40 << 20 is 41,943,040 bytes and 60 << 10 is 61,440, on either side of the limit of 65,536.
    // The last row may pass the length by a few bytes, too few to reach the limit. The long table
    // goes first, so no file accepted earlier can be there when its refusal is checked.
    for (const size_t length : {size_t{40} << 20, size_t{60} << 10}) {
        std::string rows = table;
        for (int row = 0; rows.size() < length; ++row) rows += "tea" + std::to_string(row) + "\t7\n";
        m_Server.Serve(folder + "remote_config.txt", rows);
        // Without a stored time the update is due, and without old lines the wait below cannot end
        // on the finish logged by the round before.
        Preferences::DeleteKey(RemoteConfigMgr::KEY_LAST_UPDATE_TIME);
        m_Lines.clear();

        std::chrono::duration<double> longestFrame{};
        RemoteConfigMgr::S().StartChecker({});
        // The predicate runs once between frames, so the time since its last call covers one frame
        // and the 1 ms sleep. It needs the steady clock because the game's is held still.
        RunUntil([&, last = std::chrono::steady_clock::now()]() mutable {
            const auto now = std::chrono::steady_clock::now();
            longestFrame = std::max<std::chrono::duration<double>>(longestFrame, now - std::exchange(last, now));
            return WasLogged("Config Update Finish.");
        });
        const bool isRefused = length > (64 << 10);
        EXPECT_EQ(WasLogged("Update Config Error:HotUpdateRes:remote_config.txt"), isRefused) << length;
        EXPECT_EQ(fs::exists(Local("config/remote_config.txt")), !isRefused) << length;
        // Under a sanitizer, reading the short table alone takes a few times as long.
        EXPECT_LT(longestFrame.count(), kSanitized ? 0.6 : 0.2) << length;
    }
}

TEST_F(DownloadsTest, WithoutAServerNothingIsSent) {
    ResUpdateConfig::RES_WEB_URL = ResUpdateConfig::ZIP_WEB_URL = "";
    Http::SetStandIn([](const HttpRequest& request) {
        ADD_FAILURE() << request.url;
        return HttpResponse{};
    });
    // The checker must call back even with nothing to fetch, or RunUntil would fail at its cap.
    Await([](auto then) { RemoteConfigMgr::S().StartChecker([then] { then(true); }); });
    ResUpdateMgr::S().AddPackage({"ui", "Assets/"});
    EXPECT_FALSE(Check());
    Http::SetStandIn({});
}

TEST_F(DownloadsTest, VersionsAreComparedNumberByNumber) {
    const std::string game = Application::IDENTIFIER, now = Application::VERSION;
    // A trailing zero makes no difference, while a 1 in a later place makes the version newer.
    // Reset drops the rows of the case before, whose keys are the same.
    for (const auto& [version, isNewer] : std::map<std::string, bool>{
             {now, false}, {now + ".0", false}, {now + ".0.0.1", true}, {"0.99", false}, {"99", true}}) {
        TDAppConfigTable::Reset();
        TDAppConfigTable::Parse(TableText("Id Value", {game + " Android", game + ".version " + version}));
        EXPECT_EQ(RemoteConfigMgr::CheckAppHasNewVersion(), isNewer) << version;
    }
    // Each part after the first takes two decimal places: 1 + 2/100 + 3/10,000.
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.2.3"), 1.0203f);
}

} // namespace
