#include "framework/runtime/actors/com.h"

#include "framework/runtime/actors/abstract_actor.h"

namespace Brask {

void BoundCom::AwakeCom(AbstractActor& actor) {
    m_Actor = &actor;
    OnActorBind(actor);
    OnComAwake();
}

void BoundCom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractMonoCom::OnComUpdate(float) {
    throw std::logic_error("A scene component is updated by the scene, not by its actor");
}

void AbstractMonoCom::DestroyCom() {
    BoundCom::DestroyCom();
    Destroy();
}

} // namespace Brask
