/*
 * Shows the pooled effects and plays the sound of an attack, with one strategy object for each
 * table row. KongfuAnimStrategies::For makes a strategy on first use and keeps it.
 * ParpareEffectPool must run before the effects are played, because ShowEffect draws on existing
 * pools and silently skips a name without one. The subclass's CastIndex picks the cast effect,
 * while a hit effect is picked by the parent's facing when its delay runs out.
 */
#include "game/tasks/battle/kongfu_anim_strategy.h"

#include "base/random.h"
#include "base/text.h"
#include "engine/templates/template.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "framework/runtime/scene/node_extensions.h"
#include "framework/runtime/timing/timer.h"
#include "game/shell/assets/particle_auto_recycle.h"
#include "game/shell/audio/audio_manager.h"
#include "game/tables/kungfu_tables.h"

namespace Moxhaven::Game {

namespace {

constexpr int kCachedCasts = 10, kCachedHits = 15, kCachedFootEffects = 5, kMadeInAdvance = 3;
constexpr float kHitDepth = 10;

/// The effect goes back to its pool by itself.
void ShowEffect(const std::string& name, Node& parent, Vec3 localPosition = {}) {
    SceneNodePoolGroup& pools = SceneNodePoolMgr::S().group();
    const Ref<Node> effect = pools.HasPool(name) ? pools.Allocate(name) : nullptr;
    if (!effect) return;
    effect->SetParent(&parent, Keep::Local);
    CustomExtensions::ResetTrans(*effect);
    effect->SetLocalPosition(localPosition);
    effect->GetOrAddComponent<ParticleAutoRecycle>()->StartCD();
    effect->GetOrAddComponent<CustomShaderFinder>();
}

} // namespace

KongfuAnimStrategy::KongfuAnimStrategy(const KongfuAnimConfig& config)
    : m_Loader(ResLoader::Allocate()), animConfig(config) {}

void KongfuAnimStrategy::ParpareEffectPool() const {
    for (const std::string& effect : animConfig.castSEList) AddPool(effect, kCachedCasts);
    for (const std::string& effect : animConfig.hitSEList) AddPool(effect, kCachedHits);
    if (!animConfig.footSE.empty()) AddPool(animConfig.footSE, kCachedFootEffects);
}

void KongfuAnimStrategy::AddPool(const std::string& effect, int maxCached) const {
    SceneNodePoolGroup& pools = SceneNodePoolMgr::S().group();
    // Pools are found by effect name alone, so a name used in two lists keeps the limit it got
    // first: one that is both cast and foot effect stays at 10, not 5.
    if (pools.HasPool(effect)) return;
    if (const auto source = m_Loader->LoadSync(effect).As<Template>())
        pools.AddPool(effect, &source->prototype(), maxCached, kMadeInAdvance);
}

void KongfuAnimStrategy::ReleaseEffectPool() const {
    // The prototypes belong to their templates.
    for (const std::string& effect : animConfig.castSEList) SceneNodePoolMgr::S().RemovePool(effect, false);
    m_Loader->ReleaseAllRes();
}

void KongfuAnimStrategy::PlayAttackEffect(Node& body) const {
    if (!animConfig.castSEList.empty()) ShowEffect(animConfig.castSEList.at(CastIndex(body)), body);
}

void KongfuAnimStrategy::PlayFootEffect(Node* footAnchor) const {
    if (footAnchor && !animConfig.footSE.empty()) ShowEffect(animConfig.footSE, *footAnchor);
}

void KongfuAnimStrategy::PlayAttackSound() const {
    AudioManager::S().PlayEnemyAttackSound(Random::Pick(Split(animConfig.soundName, '|')));
}

void KongfuAnimStrategy::PlayHurtEffect(Node& parent, Vec3 position) const {
    for (const float delay : animConfig.atkEffectDelayList) AddHurtEffect(parent, position, delay);
}

void KongfuAnimStrategy::AddHurtEffect(Node& parent, Vec3 position, float delay) const {
    if (animConfig.hitSEList.size() < 2) return;
    // The list is copied into the closure because it runs later. The scale is read only then, so a
    // parent that turns during the delay gets the flash for its new facing. A position of (3, 4,
    // 0) becomes (3, 4, 10).
    const auto flash = [effects = animConfig.hitSEList, parent = &parent, position] {
        ShowEffect(effects[parent->localScale().x > 0 ? 1 : 0], *parent, Vec3(position.xy(), kHitDepth));
    };
    Timer::S().Post2Scale({&parent, flash}, delay);
}

const KongfuAnimStrategy& KongfuAnimStrategies::For(const KongfuAnimConfig& config) {
    // A new row gets an empty slot, which is filled through this reference. The key is the row's
    // address and the strategy refers to the row, so rows must not move while this cache lives.
    std::unique_ptr<KongfuAnimStrategy>& strategy = m_Strategies[&config];
    if (strategy) return *strategy;
    // Exactly two entries mean a pair for the two facings; with none, one or three, the other
    // class shows the first at most.
    if (config.castSEList.size() == 2) {
        strategy = std::make_unique<KongfuAnimStrategy_Direction>(config);
    } else {
        strategy = std::make_unique<KongfuAnimStrategy_NoDirection>(config);
    }
    return *strategy;
}

} // namespace Moxhaven::Game
