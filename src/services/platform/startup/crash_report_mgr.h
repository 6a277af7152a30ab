#pragma once

#include "framework/runtime/core/singleton.h"

namespace Brask {

/// Starts the crash reporter, when its record is enabled.
class CrashReportMgr : public TSingleton<CrashReportMgr> {
public:
    void Init();
};

} // namespace Brask
