#pragma once

// Two samples of QR codes on a screen.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class RawImage;
class Text;

namespace Brask {

/// At a click, shows a card with a picture at its upper left and a code at its lower right.
class QRCodeDrawDemo : public Component {
    COMPONENT(QRCodeDrawDemo, Component)

private:
    void WhenStarted() override;
    void Draw();

    SpritePtr m_TextTest;
    Ref<RawImage> QRCode;
    Ref<Button> DrawButton;
    std::string QRCodeText;
    FIELDS(m_TextTest, QRCode, DrawButton, QRCodeText)
};

/// From a click on, looks for a code in the camera's picture every three seconds, until it finds one.
class QRCodeScanDemo : public Component {
    COMPONENT(QRCodeScanDemo, Component)

public:
    /// Starts the device's first camera at about that size. The camera keeps the texture up to date for as long as it
    /// is held. Left empty, or answering null, where there is none.
    static inline Delegate<TexturePtr(int width, int height)> openCamera;

    bool isScanning() const { return m_CameraPicture != nullptr; }

private:
    static constexpr float SECONDS_BETWEEN_TRIES = 3;

    void WhenStarted() override;
    void EachFrame() override;
    void SacnningButton();
    void SacnQRCode();

    TexturePtr m_CameraPicture;
    float interval = SECONDS_BETWEEN_TRIES;

    Ref<Button> Sacnning;
    Ref<RawImage> CameraTexture;
    Ref<Text> text;
    FIELDS(Sacnning, CameraTexture, text)
};

} // namespace Brask
