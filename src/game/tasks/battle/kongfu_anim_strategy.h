// The pooled effects and the sound that go with an attack.
#pragma once

#include "engine/scene/node.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

#include <map>

namespace Brask {
class ResLoader;
}

namespace Moxhaven::Game {

struct KongfuAnimConfig;

/// Stages one row of the kungfu animation table. An effect that could not be loaded shows nothing.
class KongfuAnimStrategy {
public:
    explicit KongfuAnimStrategy(const KongfuAnimConfig& config);
    virtual ~KongfuAnimStrategy() = default;

    /// Pools that exist are left alone, so this is cheap to repeat.
    void ParpareEffectPool() const;
    /// Drops the pools of the cast effects.
    void ReleaseEffectPool() const;

    void PlayAttackEffect(Node& body) const;
    void PlayFootEffect(Node* footAnchor) const;
    void PlayAttackSound() const;
    /// One flash for each hit, each after its delay.
    void PlayHurtEffect(Node& parent, Vec3 position) const;

private:
    virtual size_t CastIndex(const Node& body) const = 0;
    void AddHurtEffect(Node& parent, Vec3 position, float delay) const;
    void AddPool(const std::string& effect, int maxCached) const;

    std::shared_ptr<ResLoader> m_Loader;
    const KongfuAnimConfig& animConfig;
};

/// Has a cast effect for facing left, and one for facing right.
class KongfuAnimStrategy_Direction : public KongfuAnimStrategy {
public:
    using KongfuAnimStrategy::KongfuAnimStrategy;

private:
    size_t CastIndex(const Node& body) const override { return body.localScale().x < 0 ? 1 : 0; }
};

/// Has one cast effect, which is mirrored with the body.
class KongfuAnimStrategy_NoDirection : public KongfuAnimStrategy {
public:
    using KongfuAnimStrategy::KongfuAnimStrategy;

private:
    size_t CastIndex(const Node&) const override { return 0; }
};

/// Keeps each row's strategy, and so its effects, from one battle to the next.
class KongfuAnimStrategies : public TSingleton<KongfuAnimStrategies> {
public:
    const KongfuAnimStrategy& For(const KongfuAnimConfig& config);

private:
    std::map<const KongfuAnimConfig*, std::unique_ptr<KongfuAnimStrategy>> m_Strategies;
};

} // namespace Moxhaven::Game
