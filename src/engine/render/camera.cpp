/*
 * Keeps one shared list of the enabled cameras and converts points between world, screen and
 * viewport. Cameras enter and leave the list through WhenEnabled and WhenDisabled, and the static
 * lookups choose from it by depth or layer. The conversions rest on the pair between world and
 * screen, which puts the node's position at the middle of the screen.
 */
#include "engine/render/camera.h"

#include "base/field_text.h"
#include "engine/render/screen.h"

namespace {

std::vector<Camera*>& EnabledCameras() {
    static auto& cameras = *new std::vector<Camera*>; // Outlives the scene.
    return cameras;
}

} // namespace

std::vector<Camera*> Camera::All() {
    // Sorts a copy, so the shared list keeps the order of enabling, which also settles equal
    // depths.
    std::vector<Camera*> cameras = EnabledCameras();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    const auto found = std::ranges::min_element(EnabledCameras(), {}, &Camera::depth);
    return found == EnabledCameras().end() ? nullptr : *found;
}

Camera* Camera::ForLayer(int layer) {
    Camera* last = nullptr;
    // On equal depth the later one wins, as it also comes later in All.
    for (Camera* camera : EnabledCameras())
        if (camera->Sees(layer) && (!last || camera->depth >= last->depth)) last = camera;
    return last;
}

float Camera::pixelsPerUnit() const {
    // A size of 5 on a screen 1080 pixels high gives 1080 / 10 = 108.
    return Screen::height() / (2 * orthographicSize);
}

Rect Camera::worldRect() const {
    return Rect::FromCorners(ViewportToWorldPoint({0, 0}), ViewportToWorldPoint({1, 1}));
}

Affine Camera::worldToScreen() const {
    const float scale = pixelsPerUnit();
    return {{scale, 0}, {0, scale}, WorldToScreenPoint({})};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return (world - node().position().xy()) * pixelsPerUnit() + Screen::size() / 2;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return (screen - Screen::size() / 2) / pixelsPerUnit() + node().position().xy();
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Vec2 screen = WorldToScreenPoint(world);
    return {screen.x / Screen::width(), screen.y / Screen::height()};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ScreenToWorldPoint(viewport * Screen::size());
}

bool Camera::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "sees") return false;
    // Cleared first, so that the named layers replace the default of all layers.
    cullingMask = 0;
    for (const Layer layer : ParseAs<std::vector<Layer>>(value)) cullingMask |= static_cast<int>(MaskOf(layer));
    return true;
}

void Camera::WhenEnabled() {
    EnabledCameras().push_back(this);
}
void Camera::WhenDisabled() {
    std::erase(EnabledCameras(), this);
}
