/*
 * Runs a frame as a fixed sequence of clocks, posted actions, component hooks, routines,
 * destruction and layout, and starts newly enabled components before each hook pass. The steps
 * share one `State`: enabling and disabling edit `running`, while destroyed objects wait in
 * `graveyard` until `FinishDestruction` frees them. Only `posted` has a mutex; the rest belongs to
 * the main thread.
 */
#include "engine/scene/scene.h"

#include "base/console.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {

struct State {
    /// In the order of enabling. A disabled component leaves a gap until the frame is over.
    std::vector<Component*> running;
    bool runningHasGaps = false;
    std::vector<Ref<Component>> newcomers;
    std::vector<Action> atFrameEnd;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::array<Signal<>, 3> phases;

    std::mutex postedMutex;
    std::vector<Action> posted;
};

/// Never destroyed: no hook may run once the program's statics are going.
State& state() {
    static State& instance = *new State;
    return instance;
}

void RunEach(const std::vector<Action>& actions) {
    for (const Action& action : actions) Guarded(action);
}

// Empties the list under the lock but leaves running it to the caller, so an action may itself
// post without locking the mutex twice. What it posts waits for the next frame.
std::vector<Action> TakePosted() {
    const std::scoped_lock lock(state().postedMutex);
    return std::exchange(state().posted, {});
}

// Compares from the last name upwards. For "Panels/LobbyPanel" the node must be called
// "LobbyPanel" and its parent "Panels"; whatever lies above is free. A leading slash, as in
// "/UIRoot", ties the first name to the top of the scene.
bool PathEndsIn(const Node* node, std::string_view path) {
    if (!node) return false;
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return node->name() == path;
    if (node->name() != path.substr(slash + 1)) return false;
    return slash == 0 ? !node->parent() : PathEndsIn(node->parent(), path.substr(0, slash));
}

} // namespace

Node& Scene::NewRoot(std::string name, bool active) {
    Node& root = *new Node(std::move(name));
    root.m_ActiveInHierarchy = active;
    return root;
}

Node& Scene::Root() {
    static Node& root = NewRoot("(scene)", true);
    return root;
}

Node& Scene::Shelf() {
    static Node& shelf = NewRoot("(shelf)", false);
    return shelf;
}

Ref<Node> Scene::Find(std::string_view path) {
    const std::vector<Node*> nodes = Root().Subtree(false);
    const auto found = std::ranges::find_if(nodes, [path](const Node* node) { return PathEndsIn(node, path); });
    return found == nodes.end() ? nullptr : *found;
}

void Scene::Step(double elapsed) {
    if (WallClock::IsVirtual()) WallClock::Advance(TimeSpan::FromSeconds(elapsed));
    Time::BeginFrame(elapsed);

    // What was made between frames starts before anything can be delivered to it.
    StartNewcomers();
    RunEach(TakePosted());
    RunEach(At(FramePhase::Begin).listeners());
    RunHook(&Component::EachFrame);
    RoutineHandle::ResumeAllDue(false);
    RunEach(At(FramePhase::Animate).listeners());
    RunHook(&Component::AfterFrame);
    // Catches what was enabled during the `AfterFrame` pass, so that it starts before this frame's
    // layout.
    StartNewcomers();
    RoutineHandle::ResumeAllDue(true);
    FinishDestruction();
    RunEach(At(FramePhase::Layout).listeners());
}

Signal<>& Scene::At(FramePhase phase) {
    return state().phases[static_cast<int>(phase)];
}

void Scene::Post(Action action) {
    const std::scoped_lock lock(state().postedMutex);
    state().posted.push_back(std::move(action));
}

void Scene::AtFrameEnd(Action action) {
    state().atFrameEnd.push_back(std::move(action));
}

void Scene::SendPause(bool paused) {
    // The list is a snapshot of handles: a hook may destroy a component further on, whose handle
    // then reads null and is skipped.
    for (const Ref<Component>& component : CreatedComponents()) {
        if (component) Guarded([&] { component->WhenPaused(paused); });
    }
}

void Scene::SendFocus(bool focused) {
    for (const Ref<Component>& component : CreatedComponents()) {
        if (component) Guarded([&] { component->WhenFocused(focused); });
    }
}

void Scene::SendQuit() {
    for (auto components = CreatedComponents(); !components.empty(); components.pop_back()) {
        if (components.back()) Guarded([&] { components.back()->WhenQuitting(); });
    }
}

void Scene::Clear() {
    while (Root().childCount() > 0) Root().children().back()->DestroyImmediate();
    RoutineHandle::ResumeAllDue(true);
    FinishDestruction();
    // Comes after the destruction, so that whatever its actions and destructors posted is dropped
    // too.
    TakePosted();
    state().newcomers.clear();
    Time::Reset();
}

void Scene::AddRunning(Component& component) {
    component.m_RunningIndex = static_cast<int>(state().running.size());
    state().running.push_back(&component);
    if (!component.m_IsStarted) state().newcomers.emplace_back(&component);
}

void Scene::RemoveRunning(Component& component) {
    // The slot is emptied, not erased, because a hook pass may be walking the list and the other
    // components' indices must keep fitting.
    state().running[component.m_RunningIndex] = nullptr;
    state().runningHasGaps = true;
}

void Scene::Bury(std::unique_ptr<Object> dead) {
    state().graveyard.push_back(std::move(dead));
}

void Scene::StartNewcomers() {
    while (!state().newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(state().newcomers, {})) {
            // The order of these tests matters: a component disabled before its start keeps
            // `m_IsStarted` false, so enabling it again queues it anew. One queued twice is
            // started once.
            if (!component || !component->m_IsRunning || std::exchange(component->m_IsStarted, true)) continue;
            Guarded([&] { component->WhenStarted(); });
        }
    }
}

void Scene::RunHook(void (Component::*hook)()) {
    StartNewcomers();
    // Whoever is enabled during the pass waits for the next one.
    const std::vector<Component*>& running = state().running;
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (Component* component = running[i]) Guarded([&] { (component->*hook)(); });
    }
}

void Scene::FinishDestruction() {
    State& scene = state();
    // Loops because an action or a destructor may queue or bury more. Each list is swapped out
    // before it is used, so additions go into a fresh one.
    while (!scene.atFrameEnd.empty() || !scene.graveyard.empty()) {
        while (!scene.atFrameEnd.empty()) RunEach(std::exchange(scene.atFrameEnd, {}));
        std::exchange(scene.graveyard, {}).clear();
    }
    if (!std::exchange(scene.runningHasGaps, false)) return;
    std::erase(scene.running, nullptr);
    // With A, a gap and C in the list, C moves from slot 2 to slot 1, and its index must follow.
    for (int i = 0; i < std::ssize(scene.running); ++i) scene.running[i]->m_RunningIndex = i;
}

std::vector<Ref<Component>> Scene::CreatedComponents() {
    std::vector<Node*> nodes = Root().Subtree(false);
    std::ranges::sort(nodes, {}, &Node::instanceId);
    std::vector<Ref<Component>> components;
    for (const Node* node : nodes) {
        for (const auto& component : node->components()) {
            if (component->m_IsCreated) components.emplace_back(component.get());
        }
    }
    return components;
}
