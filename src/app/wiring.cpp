/*
 * Joins the separately built parts into one program and starts the first scene. Connect registers
 * the component classes and adds the gesture update to the start of the frame, guarded by a static
 * flag. Boot calls Connect itself, installs the device and instantiates the "Boot" template. That
 * template is looked up in the assets, so the content package must be mounted before Boot, though
 * not before Connect.
 */
#include "app/wiring.h"

#include "device/device.h"
#include "engine/animation/components.h"
#include "engine/assets/assets.h"
#include "engine/audio/components.h"
#include "engine/input/components.h"
#include "engine/input/gestures.h"
#include "engine/navigation/components.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "engine/ui/components.h"
#include "framework/data/device/components.h"
#include "framework/data/images/components.h"
#include "framework/data/language/components.h"
#include "framework/runtime/components.h"
#include "framework/ui/components.h"
#include "game/disciples/components.h"
#include "game/disciples/party/components.h"
#include "game/facilities/components.h"
#include "game/facilities/economy_components.h"
#include "game/model/components.h"
#include "game/shell/components.h"
#include "game/tasks/battle/components.h"
#include "game/tasks/challenge/components.h"
#include "game/tasks/components.h"
#include "guide/engine/components.h"
#include "guide/game/optional/components.h"
#include "guide/game/panels/components.h"
#include "services/ads/components.h"
#include "services/platform/components.h"

namespace {

// A new group of components needs its registration call here. The engine's groups come first, then
// the device, framework and game ones.
void RegisterComponents() {
    RegisterRenderComponents();
    RegisterInputComponents();
    RegisterNavigationComponents();
    RegisterUiComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    Device::RegisterComponents();
    Brask::RegisterRuntimeComponents();
    Brask::RegisterDeviceComponents();
    Brask::RegisterImageComponents();
    Brask::RegisterLanguageComponents();
    Moxhaven::Game::RegisterModelComponents();
    Moxhaven::Game::RegisterEconomyComponents();
    Moxhaven::Game::RegisterBattleComponents();
    Moxhaven::Game::RegisterChallengeComponents();
    Moxhaven::Game::RegisterFacilityComponents();
    Brask::RegisterFrameworkUiComponents();
    Brask::RegisterAdComponents();
    Brask::RegisterPlatformComponents();
    Moxhaven::Game::RegisterOptionalGuideComponents();
    Moxhaven::Game::RegisterPartyComponents();
    Moxhaven::Game::RegisterTaskComponents();
    Brask::RegisterGuideEngineComponents();
    Moxhaven::Game::RegisterTutorialComponents();
    Moxhaven::Game::RegisterShellComponents();
    Moxhaven::Game::RegisterDiscipleComponents();
}

} // namespace

void Wiring::Connect() {
    static bool connected = false;
    // The exchange sets the flag before any work is done, so a call made during registration
    // returns at once instead of registering twice. The flag is a plain bool, so calls belong on
    // one thread.
    if (std::exchange(connected, true)) return;
    // Has to stay ahead of the Add below, since the place of gestures in the Begin phase depends
    // on what registration has already added there.
    RegisterComponents();
    Scene::At(FramePhase::Begin).Add([] { Gestures::S().Update(); }); // After the UI, which has joined by now.
}

void Wiring::Boot() {
    // Does nothing when the caller has already connected, as main has, and lets other callers
    // start with Boot alone.
    Connect();
    Device::Install();
    const auto boot = Assets::Find<Template>("Boot");
    // Without this check the next line would dereference a null result. In the game the exception
    // reaches main, which prints it and returns 1.
    if (!boot) throw std::runtime_error("the content package has no template \"Boot\"");
    boot->Instantiate();
}
