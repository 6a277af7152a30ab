// Ad units, the placements that show them, and how native ads are laid out.
#pragma once

#include "base/date_time.h"
#include "framework/data/tables/table.h"

namespace Brask {

struct TDAdConfig {
    std::string id;
    int adType = 0;
    std::string adInterface;
    /// In lower case.
    std::string adPlatform;
    int ecpm = 0;
    std::string keyword;
    int gender = 0;
    /// "year_month_day", or empty.
    std::string birthday;
    bool forFamilies = false, forChild = false;
    std::string unitIDAndroid, unitIDIos;

    const std::string& unitID() const { return unitIDAndroid; }
    void SetUnitID(const std::string& unit) { unitIDAndroid = unitIDIos = unit; }
    bool isBirthDayConfiged() const { return m_BirthdayTime.has_value(); }
    DateTime GetBirthDayTime() const { return m_BirthdayTime.value_or(DateTime()); }
    /// Throws for a birthday that the calendar lacks.
    void Reset();

    FIELDS(id, adType, adInterface, adPlatform, ecpm, keyword, gender, birthday, forFamilies, forChild, unitIDAndroid,
           unitIDIos)

private:
    std::optional<DateTime> m_BirthdayTime;
};

/// A unit that comes from elsewhere than the file.
using AdsUnitConfig = TDAdConfig;

class TDAdConfigTable : public Table<TDAdConfigTable, TDAdConfig, "ad_config", std::string> {
public:
    static std::vector<const TDAdConfig*> GetAdDataByInterface(std::string_view interfaceName);
    /// Whatever the letter case and outer blanks.
    static std::vector<const TDAdConfig*> GetAdDataByPlatform(std::string_view platform);
    /// Replaces all rows.
    static void RefreshDataList(const std::vector<AdsUnitConfig>& units);

private:
    friend Table;
    static constexpr std::array kNeededColumns{"AdPlatform"};
    static std::string NameInLog() { return "TDConfigTable"; }
};

struct TDAdPlacement {
    std::string id, adInterface0, adInterface1;
    bool isEnable = false, rewardWhenDisable = false;
    int displayPrecent = 0;
    /// The least seconds between two shows, shared by all placements of a group of 0 or more.
    int timeInterval = 0, timeIntervalGroup = 0;
    int maxWaitTime = 0;
    FIELDS(id, adInterface0, adInterface1, isEnable, rewardWhenDisable, displayPrecent, timeInterval, timeIntervalGroup,
           maxWaitTime)
};

struct TDAdPlacementTable : Table<TDAdPlacementTable, TDAdPlacement, "ad_placement", std::string> {};

struct TDAdNativeView {
    std::string id, layoutName;
    /// "Pixel", or "Ratio" of the screen.
    std::string widthType, heightType;
    float width = 0, height = 0;
    std::string interactiveArea;
    FIELDS(id, layoutName, widthType, width, interactiveArea, heightType, height)
};

struct TDAdNativeViewTable : Table<TDAdNativeViewTable, TDAdNativeView, "ad_native_view", std::string> {};

struct TDAdSceneConfig {
    std::string id, sceneId;
    FIELDS(id, sceneId)
};

struct TDAdSceneConfigTable : Table<TDAdSceneConfigTable, TDAdSceneConfig, "ad_scene_config", std::string> {};

} // namespace Brask
