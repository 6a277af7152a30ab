#pragma once

// A count of users with a hook for when the last one leaves. It does not manage memory.

namespace Brask {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;
    virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

class RefCounter : public IRefCounter {
public:
    int refCount() const override { return m_RefCount; }
    void AddRef() override { ++m_RefCount; }
    void SubRef() override {
        if (--m_RefCount == 0) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}

private:
    int m_RefCount = 0;
};

} // namespace Brask
