// The guides of the tutorial, and their steps.
#pragma once

#include "framework/data/tables/table.h"

namespace Brask {

// The key is id, because FIELDS lists it first.
struct TDGuide {
    int id = 0;
    std::string trigger, commonParam;
    int requireGuideId = 0;
    std::string jumpTrigger;
    FIELDS(id, trigger, commonParam, requireGuideId, jumpTrigger)
};

struct TDGuideTable : Table<TDGuideTable, TDGuide, "guide"> {
    // Raises a failed GetData from the default warning to an error; Find stays silent.
    static constexpr MissLog kMissLog = MissLog::Error;
};

struct TDGuideStep {
    int id = 0, guideID = 0;
    std::string trigger, command, commonParam;
    // Stays 0 when the file has no RequireStepId column.
    int requireStepId = 0;
    bool keyFrame = false;
    FIELDS(id, guideID, trigger, command, commonParam, requireStepId, keyFrame)
};

/// A guide's steps are in the order of the file.
struct TDGuideStepTable : Table<TDGuideStepTable, TDGuideStep, "guide_step"> {
    static constexpr MissLog kMissLog = MissLog::Error;

    // Scans the whole table and builds a new vector at each call, so keep the result rather than
    // ask again in a loop.
    static std::vector<const TDGuideStep*> GetDataAsGuideID(int guideID) {
        return Where(&TDGuideStep::guideID, guideID);
    }
    static const TDGuideStep* GetGuideFirstStep(int guideID) {
        const auto steps = GetDataAsGuideID(guideID);
        // An unknown guide gives an empty vector, on which front would be undefined.
        return steps.empty() ? nullptr : steps.front();
    }
    static const TDGuideStep* GetGuideLastStep(int guideID) {
        const auto steps = GetDataAsGuideID(guideID);
        // Last by place in the file, not by id: steps listed as 12, 10 give 10.
        return steps.empty() ? nullptr : steps.back();
    }
};

} // namespace Brask
