#pragma once

#include "engine/scene/scene.h"
#include "framework/runtime/core/singleton.h"

namespace Brask {

/// How components that exist once are found or made. Main thread only.
class MonoSingleton : public Component, public ISingleton {
public:
    /// Once this is set, no singleton component is made any more.
    static bool isApplicationQuit() { return m_IsApplicationQuit; }
    static void SetApplicationQuit(bool quit);

    /// Adopts an active `T` of the scene, or else makes one: at `T::AbsolutePath` when the class declares that
    /// constant, otherwise on a node of its own. It is stored in `instance` before it is initialised.
    template <class T>
    static Ref<T> CreateMonoSingleton(Ref<T>& instance) {
        if (isApplicationQuit()) return nullptr;
        Ref<T> component = Scene::FindComponent<T>();
        if constexpr (requires { T::AbsolutePath; }) {
            if (!component) component = CreateComponentAtPath<T>(T::AbsolutePath);
        }
        if (!component) component = CreateComponentAtPath<T>("");
        instance = component;
        static_cast<ISingleton&>(*component).OnSingletonInit();
        return component;
    }

    /// Adds a new `T` to the node at `path`, which is built when it is missing.
    template <class T>
    static Ref<T> CreateComponentAtPath(std::string_view path) {
        return HomeOf(typeid(T), path).template AddComponent<T>();
    }

private:
    static Node& HomeOf(const std::type_info& type, std::string_view path);

    static inline bool m_IsApplicationQuit = false;
};

/// The base of managers that are components: `class Foo : public TMonoSingleton<Foo>` is reached as `Foo::S()`.
template <class T>
class TMonoSingleton : public MonoSingleton {
public:
    /// The live component, made on first use and again after it was destroyed.
    /// Throws when it is gone and the application is quitting: shut-down code asks `SOrNull` or `Existing`.
    static T& S() { return Require(SOrNull()); }
    static T* SOrNull() { return m_Instance ? m_Instance.get() : CreateMonoSingleton(m_Instance).get(); }
    /// Never makes one.
    static T* Existing() { return m_Instance; }

private:
    static inline Ref<T> m_Instance;
};

} // namespace Brask
