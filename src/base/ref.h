#pragma once

#include "base/object.h"

#include <concepts>
#include <stdexcept>
#include <typeinfo>

/// Thrown where a missing object is used.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const char* where = __builtin_FUNCTION());

/// What `pointer` points at; throws `NullReference` rather than crash when it is null.
template <class Pointer>
decltype(auto) Require(const Pointer& pointer, const char* where = __builtin_FUNCTION()) {
    if (!pointer) ThrowNullReference(where);
    return *pointer;
}

/// A weak handle to an `Object`, or to an interface of one. It reads null once the target is destroyed, and `->` on
/// null throws. It converts to and from a plain pointer, and `T` may be only declared where the handle is a member.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Target(target), m_Lifeline(target ? LifelineOf(*target) : nullptr) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& owner) : Ref(owner.get()) {}

    T* get() const { return m_Lifeline && *m_Lifeline ? m_Target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = get()) return target;
        ThrowNullReference(__PRETTY_FUNCTION__);
    }

    /// The same object as a `U`; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

private:
    template <class U>
    static Lifeline LifelineOf(U& target) {
        if constexpr (std::derived_from<U, Object>) {
            return target.lifeline();
        } else {
            return dynamic_cast<const Object&>(target).lifeline();
        }
    }

    T* m_Target = nullptr;
    Lifeline m_Lifeline;
};

/// A field that a template may leave unbound without the content check objecting.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

template <class T>
concept IsRef = std::same_as<T, Ref<typename T::Target>> || std::same_as<T, OptionalRef<typename T::Target>>;
