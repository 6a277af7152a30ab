/*
 * Runs shell widgets inside a started game and checks what they show as game time passes. Widgets
 * are built from small templates under the main menu, opened as panels or taken from a pool, and
 * then time is advanced by waiting or stepping. The checks bracket each moment from both sides, so
 * the waits within a test add up and their order matters.
 */
#include "engine/templates/template.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/assets/asset_bundle_loader.h"
#include "game/shell/assets/particle_auto_recycle.h"
#include "game/shell/panels/effect_active_panel.h"
#include "game/shell/widgets/small_widgets.h"
#include "game/shell/widgets/ui_blink_image.h"
#include "support/game_test.h"

using namespace Moxhaven::Game;

namespace {

class ShellWidgetTest : public GameTest {
protected:
    template <class Widget>
    Ref<Widget> Show(const std::string& xml) {
        // The script attribute in the XML must name the same class as Widget, or the lookup has no
        // such component to return.
        return Template(xml, "Sample", "test").Instantiate(&game().Find("MainMenuPanel"))->GetComponent<Widget>();
    }
};

TEST_F(ShellWidgetTest, AShineSweepsAfterItsDelayAndThenAtItsInterval) {
    const auto shine = Show<UIBlinkImage>(R"(<Image sprite="Coin" script="UIBlinkImage"/>)");
    // Added up, the checks fall at 0.9, 1.2, 2.2, 4.9 and 5.2 seconds. The first sweep thus starts
    // between 0.9 and 1.2, the next between 4.9 and 5.2.
    const std::pair<double, bool> steps[] = {{0.9, false}, {0.3, true}, {1, false}, {2.7, false}, {0.3, true}};
    for (const auto& [seconds, sweeping] : steps) {
        game().Wait(seconds);
        EXPECT_EQ(shine->isBlinking(), sweeping) << seconds;
    }
}

TEST_F(ShellWidgetTest, AFitterSpansItsActiveChildren) {
    const auto fitter = Show<ContentSizeFitter>(R"(<Box script="ContentSizeFitter" ContentSizeFitter.offset="10">
        <Box size="10 100"/><Box size="10 70"/><Box size="10 900" active="false"/></Box>)");
    game().Step();
    fitter->node().GetChild(0)->SetLocalPosition({0, 50});
    fitter->node().GetChild(1)->SetLocalPosition({0, -15});
    fitter->BuildRect();
    // The first child covers 0 to 100 and the second -50 to 20, so together they span 150, and the
    // offset adds 10. The inactive child of 900 must not count.
    EXPECT_EQ(UiRect::Of(fitter->node()).size().y, 160);
}

TEST_F(ShellWidgetTest, AnAnnouncementConfirmedAsItsTimeRunsOutClosesOnce) {
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(UIID::ToastPanel, {}, "EffectActivePanel");
    int closed = 0;
    UIMgr::S().OpenPanel(UIID::ToastPanel,
                         Args{EffectActivePanelData{"", "Title", "Text", "Coin", nullptr, [&] { ++closed; }}});
    // Long enough for the panel to be near its own end, yet it must still be there to be tapped.
    // Both ways of closing then meet, and the callback may run only once.
    game().Wait(1.3);
    game().Expect("EffectActivePanel", "Text");
    game().Tap("EffectActivePanel/ConfirmBtn");
    game().Wait(1);
    EXPECT_FALSE(IsShown("EffectActivePanel"));
    EXPECT_EQ(closed, 1);
}

TEST_F(ShellWidgetTest, AnEffectReturnsToItsPoolAfterItsLatestStart) {
    const Ref<Node> effect = SceneNodePoolMgr::S().Allocate("WorkTip");
    effect->SetParent(nullptr);
    const auto recycler = effect->AddComponent<ParticleAutoRecycle>();
    // The second start comes 4 seconds after the first and must begin the count anew: the effect
    // is still active 8 seconds after the first start, and gone 5.1 after the second.
    for (int start = 0; start < 2; ++start) {
        recycler->StartCD();
        game().Wait(4);
        EXPECT_TRUE(effect->activeInHierarchy());
    }
    game().Wait(1.1);
    EXPECT_FALSE(effect->activeInHierarchy());
}

TEST_F(ShellWidgetTest, TheBundleLoaderHandsOverACopy) {
    AssetBundleLoader loader("WorkTip");
    Ref<Node> copy;
    loader.InstantiateAsync("WorkTip", [&](Node* made) { copy = made; });
    game().Wait(0.2);
    ASSERT_TRUE(copy);
    // The copy must outlive the loader's hold on the bundle, so it is looked at a step after the
    // release.
    loader.Release();
    game().Step();
    EXPECT_TRUE(copy->activeInHierarchy());
}

} // namespace
