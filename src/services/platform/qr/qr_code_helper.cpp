/*
 * Makes, places and reads QR codes through ZXing. GenNestedQRCodeTexture copies the source
 * picture, has GenQRCodeTexture make the code and puts it on the copy with Stamp, which does all
 * the clipping and the change from lower-left positions to rows that run downwards. Decode goes
 * the other way, from pixels to UTF-8 text.
 */
#include "services/platform/qr/qr_code_helper.h"

#include "framework/runtime/core/log.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <ZXing/TextUtfEncoding.h>

namespace Brask::QRCodeHelper {

TexturePtr GenQRCodeTexture(const std::string& formatStr, int width, int height, const Options& options) {
    if (width < MIN_SIZE || height < MIN_SIZE) {
        Log::e("二维码分辨率不可低于256");
        return nullptr;
    }
    // `encode` throws for an empty text or one too long for a QR code. The largest code has 177
    // modules a side, 179 with a margin of 1, so it fits into 256.
    const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                         .setEncoding(ZXing::CharacterSetFromString(options.characterSet))
                                         .setMargin(options.margin)
                                         .encode(formatStr, width, height);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = modules.get(x, y) ? Pixel{0, 0, 0, 255} : Pixel{255, 255, 255, 255};
    }
    return std::make_shared<Texture>(std::move(picture));
}

TexturePtr GenNestedQRCodeTexture(const Texture& srcTex, const std::string& formatStr, QRCodeNestPosEnum posEnum,
                                  int offsetX, int offsetY, int width, int height, const Options& options) {
    Bitmap picture(srcTex.width(), srcTex.height());
    Stamp(picture, srcTex.pixels(), 0, 0);
    // A size that is too small yields null, and the result is then the plain copy.
    if (const TexturePtr code = GenQRCodeTexture(formatStr, width, height, options)) {
        if (posEnum == QRCodeNestPosEnum::LeftBottom) Stamp(picture, code->pixels(), offsetX, offsetY);
        // With a picture 600 wide, offset 10 and width 256, the code starts at x = 334.
        if (posEnum == QRCodeNestPosEnum::RightBottom)
            Stamp(picture, code->pixels(), int64_t{picture.width} - offsetX - width, offsetY);
    }
    auto texture = std::make_shared<Texture>(std::move(picture));
    texture->mipmaps = false;
    return texture;
}

std::optional<std::string> Decode(const Bitmap& picture) {
    // Without pixels there is no first element to point to.
    if (picture.pixels.empty()) return std::nullopt;
    // ZXing reads the pixels in place as four bytes each, rows without gaps. RGBX makes it ignore
    // the fourth, so transparency has no effect.
    const ZXing::ImageView image(&picture.pixels.front().r, picture.width, picture.height, ZXing::ImageFormat::RGBX);
    const ZXing::Result result =
        ZXing::ReadBarcode(image, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? std::optional(ZXing::TextUtfEncoding::ToUtf8(result.text())) : std::nullopt;
}

void Stamp(Bitmap& target, const Bitmap& source, int64_t x, int64_t y) {
    // For a target 600 high, a source 256 high and y = 10, top is 334; the last row is 589, which
    // leaves 10 rows below.
    const int64_t top = target.height - y - source.height; // A bitmap's rows run downwards.
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column) {
            const int64_t toX = x + column, toY = top + row;
            // Negative or oversized positions are allowed: what lies outside is dropped pixel by
            // pixel. The 64-bit sums keep large offsets from overflowing.
            if (toX < 0 || toX >= target.width || toY < 0 || toY >= target.height) continue;
            const Pixel pixel = source.At(column, row);
            // Nothing is blended: a transparent source pixel overwrites the target with its bare
            // colour.
            target.At(static_cast<int>(toX), static_cast<int>(toY)) = {pixel.r, pixel.g, pixel.b, 255};
        }
    }
}

} // namespace Brask::QRCodeHelper
