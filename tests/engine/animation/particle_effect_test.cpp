#include "engine/animation/particles/particle_effect.h"
#include "engine/assets/sprites.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/scene_test.h"

namespace {

class SubtreeRenderer : public Renderer {
    void Draw(DrawList&, const Camera&) override {}
    bool DrawsSubtree() const override { return true; }
};

class ParticleEffectTest : public SceneTest {
protected:
    ParticleEffectTest() {
        m_Effect->sprite = Sprites::Find("fx_star");
        m_Effect->times = {0.25f};
        m_Effect->count = 3;
        m_Effect->life = 0.5f;
    }

    size_t ParticlesDrawn() {
        DrawList list;
        list.Reset({100, 100});
        list.transform = Affine::From({50, 50}, 0, {1, 1});
        m_Effect->Draw(list, Camera());
        return list.vertices().size() / 4;
    }

    Ref<ParticleEffect> m_Effect = Node::Create("Effect")->AddComponent<ParticleEffect>();
};

TEST_F(ParticleEffectTest, PlaysOnceEachTimeItIsShown) {
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(ParticlesDrawn(), 0u);
        RunSeconds(0.5);
        EXPECT_EQ(ParticlesDrawn(), 3u);
        RunSeconds(0.5);
        EXPECT_EQ(ParticlesDrawn(), 0u);
        m_Effect->SetActive(false);
        m_Effect->SetActive(true);
    }
}

TEST_F(ParticleEffectTest, OnACanvasItGoesOnForEverWhileTimeIsStopped) {
    m_Effect->period = 0.25f;
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(ParticlesDrawn(), 0u);

    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<SubtreeRenderer>();
    m_Effect->node().SetParent(canvas.get());
    RunSeconds(20.1);
    EXPECT_EQ(ParticlesDrawn(), 6u);
}

} // namespace
