// Meshes by name, and several merged into one.
#pragma once

#include "engine/assets/asset.h"
#include "engine/render/mesh_renderer.h"

namespace Brask {

class ResLoader;

/// A data asset that lists meshes. The first of a name stands.
class MeshHolder {
public:
    bool isEmpty() const { return m_MeshList.empty(); }
    void AddMesh(Mesh mesh);
    void ClearAllMesh() { m_MeshList.clear(); }
    MeshPtr Find(const std::string& name) const;

private:
    std::vector<Mesh> m_MeshList;

    FIELDS(m_MeshList)
};

/// Shows a mesh of a list that it loads by name, on the renderer of its node.
class MeshUpdater : public Component {
    COMPONENT(MeshUpdater, Component)

public:
    void SetMesh(MeshPtr mesh);
    void SetMesh(const std::string& holderName, std::string meshName);
    void SetMaterial(const std::string& materialName);

private:
    void WhenDestroyed() override;
    void OnHolderLoaded(const Asset& asset);

    bool m_AsyncLoad = false;
    /// The list before stays loaded until the new one has arrived.
    std::shared_ptr<ResLoader> m_Loader, m_PreLoader;
    std::shared_ptr<MeshHolder> m_MeshHolder;
    std::string m_MeshName, m_MeshHolderName;

    FIELDS(m_AsyncLoad)
};

/// When it starts, takes the meshes below it into its own, a part for each, and hides their nodes.
class CombineMesh : public Component {
    COMPONENT(CombineMesh, Component)

private:
    void WhenStarted() override;
};

} // namespace Brask
