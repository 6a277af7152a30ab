/*
 * Makes the UI component types known to the component registry and ties the canvases to input:
 * gestures ask `UiEvents` whether a point hits the UI, and `UiEvents::Update` is called as a frame
 * begins.
 */
#include "engine/ui/components.h"

#include "engine/assets/sprites.h"
#include "engine/input/gestures.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/spotlight.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets.h"

void RegisterUiComponents() {
    ComponentRegistry::Add<UiRect, Row, Column, Grid, Stack, Canvas, CanvasScaler, Raycaster, CanvasGroup, Mask, Image,
                           RawImage, Text, Spotlight, Button, PointerTrigger, Toggle, ToggleGroup, Slider, InputField,
                           ScrollView, UiAnimation>();

    Gestures::S().uiHitTest = [](Vec2 screenPoint) { return UiEvents::HitTest(screenPoint) != nullptr; };
    Signal<>& frameBegin = Scene::At(FramePhase::Begin);
    // Without the check a second registration would add the update again and run it twice a frame.
    if (!frameBegin.Contains(&UiEvents::Update)) frameBegin.Add(&UiEvents::Update);
}
