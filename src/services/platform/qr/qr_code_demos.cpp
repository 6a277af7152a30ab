/*
 * Shows the QR helper at work in two components. The draw demo builds a card from a sprite and a
 * generated code at each click. The scan demo holds a camera picture while it scans: the click
 * obtains it, EachFrame times the tries, and a successful decode lets it go, which also ends the
 * scan.
 */
#include "services/platform/qr/qr_code_demos.h"

#include "base/numbers.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "framework/runtime/core/log.h"
#include "services/platform/qr/qr_code_helper.h"

namespace Brask {
namespace {

Bitmap PixelsOf(const Sprite& sprite) {
    // Stamping the whole sheet at a negative offset leaves just the sprite's part inside. With a
    // sheet 100 high and a rect at y 20, height 30, Stamp gets y = -50, so sheet row 20 lands on
    // row 0.
    Bitmap pixels(sprite.rect.width, sprite.rect.height);
    const Bitmap& sheet = sprite.texture->pixels();
    QRCodeHelper::Stamp(pixels, sheet, -sprite.rect.x, sprite.rect.y + sprite.rect.height - sheet.height);
    return pixels;
}

} // namespace

void QRCodeDrawDemo::WhenStarted() {
    DrawButton->onClick.Add({this, &QRCodeDrawDemo::Draw});
}

void QRCodeDrawDemo::Draw() {
    using namespace QRCodeHelper;
    constexpr int MARGIN = 10;
    const Vec2 size = QRCode->uiRect().size();
    Bitmap card(TruncateToInt(size.x), TruncateToInt(size.y), {255, 255, 255, 255});
    const Bitmap picture = PixelsOf(Require(m_TextTest));
    // Stamp counts from below, so the margin at the top is reached by subtraction: card 600,
    // picture 100 gives 490.
    Stamp(card, picture, MARGIN, card.height - picture.height - MARGIN);
    QRCode->SetTexture(GenNestedQRCodeTexture(Texture(std::move(card)), QRCodeText, QRCodeNestPosEnum::RightBottom,
                                              MARGIN, MARGIN, MIN_SIZE, MIN_SIZE));
}

void QRCodeScanDemo::WhenStarted() {
    Sacnning->onClick.Add({this, &QRCodeScanDemo::SacnningButton});
}

void QRCodeScanDemo::SacnningButton() {
    if (isScanning()) return;
    m_CameraPicture = openCamera(300, 300);
    if (!m_CameraPicture) return Log::w("There is no camera to scan with");
    CameraTexture->SetTexture(m_CameraPicture);
    text->SetText("");
}

void QRCodeScanDemo::EachFrame() {
    if (!isScanning()) return;
    interval += static_cast<float>(Time::deltaTime());
    if (interval < SECONDS_BETWEEN_TRIES) return;
    // `interval` starts out full, so the first scan tries at once; a later scan starts from zero
    // and waits.
    interval = 0;
    SacnQRCode();
}

void QRCodeScanDemo::SacnQRCode() {
    const std::optional<std::string> found = QRCodeHelper::Decode(m_CameraPicture->pixels());
    if (!found) return;
    text->SetText(*found);
    // A still copy replaces the camera's texture on screen. Both references must go, as the camera
    // runs for as long as its texture is held.
    CameraTexture->SetTexture(std::make_shared<Texture>(m_CameraPicture->pixels()));
    m_CameraPicture = nullptr;
}

} // namespace Brask
