/*
 * Takes pictures of a camera or of a part of the screen at the end of a frame, and names the files
 * by a hash. `CaptureAsUITransform` turns two nodes into a rectangle and hands it to
 * `CaptureScreenTexture`, which cuts it out of the whole screen. The begin event makes
 * `ShareHideComponment` hide its nodes before the frame is finished, and the end event shows them
 * again.
 */
#include "framework/data/device/capture_helper.h"

#include "base/console.h"
#include "base/files.h"
#include "base/numbers.h"
#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "framework/data/files/file_path.h"
#include "framework/runtime/core/defines.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/text/string_hash.h"

namespace Brask {
namespace CaptureHelper {
namespace {

std::string PathFor(const std::string& text) {
    return Concat(persistentDataPath4Capture(), StringHash(text), ".jpg");
}

/// Throws for a rectangle that is empty or leaves the screen.
Bitmap CutOut(const Bitmap& screen, int left, int bottom, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("There is nothing to capture");
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        // The bitmap is addressed from the top row, while `bottom` counts from the lower edge. On
        // a screen 1080 high, with `bottom` 100 and `height` 200, the rows 780 to 979 are read,
        // which leaves 100 rows below the cut.
        for (int x = 0; x < width; ++x) part.At(x, y) = screen.At(left + x, screen.height - bottom - height + y);
    }
    return part;
}

} // namespace

std::string persistentDataPath4Capture() {
    return FilePath::GetPersistentPath("Capture/");
}

std::string GetTextureSavePath(const Camera& camera) {
    return PathFor(Format("{0}{1}{2}", camera.node().name(), Time::frameCount(), Application::IDENTIFIER));
}

std::string GetTextureSavePath(const std::string& prefixName) {
    return PathFor(Format("{0}{1}", prefixName, Application::IDENTIFIER));
}

Routine Capture(Ref<Camera> camera, bool autoSave, PictureListener listener) {
    if (!listener || !camera) co_return;
    co_await EndOfFrame();

    const auto picture = std::make_shared<Texture>(Require(Window::Current()).Capture(&*camera));
    std::optional<std::string> path;
    if (autoSave) {
        path = GetTextureSavePath(*camera);
        Files::WriteSafely(*path, picture->pixels().EncodeJpeg());
        Log::i("Success Save Capture to:" + *path);
    }
    // The listener gets the picture with or without saving; `path` holds a value only with
    // `autoSave`.
    listener(picture, path);
}

Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, SavedCallback callBack,
                             bool sendEvent) {
    co_await EndOfFrame();

    // What was hidden comes back even when no picture can be taken.
    Bitmap picture;
    // An exception from the cut ends here as false, so the routine goes on to the end event and
    // then stops without calling `callBack`.
    const bool taken =
        Guarded([&] { picture = CutOut(Require(Window::Current()).Capture(), capX, capY, width, height); });
    // This also comes before encoding and writing, so a failure there cannot leave the nodes
    // hidden.
    if (sendEvent) EventSystem::S().Send(EngineEventID::OnShareCaptureEnd);
    if (!taken) co_return;

    const std::string path = GetTextureSavePath(prefixName);
    Files::WriteSafely(path, picture.EncodeJpeg());
    callBack(true, path);
}

Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, SavedCallback callBack,
                             bool sendEvent) {
    const Camera& camera = Require(Camera::ForLayer(LayerDefine::LAYER_UI));
    const Vec2 from = camera.WorldToScreenPoint(leftBottom->position().xy()),
               to = camera.WorldToScreenPoint(topRight->position().xy());
    // Each corner is truncated before the subtraction. From 10.7 to 50.2 gives x = 10 and a width
    // of 50 - 10 = 40. Corners in the wrong order give a negative size, which `CutOut` rejects.
    const int x = TruncateToInt(from.x), y = TruncateToInt(from.y);

    // The nodes must be hidden before the wait for the end of the frame, or they would still be in
    // the picture.
    if (sendEvent) EventSystem::S().Send(EngineEventID::OnShareCaptureBegin);
    co_await CaptureScreenTexture(prefixName, x, y, TruncateToInt(to.x) - x, TruncateToInt(to.y) - y, callBack,
                                  sendEvent);
}

} // namespace CaptureHelper

// Without targets the component's own node is switched. Otherwise the targets are switched from
// last to first, and empty references are skipped.
void ShareHideComponment::SetVisibleState(bool state) {
    if (m_Target.empty()) SetActive(state);
    for (auto target = m_Target.rbegin(); target != m_Target.rend(); ++target) {
        if (*target) (*target)->SetActive(state);
    }
}

// Registration lasts from creation to destruction and does not depend on the node being active, so
// a component that has hidden its own node stays registered for the end event.
void ShareHideComponment::WhenCreated() {
    EventSystem::S().Register(EngineEventID::OnShareCaptureBegin, {this, &ShareHideComponment::OnShareCaptureBegin});
    EventSystem::S().Register(EngineEventID::OnShareCaptureEnd, {this, &ShareHideComponment::OnShareCaptureEnd});
}

// Each pair of event and method must match one in `WhenCreated`, so that no registration outlives
// the component.
void ShareHideComponment::WhenDestroyed() {
    EventSystem::S().UnRegister(EngineEventID::OnShareCaptureBegin, {this, &ShareHideComponment::OnShareCaptureBegin});
    EventSystem::S().UnRegister(EngineEventID::OnShareCaptureEnd, {this, &ShareHideComponment::OnShareCaptureEnd});
}

} // namespace Brask
