#pragma once

// Screenshots for sharing, saved as JPEG in the player's folder. Each is a routine that reads the finished frame.

#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <optional>

class Camera;

namespace Brask {

namespace CaptureHelper {

using PictureListener = Delegate<void(TexturePtr picture, const std::optional<std::string>& path)>;
/// Not called when the file cannot be written.
using SavedCallback = Delegate<void(bool success, const std::string& path)>;

std::string persistentDataPath4Capture();
/// Another name in every frame.
std::string GetTextureSavePath(const Camera& camera);
/// The same name for the same prefix.
std::string GetTextureSavePath(const std::string& prefixName);

/// What one camera sees.
Routine Capture(Ref<Camera> camera, bool autoSave, PictureListener listener);
/// A rectangle of the screen, counted from its bottom left corner. With `sendEvent`, `OnShareCaptureEnd` follows.
Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, SavedCallback callBack,
                             bool sendEvent);
/// The rectangle between two nodes of the UI. With `sendEvent`, what a `ShareHideComponment` marks is not in it.
Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, SavedCallback callBack,
                             bool sendEvent);

} // namespace CaptureHelper

/// Hides its targets, or else its own node, while a picture is taken for sharing.
class ShareHideComponment : public Component {
    COMPONENT(ShareHideComponment, Component)

public:
    void SetVisibleState(bool state);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnShareCaptureBegin() { SetVisibleState(false); }
    void OnShareCaptureEnd() { SetVisibleState(true); }

    std::vector<Ref<Node>> m_Target;
    FIELDS(m_Target)
};

} // namespace Brask
