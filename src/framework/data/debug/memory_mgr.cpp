#include "framework/data/debug/memory_mgr.h"

#include "base/console.h"
#include "framework/data/debug/debug_overlay.h"
#include "framework/data/resources/packaged_res.h"
#include "framework/data/resources/res_loader.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

constexpr float NEAR_BUDGET = 0.7f;

void ReportOnce(bool isOver, bool& wasOver, std::string_view message, float megabytes) {
    if (!std::exchange(wasOver, isOver) && isOver) Console::Error(Concat(message, megabytes, "M"));
}

} // namespace

void MemoryMgr::Init() {
    Log::i("InitMrmoryMgr");
}

void MemoryMgr::MonitorMemorySize(const DeviceInfo::Memory& memory) {
    s_isFreeMemory = ByteToM(memory.reserved) > NEAR_BUDGET * m_MaxMemoryUse;
    if (s_isFreeMemory) {
        ReportOnce(ByteToM(memory.heapSize) > m_MaxMemoryUse, s_isFreeMemory2, "总内存超标告警 ！当前总内存使用量： ",
                   ByteToM(memory.allocated));
    }

    const float used = ByteToM(memory.heapUsed);
    s_isFreeHeapMemory = used > NEAR_BUDGET * m_MaxHeapMemoryUse;
    if (s_isFreeHeapMemory)
        ReportOnce(used > m_MaxHeapMemoryUse, s_isFreeHeapMemory2, "堆内存超标告警 ！当前堆内存使用量： ", used);
}

void MemoryMgr::AfterFrame() {
    if (!m_Overlay) m_Overlay = CreateDebugOverlay(node(), {0, 0}, Color::White());
    m_Overlay->SetActive(m_DisplayOnGUI);
    if (!m_DisplayOnGUI) return;

    const DeviceInfo::Memory memory = DeviceInfo::memory();
    m_Overlay->SetText(
        Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(memory.reserved), ByteToM(memory.allocated)) + "\n" +
        Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(memory.heapSize), ByteToM(memory.heapUsed)) + "\n" +
        Format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(), ResMgr::S().totalResCount(),
               AssetBundleRes::activeCount()));
}

} // namespace Brask
