/*
 * Follows the pointer from press to release and sends downs, ups, clicks, drags and wheel turns to
 * handlers on nodes. Update starts, continues and ends the one press kept in `press`, which
 * remembers who was pressed, who may be clicked and who is dragged. Receivers are sought from the
 * topmost node hit upwards and must accept input at that moment. Later steps of a press go to the
 * remembered nodes without asking again, so a node that was pressed also gets its release.
 */
#include "engine/ui/ui_events.h"

#include "base/console.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace {

/// The press in progress.
struct Press {
    PointerEvent event;
    Ref<Node> pressed, clicked, dragged;
    bool held = false, strayed = false;
} press;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node) {
    // A list of its own, so that handlers may add or remove components while Send goes through it.
    // A null or inactive node gives an empty list, which makes sending to it do nothing.
    std::vector<Ref<Handler>> handlers;
    if (!node || !node->activeInHierarchy()) return handlers;
    for (const auto& component : node->components()) {
        if (auto* handler = component->enabled() ? dynamic_cast<Handler*>(&*component) : nullptr) {
            handlers.emplace_back(handler);
        }
    }
    return handlers;
}

/// The nearest node at or above `hit` with a handler of one of the kinds, if it takes input now.
template <class... Handlers>
Node* Receiver(Node* hit) {
    while (hit && (HandlersOn<Handlers>(hit).empty() && ...)) hit = hit->parent();
    // The nearest handler settles the matter: if it takes no input, the event is dropped and not
    // passed to a parent.
    return hit && UiEvents::AcceptsInput(*hit) ? hit : nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Node* node, void (Handler::*method)(Parameter), const Argument& argument) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
        // An earlier handler may have destroyed this one.
        if (handler) Guarded([&] { (handler.get()->*method)(argument); });
    }
}

Node* DragReceiver(const PointerEvent& event) {
    const auto wants = [&](const Ref<IDragHandler>& handler) { return handler->WantsDrag(event); };
    Node* node = Receiver<IDragHandler>(event.hit);
    // One unwilling handler is enough to pass the drag on to the next receiver above.
    while (node && !std::ranges::all_of(HandlersOn<IDragHandler>(node), wants)) {
        node = Receiver<IDragHandler>(node->parent());
    }
    return node;
}

void BeginPress(Vec2 position) {
    Node* hit = UiEvents::HitTest(position);
    // The pressed and the clicked node are sought separately and can differ, as when a child takes
    // the press and its parent the click. A node with just an up handler counts as pressed too.
    press = {{position, position, {}, hit},
             Receiver<IPointerDownHandler, IPointerUpHandler>(hit),
             Receiver<IPointerClickHandler>(hit),
             nullptr,
             true};
    Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

void Release() {
    // Cleared before the call, so a press that became a drag does not get a second up from
    // EndPress.
    Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, press.event);
}

void ContinuePress(Vec2 position) {
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (!press.strayed && Distance(position, press.event.pressPosition) > Gestures::dragThreshold()) {
        // Drag receivers are asked once a press, when the pointer first passes the threshold. If
        // none wants the drag, the click stays possible.
        press.strayed = true;
        press.dragged = DragReceiver(press.event);
        if (press.dragged) {
            press.clicked = nullptr;
            // The pressed node gets its up before the drag begins, and loses its click.
            Release();
            Send(press.dragged, &IDragHandler::OnBeginDrag, press.event);
        }
    }
    if (press.event.delta != Vec2{}) Send(press.dragged, &IDragHandler::OnDrag, press.event);
}

void EndPress() {
    press.held = false;
    // Settled before the up and the end of the drag are sent, as their handlers may move or hide
    // what lies under the pointer. A click needs the release to lead to the same receiver as the
    // press.
    const bool clicks =
        press.clicked && Receiver<IPointerClickHandler>(UiEvents::HitTest(press.event.position)) == press.clicked.get();
    Release();
    Send(press.dragged, &IDragHandler::OnEndDrag, press.event);
    if (clicks) Send(press.clicked, &IPointerClickHandler::OnPointerClick, press.event);
}

} // namespace

void UiEvents::Update() {
    const Vec2 position = Input::pointerPosition();
    if (Input::pointerDown()) {
        BeginPress(position);
    } else if (press.held) {
        ContinuePress(position);
    }
    // Not part of the branch above: a press and release within one frame still gives a down, an up
    // and a click.
    if (press.held && !Input::pointerHeld()) EndPress();
    if (Input::wheel() != 0) Send(Receiver<IWheelHandler>(HitTest(position)), &IWheelHandler::OnWheel, Input::wheel());
}

Node* UiEvents::HitTest(Vec2 screenPoint) {
    for (const Raycaster* raycaster : Raycaster::All()) {
        // The first hit wins, so the order of Raycaster::All decides which canvas is on top.
        if (Node* hit = raycaster->Raycast(screenPoint)) return hit;
    }
    return nullptr;
}

bool UiEvents::IsPointerOverUi() {
    return HitTest(Input::pointerPosition());
}

bool UiEvents::AcceptsInput(const Node& node) {
    const auto allows = [](const Ref<Widget>& widget) { return widget->AllowsInput(); };
    // One refusal by an enabled widget here or on an ancestor is enough. Disabled widgets have no
    // say.
    return std::ranges::all_of(HandlersOn<Widget>(&node), allows) && (!node.parent() || AcceptsInput(*node.parent()));
}

void UiEvents::SendPointerDown(Node& target, const PointerEvent& event) {
    // May land on an ancestor of the target, and is dropped when that takes no input. The press in
    // progress is not touched.
    Send(Receiver<IPointerDownHandler>(&target), &IPointerDownHandler::OnPointerDown, event);
}

void UiEvents::SendPointerUp(Node& target, const PointerEvent& event) {
    Send(Receiver<IPointerUpHandler>(&target), &IPointerUpHandler::OnPointerUp, event);
}

void UiEvents::SendClick(Node& target, const PointerEvent& event) {
    Send(Receiver<IPointerClickHandler>(&target), &IPointerClickHandler::OnPointerClick, event);
}
