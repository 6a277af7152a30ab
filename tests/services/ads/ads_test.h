#pragma once

#include "device/ads/ad_networks.h"
#include "device/device.h"
#include "framework/data/tables/remote_config_table.h"
#include "services/ads/ads_mgr.h"
#include "support/panel_test.h"
#include "support/table_text.h"

/// The ad layer on the phone's stand-ins, with tables of the test's own.
class AdsTest : public PanelTest {
protected:
    using Rows = std::vector<std::string>;

    AdsTest() {
        Device::Install();
        Brask::UIDataTable::AddPanelData(Brask::SDKUI::AdDisplayer, {}, "AdDisplayer", false, 1);
        Brask::UIMgr::S();
        SetRemote({});
    }

    /// "Id AdType AdInterface AdPlatform Ecpm UnitIDAndroid"
    static void SetUnits(const Rows& units) {
        Brask::TDAdConfigTable::Parse(TableText("Id AdType AdInterface AdPlatform Ecpm UnitIDAndroid", units));
    }
    static void SetRemote(const Rows& settings) { Brask::TDRemoteConfigTable::Parse(TableText("Id Value", settings)); }

    /// A placement is "Id AdInterface0 AdInterface1 IsEnable RewardWhenDisable TimeInterval TimeIntervalGroup
    /// MaxWaitTime".
    static void Start(const Rows& units, const Rows& placements = {}) {
        SetUnits(units);
        Brask::TDAdPlacementTable::Parse(TableText(
            "Id AdInterface0 AdInterface1 IsEnable RewardWhenDisable TimeInterval TimeIntervalGroup MaxWaitTime",
            placements));
        ads().Init();
        ads().InitAllAdData();
        ads().PreloadAllAd();
    }

    static Brask::AdsMgr& ads() { return Brask::AdsMgr::S(); }
    static Brask::AdHandler& Unit(const std::string& slot, int rank = 0) {
        return *ads().GetAdInterface(slot)->GetHandlerList().at(rank);
    }

    /// How many calls across the bridge contain this text.
    int Calls(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(m_Bridge.calls, [text](const std::string& call) { return Contains(call, text); }));
    }

    void TearDown() override { EXPECT_EQ(m_Exceptions, Rows()); }

    AndroidCallLog m_Bridge;
};
