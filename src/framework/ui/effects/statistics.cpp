/*
 * Counts frames and, once more than half a second has passed, asks the derived class for fresh
 * lines of text. The base class makes a label for each place when it starts, and fills them in the
 * same order. The derived classes supply the places and Measure.
 */
#include "framework/ui/effects/statistics.h"

#include "base/format.h"
#include "engine/host/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/data/debug/debug_overlay.h"

#include <span>

namespace Brask {

void StatisticOverlay::WhenStarted() {
    for (const Place& place : m_Places) {
        const Ref<Text> label = CreateDebugOverlay(node(), place.anchor, Color::White());
        label->SetFontSize(36);
        UiRect& rect = label->uiRect();
        rect.SetPivot(place.pivot);
        rect.SetWidth(std::nullopt);
        rect.SetAnchoredPosition(place.offset);
        m_Labels.push_back(label);
    }
    // Without this the first span would reach back to time 0 and the first frame rate would come
    // out far too low.
    m_LastMeasured = Time::realtimeSinceStartup();
}

void StatisticOverlay::EachFrame() {
    ++m_Frames;
    const double seconds = Time::realtimeSinceStartup() - m_LastMeasured;
    if (seconds <= 0.5) return;
    // Comes to the time just read, so the next span starts where this one ended.
    m_LastMeasured += seconds;
    const std::vector<std::string> lines = Measure(std::exchange(m_Frames, 0), seconds);
    // Measure must return at least as many lines as there are places, or at() throws.
    for (size_t i = 0; i < m_Labels.size(); ++i) m_Labels[i]->SetText(lines.at(i));
}

void ShowFPS::WhenStarted() {
    // Makes the label; without it there would be nothing to write to.
    Super::WhenStarted();
    Application::SetTargetFrameRate(60);
}

std::vector<std::string> ShowFPS::Measure(int frames, double seconds) {
    // 31 frames in 0.52 seconds give "FPS:59.62".
    return {Format("FPS:{0:F2}", frames / seconds)};
}

std::vector<std::string> CalculateVertsAndTris::Measure(int, double) {
    // Every node adds up the meshes of its whole subtree, so a mesh counts once for each node above it, its own
    // included. The scene's hidden root is no node of the scene.
    size_t verts = 0, tris = 0;
    const std::vector<Node*> nodes = Scene::Root().Subtree(false);
    for (const Node* node : std::span(nodes).subspan(1)) {
        for (const Ref<MeshRenderer>& renderer : node->GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->mesh) continue;
            verts += renderer->mesh->points.size();
            // Three indices make a triangle, so a quad's six count as two.
            tris += renderer->mesh->triangles.size() / 3;
        }
    }
    return {Format("{0:#,##0} verts", verts), Format("{0:#,##0} tris", tris)};
}

} // namespace Brask
