// Flat triangle meshes in the world.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

struct Mesh {
    /// Adds `other`, mapped by `transform`, as a part of its own.
    void AppendPart(const Mesh& other, const Affine& transform);

    std::string name;
    std::vector<Vec2> points;
    /// For each point, its place on the material's sprite, in the fractions of `Sprite::Uv`.
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    /// Where in `triangles` each part after the first begins. Each part has a material of its own.
    std::vector<int> partStarts;

    FIELDS(name, points, uvs, triangles, partStarts)
};

using MeshPtr = std::shared_ptr<const Mesh>;

class MeshRenderer : public Renderer {
    COMPONENT(MeshRenderer, Renderer)

public:
    void Draw(DrawList& list, const Camera& camera) override;

    MeshPtr mesh;
    /// A part without one is plain white.
    std::vector<SpritePtr> materials;

    FIELDS(mesh, materials)
};
