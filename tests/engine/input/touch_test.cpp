/*
 * Drives pointer, drag and wheel input through a scene with a world camera, a canvas above it and
 * three colliders, and checks what each touch reaches. Input is posted or played by the driver and
 * takes effect as frames are stepped, after which the tests read the camera's place or a log of
 * gestures. Screen points count from the bottom left of 720 by 1280 pixels.
 */
#include "dev/driver.h"
#include "engine/input/collider.h"
#include "engine/input/gestures.h"
#include "engine/input/pan_zoom.h"
#include "engine/render/camera.h"
#include "engine/templates/template.h"

#include <gtest/gtest.h>

namespace {

/// A world unit is 64 pixels, and a widget covers the middle of the screen's top.
class TouchTest : public testing::Test, public Object {
protected:
    Vec2 cameraPosition() const { return Camera::Main()->node().position().xy(); }

    // Declared before the scene, so it is made first and destroyed last.
    Driver m_Driver;
    // The camera sees 20 units of height in 1280 pixels, hence 64 to a unit. The limits run from
    // -20 to 20 both ways, and the image's middle is at 360, 640 + 500 = 1140.
    Ref<Node> m_Scene = Template(R"(<Node>
        <Camera orthographicSize="10" script="PanZoomInput PanZoomCamera" limits="-20 -20 40 40" sees="Default"/>
        <Camera name="UICamera" depth="1" sees="UI"/>
        <Canvas script="CanvasScaler Raycaster" layer="UI"><Image raycastTarget="true" size="200 200" pos="0 500"/></Canvas>
        <Collider name="Bubble" layer="Bubble" pos="0 0.2"/>
        <Collider name="Near" layer="Facility" pos="0 -0.2"/>
        <Collider name="Far" layer="Facility"/>
      </Node>)",
                                 "Scene", "test")
                            .Instantiate();
};

TEST_F(TouchTest, AClickWithinOneFrameIsStillAWholeTouch) {
    std::string log;
    Gestures::S().onTouchStart.Add({this, [&](const Gesture& touch) { log += touch.isOverUI ? "ui " : "start "; }});
    Gestures::S().onTouchUp.Add({this, [&] { log += "up "; }});
    m_Driver.Step();
    for (const Vec2 point : {Vec2{100, 100}, Vec2{360, 1140}}) {
        // Press and release arrive with no frame between them, so a check of the button's state
        // once a frame would miss the touch.
        Input::Post(Input::PointerMoved{point});
        Input::Post(Input::PointerButton{true});
        Input::Post(Input::PointerButton{false});
    }
    m_Driver.Wait(0.1);
    EXPECT_EQ(log, "start up ui up ");
}

TEST_F(TouchTest, APointFindsTheBubbleThenTheNearestActiveCollider) {
    // Near lies lower than Far and so is in front of it, though the point is Far's own middle.
    EXPECT_EQ(Collider::At({}, MaskOf(Layer::Facility))->node().name(), "Near");
    for (const char* name : {"Bubble", "Near", "Far"}) {
        Node& hit = Collider::AtScreenPoint({360, 640})->node();
        EXPECT_EQ(hit.name(), name);
        // Switching off what was hit uncovers the next. The bubble comes first by its layer, as by
        // height it would be last.
        hit.SetActive(false);
    }
    EXPECT_FALSE(Collider::At({}));
}

TEST_F(TouchTest, TheWorldFollowsADragUnlessItBeganOnTheUiOrInputIsOff) {
    m_Driver.Step();
    m_Driver.Drag({360, 1140}, {100, 100});
    // The drag began on the image, so it stays the image's even after leaving it.
    EXPECT_EQ(cameraPosition(), Vec2{});
    // The pointer moves 128 right and 64 up, 2 units and 1, and the camera goes the other way to
    // keep the world under the finger.
    m_Driver.Drag({100, 100}, {228, 164});
    m_Driver.Wait(1);
    EXPECT_LT(Distance(cameraPosition(), Vec2{-2, -1}), 0.01f);

    m_Scene->GetComponentInChildren<PanZoomInput>()->SetEnabled(false);
    m_Driver.Drag({100, 100}, {600, 600});
    EXPECT_LT(Distance(cameraPosition(), Vec2{-2, -1}), 0.01f);
}

TEST_F(TouchTest, AFlickGlidesToTheLimitsWhichDoNotBindCode) {
    Input::Post(Input::PointerMoved{{700, 100}});
    Input::Post(Input::PointerButton{true});
    // The pointer is still moving by 100 pixels a frame when it is let go, which is what sets off
    // the glide.
    for (float x = 700; x > 0; x -= 100) {
        Input::Post(Input::PointerMoved{{x, 100}});
        m_Driver.Step();
    }
    Input::Post(Input::PointerButton{false});
    m_Driver.Wait(3);
    EXPECT_NEAR(Camera::Main()->worldRect().max().x, 20, 0.001f);

    // Far outside the limits: these bind the player's gestures, and a place set by code must stay.
    Camera::Main()->node().SetPosition({41, 0});
    m_Driver.Wait(1);
    EXPECT_EQ(cameraPosition().x, 41);
}

TEST_F(TouchTest, LookingAtAPointCentresItAsNearAsTheLimitsAllow) {
    PanZoomCamera& view = *m_Scene->GetComponentInChildren<PanZoomCamera>();
    view.LookAt({3, -2});
    EXPECT_EQ(cameraPosition(), (Vec2{3, -2}));
    // The view is 11.25 by 20 units, so its middle can go no farther than 14.375 and -10 here.
    view.LookAt({19, -19});
    EXPECT_NEAR(Camera::Main()->worldRect().max().x, 20, 0.001f);
    EXPECT_NEAR(Camera::Main()->worldRect().min().y, -20, 0.001f);
}

TEST_F(TouchTest, TheWheelZoomsAboutThePointerWithinItsRange) {
    const Vec2 before = Camera::Main()->ScreenToWorldPoint({100, 200});
    // More turns than the range takes, so the size stops at 5, half of where it began, and the
    // point under the pointer must hold there too.
    m_Driver.TurnWheel({100, 200}, 30);
    m_Driver.Wait(2);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 5, 0.001f);
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorldPoint({100, 200}), before), 0.001f);
}

} // namespace
