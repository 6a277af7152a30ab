#pragma once

#include "base/object.h"
#include "framework/data/tables/ad_tables.h"

namespace Brask {

/// A named place in the game that shows ads, and how often it may.
class AdPlacement : public Object {
public:
    explicit AdPlacement(TDAdPlacement data) : m_Data(std::move(data)) {}

    const TDAdPlacement& data() const { return m_Data; }
    /// Logs an error for each interface that the row names and the ad manager lacks.
    void CheckAdInterfaceValid() const;

    /// In seconds since the program started; 0 before the first show. The placements of a group share it.
    float lastShowTime() const;
    void RecordShowTime();
    bool IsTimeShowAble() const;

private:
    bool isGrouped() const { return m_Data.timeIntervalGroup >= 0; }

    TDAdPlacement m_Data;
    float m_RecordShowTime = 0;
};

} // namespace Brask
