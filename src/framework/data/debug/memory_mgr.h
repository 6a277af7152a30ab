#pragma once

#include "engine/host/device_info.h"
#include "framework/runtime/core/mono_singleton.h"

class Text;

namespace Brask {

/// Shows the process's memory and the resource counters on the screen, and can check the memory against two budgets.
class MemoryMgr : public TMonoSingleton<MemoryMgr> {
public:
    void Init();
    /// Reports each budget once when it is passed, and again only after the figure has been back under it.
    void MonitorMemorySize(const DeviceInfo::Memory& memory = DeviceInfo::memory());
    static float ByteToM(int64_t byteCount) { return static_cast<float>(byteCount) / 1048576; }

    // In megabytes.
    int m_MaxMemoryUse = 170, m_MaxHeapMemoryUse = 50;
    bool m_DisplayOnGUI = true;

    /// Whether a figure is beyond 70% of its budget.
    static inline bool s_isFreeMemory = false, s_isFreeHeapMemory = false;

private:
    void AfterFrame() override;

    /// Whether passing the budget has been reported.
    static inline bool s_isFreeMemory2 = false, s_isFreeHeapMemory2 = false;
    Ref<Text> m_Overlay;
};

} // namespace Brask
