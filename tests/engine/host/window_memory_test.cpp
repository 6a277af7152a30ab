#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/sanitizer.h"
#include "support/scene_test.h"

#include <fstream>

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("RssAnon:")) return std::stol(line.substr(8));
    return 0;
}

/// A picture of noise, so that its file is nearly as large as its pixels.
TexturePtr InFile(int side) {
    Bitmap noise(side, side);
    uint32_t seed = 1;
    for (Pixel& pixel : noise.pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8),
                 255};
    }
    return std::make_shared<Texture>(side, side, [png = noise.EncodePng()] { return png; });
}

class WindowMemoryTest : public SceneTest {
protected:
    /// Draws the picture alone, then lets it go with its sprite.
    void DrawOnce(TexturePtr texture) {
        Node* sprite = Node::Create("Sprite");
        sprite->AddComponent<SpriteRenderer>()->sprite = Sprite::FromTexture(std::move(texture));
        m_Window.Capture();
        sprite->Destroy();
        RunFrames();
        m_Window.Capture();
    }

    Window m_Window{{90, 160, true}};
    Ref<Camera> m_Camera = Node::Create("Camera")->AddComponent<Camera>();
};

TEST_F(WindowMemoryTest, WhatDecodingAPictureTookGoesBackToTheSystem) {
    if (kSanitized) GTEST_SKIP() << "the allocator is a sanitizer's";
    // A large page first, as the launch draws, after which the allocator would take blocks of many MB as usual.
    DrawOnce(InFile(2000));
    for (const int side : {1200, 1000, 800}) {
        TexturePtr texture = InFile(side);
        const long before = ResidentKilobytes();
        DrawOnce(std::move(texture));
        EXPECT_LT(ResidentKilobytes() - before, 1 << 10) << side;
    }
}

} // namespace
