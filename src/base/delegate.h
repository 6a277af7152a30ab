#pragma once

#include "base/object.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <class Signature>
class Delegate;

/// The one callback type.
///
///     {this, &Panel::Build}     a method: equal to any other made from the same pair, skipped once the owner is gone
///     {this, [=] { ... }}       a closure that is skipped once the owner is gone
///     [=] { ... }               a closure that always runs; equal only to its own copies
///     &Function                 equal to any other made from the same function
///
/// The callee may take all of the arguments or none. Calling an empty or orphaned delegate does nothing and answers
/// `R()`. A delegate may be reassigned or destroyed from inside its own call. Copying allocates nothing.
template <class R, class... A>
class Delegate<R(A...)> {
    template <class F>
    static constexpr bool kFits = std::is_invocable_r_v<R, F&, A...> || std::is_invocable_r_v<R, F&>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> && !std::is_member_pointer_v<F> && kFits<F>)
    Delegate(F callee) : m_Body(Wrap(std::move(callee), nullptr)) {}

    template <class F>
        requires(!std::is_member_pointer_v<F> && kFits<F>)
    Delegate(const Object* owner, F callee) : m_Body(Wrap(std::move(callee), owner->lifeline())) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Owner* owner, Method method) {
        static_assert(std::derived_from<Owner, Object>, "the owner of a delegate must be an Object");
        auto body = Wrap(
            [owner, method]([[maybe_unused]] A... args) -> R {
                if constexpr (std::is_invocable_v<Method, Owner*, A...>) {
                    return static_cast<R>((owner->*method)(std::forward<A>(args)...));
                } else {
                    return static_cast<R>((owner->*method)());
                }
            },
            owner->lifeline());
        body->Identify(method);
        m_Body = std::move(body);
    }

    R operator()(A... args) const {
        if (!*this) return R();
        const auto body = m_Body;
        return body->Call(std::forward<A>(args)...);
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return m_Body && (!m_Body->owner || *m_Body->owner); }

    bool operator==(const Delegate& other) const {
        if (m_Body == other.m_Body) return true;
        return m_Body && other.m_Body && m_Body->function != Function{} && m_Body->function == other.m_Body->function &&
               m_Body->owner == other.m_Body->owner;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    /// The bytes of a function or method pointer; all zero for a closure.
    using Function = std::array<char, 2 * sizeof(void*)>;

    struct Body {
        virtual ~Body() = default;
        virtual R Call(A... args) = 0;

        template <class Pointer>
        void Identify(Pointer pointer) {
            static_assert(sizeof(Pointer) <= sizeof(Function));
            std::memcpy(function.data(), &pointer, sizeof(Pointer));
        }

        Lifeline owner;
        Function function{};
    };

    template <class F>
    struct BodyOf final : Body {
        explicit BodyOf(F f) : callee(std::move(f)) {}
        R Call([[maybe_unused]] A... args) override {
            if constexpr (std::is_invocable_v<F&, A...>) {
                return static_cast<R>(callee(std::forward<A>(args)...));
            } else {
                return static_cast<R>(callee());
            }
        }
        F callee;
    };

    template <class F>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): owner is moved below, a move the check misses in a template.
    static std::shared_ptr<Body> Wrap(F callee, Lifeline owner) {
        // Counted through the base, so that every closure type shares one kind of control block.
        std::shared_ptr<Body> body(static_cast<Body*>(new BodyOf<F>(callee)));
        body->owner = std::move(owner);
        if constexpr (std::is_pointer_v<F>) body->Identify(callee);
        return body;
    }

    std::shared_ptr<Body> m_Body;
};

using Action = Delegate<void()>;

/// An ordered list of listeners. A call reaches those that were listed when it began, and survives the signal's own
/// destruction by one of them.
template <class... A>
class Signal {
public:
    using Listener = Delegate<void(A...)>;

    void Add(Listener listener) {
        std::erase(m_Listeners, nullptr);
        if (listener) m_Listeners.push_back(std::move(listener));
    }
    /// Removes the first listener equal to `listener`.
    void Remove(const Listener& listener) {
        if (auto found = std::ranges::find(m_Listeners, listener); found != m_Listeners.end()) m_Listeners.erase(found);
    }
    void Clear() { m_Listeners.clear(); }

    bool Contains(const Listener& listener) const {
        return std::ranges::find(m_Listeners, listener) != m_Listeners.end();
    }
    bool IsEmpty() const {
        return std::ranges::none_of(m_Listeners, [](const Listener& listener) { return bool(listener); });
    }

    void operator()(A... args) const {
        for (const Listener& listener : listeners()) listener(args...);
    }
    std::vector<Listener> listeners() const { return m_Listeners; }

private:
    std::vector<Listener> m_Listeners;
};
