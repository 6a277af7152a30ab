#include "framework/ui/effects/statistics.h"

#include "base/format.h"
#include "engine/host/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/data/debug/debug_overlay.h"

namespace Brask {

void StatisticOverlay::WhenStarted() {
    m_Label = CreateDebugOverlay(node(), m_Corner, Color::White());
    m_Label->SetFontSize(36);
    m_LastMeasured = Time::realtimeSinceStartup();
}

void StatisticOverlay::EachFrame() {
    ++m_Frames;
    const double seconds = Time::realtimeSinceStartup() - m_LastMeasured;
    if (seconds <= 0.5) return;
    m_LastMeasured += seconds;
    m_Label->SetText(Measure(std::exchange(m_Frames, 0), seconds));
}

void ShowFPS::WhenStarted() {
    Super::WhenStarted();
    Application::SetTargetFrameRate(60);
}

std::string ShowFPS::Measure(int frames, double seconds) {
    return Format("FPS:{0:F2}", frames / seconds);
}

std::string CalculateVertsAndTris::Measure(int, double) {
    size_t verts = 0, tris = 0;
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        verts += renderer->mesh->points.size();
        tris += renderer->mesh->triangles.size() / 3;
    }
    return Format("{0:#,##0} tris\n{1:#,##0} verts", tris, verts);
}

} // namespace Brask
