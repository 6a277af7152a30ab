#pragma once

// The parts that an actor drives: plain objects, which it also updates, and components of its node, which the scene
// does.

#include "engine/scene/node.h"

namespace Brask {

class AbstractActor;

namespace ComOrderDefine {
inline constexpr int FIRST = 0, DEFAULT = 100, LAST = 9999;
}

class ICom {
public:
    virtual ~ICom() = default;

    /// Null before it is awoken and after it is destroyed.
    virtual AbstractActor* actor() const = 0;
    /// The highest order is updated first.
    virtual int comOrder() const { return ComOrderDefine::DEFAULT; }

    virtual void AwakeCom(AbstractActor& actor) = 0;
    virtual void OnComStart() {}
    virtual void OnComEnable() {}
    virtual void OnComUpdate(float /*dt*/) {}
    virtual void OnComLateUpdate(float /*dt*/) {}
    virtual void OnComDisable() {}
    virtual void DestroyCom() = 0;
};

/// What both kinds have in common: the owner, and the hooks around binding to it.
class BoundCom : public ICom {
public:
    AbstractActor* actor() const override { return m_Actor; }
    void AwakeCom(AbstractActor& actor) override;
    void DestroyCom() override;

protected:
    virtual void OnActorBind(AbstractActor& /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    Ref<AbstractActor> m_Actor;
};

class AbstractCom : public Object, public BoundCom, public std::enable_shared_from_this<AbstractCom> {};

class AbstractMonoCom : public Component, public BoundCom {
public:
    /// These two throw: a component has `EachFrame` and `AfterFrame`.
    void OnComUpdate(float dt) final;
    void OnComLateUpdate(float dt) final { OnComUpdate(dt); }
    /// Also destroys the component.
    void DestroyCom() override;
};

/// Marks the parts that an `AbstractModuleMgr` can find by class name.
class IModule {
public:
    virtual ~IModule() = default;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractMonoModule : public AbstractMonoCom, public IModule {};

} // namespace Brask
