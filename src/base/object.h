#pragma once

#include <memory>

/// A shared flag that stays true for as long as its object lives.
using Lifeline = std::shared_ptr<const bool>;

/// Anything that a `Ref` may point at or that may own a `Delegate`: both notice when it is gone.
class Object {
public:
    Object() = default;
    /// A copy is another object: handles to the first do not follow it.
    Object(const Object&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): each object keeps its own lifeline, so nothing is assigned.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    Lifeline lifeline() const { return m_Alive; }
    bool IsAlive() const { return *m_Alive; }

protected:
    /// Counts as gone from now on, although the memory may stay a while.
    void Expire() { *m_Alive = false; }

private:
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
