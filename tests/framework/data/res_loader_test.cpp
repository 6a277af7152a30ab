/*
 * Checks how resources are found, loaded, shared and let go. A loader collects names through
 * Add2Load and loads them with LoadAsync, or takes one at once with LoadSync; ResMgr registers the
 * resources, which count the loaders that hold them. Results are collected in m_Heard by the
 * listeners from Note and Done, so an expected list checks the order as well as the outcome.
 * Pending work moves on while frames run: a fixed number for local files, and as many as it takes
 * for the web.
 */
#include "engine/render/texture.h"
#include "engine/templates/template.h"
#include "engine/ui/image.h"
#include "framework/data/bundles/serialize_data.h"
#include "framework/data/files/file_path.h"
#include "framework/data/images/async_texture.h"
#include "framework/data/images/net_image_view.h"
#include "framework/data/resources/res_loader.h"
#include "framework/data/resources/scene_mgr.h"
#include "support/content_test.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

using testing::ElementsAre;

class ResLoaderTest : public ContentTest {
protected:
    ResLoaderTest() {
        Put("ui/Shop.xml", "<Node/>");
        Put("ui/Bank.xml", "<Node/>");
        Put("scenes/Hill.xml", "<Node/>");
        Put("scenes/Lake.xml", "<Node/>");
        PackAndMount();
    }

    /// A downloaded package: the text "x" in the bundle "b", which depends on "s"; "s" depends on `ofS`.
    static void DownloadChain(const std::vector<std::string>& ofS, bool withS = true) {
        const std::string folder = FilePath::persistentDataPath4Res() + "Assets/";
        Files::WriteSafely(folder + "b", BundleFormat::Write({{AssetKind::Text, "x", "x.txt", "hello"}}));
        if (withS) Files::WriteSafely(folder + "s", BundleFormat::Write({}));
        // The numbers in the asset list are positions in the bundle list: 0 is s, and 1 is b,
        // which holds x. The configuration names s even when withS leaves its file out. It must be
        // on disk before InitResMgr reads it.
        const SerializeData data{
            "extra", {{"s", ofS}, {"b", {"s"}}}, {{"s", 0}, {"b", 1}, {"x", 1, eResType::kABAsset}}};
        Files::WriteSafely(folder + "asset_bindle_config.bin", data.Encode());
        ResMgr::S().InitResMgr();
    }

    ResListener Note() {
        return [this](bool result, IRes& res) { m_Heard.push_back((result ? "+" : "-") + res.name()); };
    }
    Action Done() {
        return [this] { m_Heard.emplace_back("done"); };
    }
    void RunUntilDone() {
        // Gives up without a word after 2000 tries of at least 5 ms, some 10 seconds; the
        // expectations that follow then fail.
        for (int tries = 0; tries < 2000 && (m_Heard.empty() || m_Heard.back() != "done"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames();
        }
    }

    ResLoaderPtr m_Loader = ResLoader::Allocate("one"), m_Other = ResLoader::Allocate("two");
    std::vector<std::string> m_Heard;
};

TEST_F(ResLoaderTest, AnAssetOutlivesItsLoaderAndLeavesTheRegistryAFrameLater) {
    const auto shop = m_Loader->LoadSync("SHOP").As<Template>();
    EXPECT_EQ(m_Other->LoadSync("SHOP").As<Template>(), shop);
    const ResPtr res = ResMgr::S().GetRes("SHOP");
    m_Loader->Recycle2Cache();
    // m_Other still holds the asset, so the first release changes nothing.
    EXPECT_TRUE(res->isReady());
    m_Other->ReleaseAllRes();
    EXPECT_FALSE(res->isReady());
    // The two are the asset and the bundle it came from. They stay registered until the next
    // frame, though the last loader has let go; the pointer in res does not count as a holder.
    EXPECT_EQ(ResMgr::S().totalResCount(), 2);
    RunFrames();
    EXPECT_EQ(ResMgr::S().totalResCount(), 0);
    EXPECT_EQ(shop->Instantiate()->name(), "Shop");

    EXPECT_FALSE(m_Other->LoadSync("Nothing"));
    EXPECT_TRUE(WasLogged("Not Find ResCreate For Res:Nothing"));
}

TEST_F(ResLoaderTest, DependenciesLoadFirstAndEveryLoaderIsTold) {
    DownloadChain({});
    // Asked for in the reverse of the order in which they must load: x lies in b, and b needs s.
    for (const char* name : {"x", "b", "s"}) m_Loader->Add2Load(name, Note());
    m_Other->Add2Load("x");
    m_Loader->LoadAsync(Done());
    m_Other->LoadAsync(Done());
    EXPECT_THAT(m_Heard, ElementsAre());
    RunFrames(5);
    EXPECT_THAT(m_Heard, ElementsAre("+s", "+b", "+x", "done", "done"));
    EXPECT_EQ(ResMgr::S().GetAsset<TextAsset>("x")->text, "hello");
    // One count for each loader that asked for x.
    EXPECT_EQ(ResMgr::S().GetRes("x")->refCount(), 2);
}

TEST_F(ResLoaderTest, AMissingDependencyFailsWhatNeedsIt) {
    DownloadChain({}, false);
    m_Loader->Add2Load("x", Note());
    m_Loader->Add2Load("Resources/None", Note());
    m_Loader->LoadAsync(Done());
    RunFrames(5);
    // The failure travels from s, whose file is absent, through b to x. Only names with a listener
    // are heard, so s shows up in the log alone.
    EXPECT_THAT(m_Heard, ElementsAre("-Resources/None", "-x", "done"));
    EXPECT_TRUE(WasLogged("Failed Load AssetBundle:s"));
}

TEST_F(ResLoaderTest, BundlesThatDependOnEachOtherDoNotHang) {
    DownloadChain({"b"});
    m_Loader->Add2Load("x", Note());
    m_Loader->LoadAsync(Done());
    // Heard without a single frame: the circle from b to s and back is refused within LoadAsync
    // itself.
    EXPECT_THAT(m_Heard, ElementsAre("-x", "done"));
}

TEST_F(ResLoaderTest, ASynchronousLoadCompletesOneThatIsUnderWay) {
    // Shop and Bank share a bundle, so loading Bank at once meets the bundle that Shop is waiting
    // for. Shop must still be reported just once, whether the hasty caller is another loader or
    // the same one.
    for (const ResLoaderPtr& impatient : {m_Other, m_Loader}) {
        m_Heard.clear();
        m_Loader->Add2Load("Shop", Note());
        m_Loader->LoadAsync(Done());
        EXPECT_TRUE(impatient->LoadSync("Bank"));
        RunFrames(5);
        EXPECT_THAT(m_Heard, ElementsAre("+Shop", "done"));
        m_Loader->ReleaseAllRes();
        m_Other->ReleaseAllRes();
    }
}

TEST_F(ResLoaderTest, ListenersThatThrowOrRecycleCostNoRoutineSlot) {
    for (int round = 0; round < 20; ++round) {
        const ResLoaderPtr loader = ResLoader::Allocate();
        // Recycles the very loader that is calling, then throws. The exception must be caught and
        // recorded in each round, and Done must stay silent, as its loader was recycled before it
        // could finish.
        loader->Add2Load("Shop", [&] {
            loader->Recycle2Cache();
            throw std::runtime_error("clumsy");
        });
        loader->LoadAsync(Done());
        RunFrames(4);
    }
    EXPECT_EQ(m_Exceptions.size(), 20u);
    EXPECT_THAT(m_Heard, ElementsAre());
    EXPECT_EQ(ResMgr::S().totalResCount(), 0);
}

TEST_F(ResLoaderTest, TheUiStrategyLoadsAWholeBundle) {
    m_Loader->SetStrategy(&UILoaderStrategy::S());
    m_Loader->LoadSync("ui/ui.bundle");
    // Drops the bundle but keeps the assets loaded from it. Bank was not asked for by name, so
    // finding it shows that the strategy loaded it along with the bundle.
    m_Loader->UnloadImage(false);
    EXPECT_FALSE(ResMgr::S().GetRes("ui/ui.bundle")->isReady());
    EXPECT_TRUE(ResMgr::S().GetAsset<Template>("Bank"));
}

TEST_F(ResLoaderTest, PicturesAndTextsComeFromTheWeb) {
    TestServer server;
    server.Serve("/p", Bitmap(3, 2).EncodePng());
    server.Serve("/t", "你好");
    const std::string picture = "NetImage:" + server.Url("/p"), text = "NetText:" + server.Url("/t");
    const std::string notAPicture = "NetImage:" + server.Url("/t"), missing = "NetText:" + server.Url("/none");
    for (const std::string& name : {picture, text, notAPicture, missing}) m_Loader->Add2Load(name, Note());
    m_Loader->LoadAsync(Done());
    RunUntilDone();
    // Answers may come in any order. RunUntilDone stops when done is the last entry, so the other
    // four were reported before it.
    EXPECT_THAT(m_Heard,
                testing::UnorderedElementsAre("+" + picture, "+" + text, "-" + notAPicture, "-" + missing, "done"));
    EXPECT_EQ(ResMgr::S().GetAsset<Texture>(picture)->width(), 3);
    EXPECT_EQ(ResMgr::S().GetRes(text)->rawAsset(), "你好");
}

TEST_F(ResLoaderTest, ImageViewsShowOnlyThePictureLastAskedFor) {
    TestServer server;
    // The pictures differ in size, so that a width of 2 tells the second from the first.
    server.Serve("/first", Bitmap(1, 1).EncodePng());
    server.Serve("/second", Bitmap(2, 2).EncodePng());
    const Ref<RawImage> byUrl = Node::Create("ByUrl")->AddComponent<RawImage>();
    const Ref<RawImage> byName = Node::Create("ByName")->AddComponent<RawImage>();
    const Ref<NetImageView> view = byUrl->node().AddComponent<NetImageView>();
    const Ref<AsyncTexture> texture = byName->node().AddComponent<AsyncTexture>();
    view->RegisterShowCallback(Done());
    for (const char* path : {"/first", "/second"}) {
        view->SetImageUrl(server.Url(path));
        texture->SetTexturePath("NetImage:" + server.Url(path));
    }
    EXPECT_FALSE(byUrl->enabled());
    RunUntilDone();
    EXPECT_TRUE(byUrl->enabled());
    EXPECT_EQ(Require(byUrl->texture()).width(), 2);
    EXPECT_EQ(byName->texture(), byUrl->texture());

    view->DestroyImmediate();
    texture->DestroyImmediate();
    // No frame has run since the components went, so the resource is still registered and its
    // count can be read.
    EXPECT_EQ(ResMgr::S().GetRes("NetImage:" + server.Url("/second"))->refCount(), 0);
}

TEST_F(ResLoaderTest, OneSceneReplacesAnother) {
    const auto note = [this](const std::string& name, bool success) {
        m_Heard.push_back((success ? "+" : "-") + name);
    };
    EXPECT_TRUE(SceneMgr::S().LoadABSceneFromSync("Hill"));
    EXPECT_FALSE(SceneMgr::S().LoadBuildInSceneSync("Hill"));
    // No scene of this name was packed. A load that fails must leave Hill standing; only Lake then
    // takes its place.
    SceneMgr::S().LoadABSceneAsync("Moon", note);
    EXPECT_TRUE(Scene::Find("Hill"));
    SceneMgr::S().LoadABSceneAsync("Lake", note);
    RunFrames(5);
    EXPECT_THAT(m_Heard, ElementsAre("-Moon", "+Lake"));
    EXPECT_TRUE(Scene::Find("Lake") && !Scene::Find("Hill"));
    // A loaded scene stands on its own: nothing that was loaded to build it is still registered.
    EXPECT_EQ(ResMgr::S().totalResCount(), 0);
}

} // namespace
} // namespace Brask
