/*
 * Fetches assets by name and passes on the answer to the latest request alone. Load and Release
 * both raise the request number, which makes an answer still on its way outdated. The loader of
 * game objects builds an instance on top of this and owns it until Release.
 */
#include "game/model/addressable_loaders.h"

#include "engine/templates/template.h"
#include "framework/runtime/core/log.h"

namespace Moxhaven::Game {

void AddressableLoader::Release() {
    ++m_Request;
    m_LoadCallback = nullptr;
    m_LoadHandler = {};
}

void AddressableLoader::Load(AssetKind kind, const std::string& name, OnLoaded callback) {
    m_LoadCallback = std::move(callback);
    const auto deliver = [this, request = ++m_Request](const Asset& asset) {
        // With loads 1 and 2 under way, the answer to 1 finds m_Request at 2 and is dropped.
        if (request != m_Request) return;
        m_LoadHandler = asset;
        m_LoadCallback(asset);
    };
    Assets::FindAsync(kind, name, {this, deliver});
}

void AddressableLoader::LoadNamed(AssetKind kind, const std::string& name, OnLoaded callback) {
    Log::i("Is loading asset: " + name);
    // Returns before Load, so the callback is not called and an earlier request stays in force.
    if (name.empty()) return Log::e("Load asset name should not be empty");
    Load(kind, name, std::move(callback));
}

void AddressableGameObjectLoader::InstantiateAsync(const std::string& name, Delegate<void(Node*)> callback) {
    Load(AssetKind::Template, name, [this, name, callback = std::move(callback)](const Asset& asset) {
        try {
            if (const auto blueprint = asset.As<Template>()) m_Instance = blueprint->Instantiate();
        } catch (const std::exception& error) {
            // After a failed instantiation the callback is not called at all, unlike for a missing
            // template.
            return Log::e("InstantiateAsync error: " + name + " " + error.what());
        }
        callback(m_Instance);
    });
}

void AddressableGameObjectLoader::Release() {
    // Cancels a pending load first, so no instance can arrive after this one is destroyed.
    AddressableLoader::Release();
    if (const Ref<Node> instance = std::exchange(m_Instance, nullptr)) instance->Destroy();
}

} // namespace Moxhaven::Game
