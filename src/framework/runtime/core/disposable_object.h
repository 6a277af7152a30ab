#pragma once

namespace Brask {

/// The base of objects that let go of what they hold at a moment their owner chooses, and only once.
class DisposableObject {
public:
    virtual ~DisposableObject() = default;

    virtual void Dispose() { Dispose(true); }

protected:
    /// A class with native resources calls `Dispose(false)` from its own destructor, the last moment at which
    /// its `DisposeNGC` can still be reached.
    void Dispose(bool disposing) {
        if (m_Disposed) return;
        if (disposing) DisposeGC();
        DisposeNGC();
        m_Disposed = true;
    }

    /// Lets go of other objects.
    virtual void DisposeGC() {}
    /// Frees native resources.
    virtual void DisposeNGC() {}

    bool m_Disposed = false;
};

} // namespace Brask
