#pragma once

#include "engine/scene/node.h"
#include "game/model/game_namespace.h"

namespace Brask {
class ResLoader;
}

namespace Moxhaven::Game {

/// Loads a template by name, whatever it is kept in.
class IAssetLoadAdapter {
public:
    using Callback = Delegate<void(Node*)>;

    virtual ~IAssetLoadAdapter() = default;
    /// Answers with a copy at the top of the scene.
    virtual void InstantiateAsync(const std::string& name, Callback callback) = 0;
    /// Answers with the prototype.
    virtual void LoadAssetAsync(const std::string& name, Callback callback) = 0;
    virtual void Release() = 0;
};

/// The adapter over `ResLoader`. It never answers for what is missing or is no template.
class AssetBundleLoader : public Object, public IAssetLoadAdapter {
public:
    explicit AssetBundleLoader(const std::string& name);

    void InstantiateAsync(const std::string& name, Callback callback) override;
    void LoadAssetAsync(const std::string& name, Callback callback) override;
    void Release() override;

private:
    std::shared_ptr<ResLoader> m_ResLoader;
};

} // namespace Moxhaven::Game
