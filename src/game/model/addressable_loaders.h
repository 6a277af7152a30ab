#pragma once

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

// Loaders that fetch one thing by name, and answer in the next frame. Keep one as a plain member: releasing it,
// destroying it or giving it another name before then drops the answer.

namespace Moxhaven::Game {

class AddressableLoader : public Object {
public:
    AddressableLoader() = default;
    AddressableLoader(const AddressableLoader&) = delete;
    AddressableLoader& operator=(const AddressableLoader&) = delete;

    /// Lets go of the asset, or of the load that is under way.
    void Release();

protected:
    using OnLoaded = Delegate<void(const Asset&)>;

    void Load(AssetKind kind, const std::string& name, OnLoaded callback);
    /// The same, but it is logged, and the empty name is refused.
    void LoadNamed(AssetKind kind, const std::string& name, OnLoaded callback);

private:
    OnLoaded m_LoadCallback;
    Asset m_LoadHandler;
    int m_Request = 0;
};

template <class T>
class AddressableAssetLoader : public AddressableLoader {
public:
    /// The callback gets null when there is no such asset.
    void LoadAssetAsync(const std::string& name, Delegate<void(std::shared_ptr<T>)> callback) {
        LoadNamed(Assets::KindOf<T>(), name, [callback](const Asset& asset) { callback(asset.As<T>()); });
    }
};

/// Makes one instance of a template, at the top of the scene.
class AddressableGameObjectLoader : private AddressableLoader {
public:
    /// The callback gets null when there is no such template.
    void InstantiateAsync(const std::string& name, Delegate<void(Node*)> callback);
    Ref<Node> GetResult() const { return m_Instance; }
    /// Destroys the instance.
    void Release();

private:
    Ref<Node> m_Instance;
};

/// Adds a scene to the one that is running.
class AssetAddressableSceneLoader {
public:
    void LoadSceneAsync(const std::string& name, Delegate<void(Node*)> callback) {
        m_Root.InstantiateAsync(name, std::move(callback));
    }
    void Release() { m_Root.Release(); }

private:
    AddressableGameObjectLoader m_Root;
};

} // namespace Moxhaven::Game
