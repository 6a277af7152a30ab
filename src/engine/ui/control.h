#pragma once

#include "base/delegate.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

/// A widget that the player works. Its whole rectangle takes the pointer, and at least 88x88 around its centre.
class Control : public Widget {
    COMPONENT(Control, Widget)

public:
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    bool CatchesPointer() const override { return true; }
    bool HasTouchMargin() const override { return true; }

protected:
    /// A part of the control, found by its node's name; null when there is none.
    template <class T>
    Ref<T> Part(std::string_view name) const {
        const Ref<Node> part = node().FindByName(name);
        return part ? part->GetComponent<T>() : nullptr;
    }

private:
    bool m_Interactable = true;

    FIELDS(m_Interactable)
};
