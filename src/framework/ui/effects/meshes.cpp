/*
 * Finds meshes by name in loaded lists, and merges a subtree's meshes into one. MeshUpdater asks a
 * ResLoader for a list, copies it when it arrives and puts the wanted mesh on its renderer. Its
 * two loaders overlap during a change of list, and each goes back to the cache through Return.
 */
#include "framework/ui/effects/meshes.h"

#include "engine/assets/data_asset.h"
#include "framework/data/resources/res_loader.h"

namespace Brask {
namespace {

// Empties the pointer as it recycles, so a second call on the same loader does nothing.
void Return(ResLoaderPtr& loader) {
    if (loader) std::exchange(loader, nullptr)->Recycle2Cache();
}

} // namespace

void MeshHolder::AddMesh(Mesh mesh) {
    if (!Find(mesh.name)) m_MeshList.push_back(std::move(mesh));
}

MeshPtr MeshHolder::Find(const std::string& name) const {
    const auto found = std::ranges::find(m_MeshList, name, &Mesh::name);
    // The caller gets a copy, which lives on after the list is cleared or replaced.
    return found == m_MeshList.end() ? nullptr : std::make_shared<const Mesh>(*found);
}

void MeshUpdater::SetMesh(MeshPtr mesh) {
    if (const auto renderer = GetComponent<MeshRenderer>()) renderer->mesh = std::move(mesh);
}

void MeshUpdater::SetMesh(const std::string& holderName, std::string meshName) {
    m_MeshName = std::move(meshName);
    // With the same list, just the mesh changes. If that list is still loading, OnHolderLoaded
    // will pick up the new mesh name.
    if (std::exchange(m_MeshHolderName, holderName) == holderName) {
        if (m_MeshHolder) SetMesh(m_MeshHolder->Find(m_MeshName));
        return;
    }
    m_MeshHolder = nullptr;
    Return(m_PreLoader);
    // Both loaders are in place before loading starts, since the callback returns m_PreLoader.
    m_PreLoader = std::exchange(m_Loader, ResLoader::Allocate("MeshUpdater"));
    const auto loaded = [this](bool, IRes& res) {
        // A list that arrives after another was asked for no longer matches the name, and is
        // ignored.
        if (res.name() == m_MeshHolderName) OnHolderLoaded(res.asset());
    };
    m_Loader->Add2Load(holderName, {this, loaded});
    m_AsyncLoad ? m_Loader->LoadAsync() : m_Loader->LoadSync();
}

void MeshUpdater::OnHolderLoaded(const Asset& asset) {
    m_MeshHolder = CopyOf<MeshHolder>(asset);
    if (m_MeshHolder) SetMesh(m_MeshHolder->Find(m_MeshName));
    Return(m_PreLoader);
}

void MeshUpdater::SetMaterial(const std::string& materialName) {
    ResLoaderPtr loader = ResLoader::Allocate("Temp");
    GetComponent<MeshRenderer>()->materials = {loader->LoadSync(materialName).As<Sprite>()};
    Return(loader);
}

void MeshUpdater::WhenDestroyed() {
    Return(m_Loader);
    Return(m_PreLoader);
}

void CombineMesh::WhenStarted() {
    const auto combined = std::make_shared<Mesh>();
    std::vector<SpritePtr> materials;
    const Affine toLocal = node().localToWorld().Inverse();
    for (const Ref<MeshRenderer>& part : GetComponentsInChildren<MeshRenderer>()) {
        if (!part->mesh || part->mesh->points.empty()) continue;
        // Takes the part's points to the world and from there into this node's space.
        combined->AppendPart(*part->mesh, toLocal * part->node().localToWorld());
        // Pushed even when null, so that materials and parts keep the same index.
        materials.push_back(part->materials.empty() ? nullptr : part->materials.front());
        // This node stays active, since it shows the result.
        if (&part->node() != &node()) part->SetActive(false);
    }
    const auto renderer = node().GetOrAddComponent<MeshRenderer>();
    renderer->mesh = combined;
    renderer->materials = std::move(materials);
}

} // namespace Brask
