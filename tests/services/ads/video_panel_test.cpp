#include "engine/host/preferences.h"
#include "framework/ui/manager/ui_mgr.h"
#include "support/game_test.h"

namespace {

using namespace Brask;
using AdVideoPanelTest = GameTest;

TEST_F(AdVideoPanelTest, CountsTheAdsShownFromEachNetwork) {
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(SDKUI::VideoADPanel, {}, "ADVideoPanel");
    UIMgr::S().OpenPanel(SDKUI::VideoADPanel);
    for (const char* row : {"Unit[0]", "Unit[1]", "Unit[0]"}) {
        game().TapWhenReady(std::string(row) + "/ShowButton");
        game().TapWhenReady("AdCard/CloseBtn");
    }
    game().TapWhenReady("ShowProcessBtn");
    game().Expect("ProcessText", "恭喜你，已经看kelvadsdk平台2个广告已经看dspmob平台1个广告共计观看了3个广告");
    EXPECT_EQ(Preferences::GetInt("kelvadsdk"), 2);
}

} // namespace
