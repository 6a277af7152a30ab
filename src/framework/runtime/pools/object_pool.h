#pragma once

// Pools that recycle plain objects and lists. Main thread only.

#include "framework/runtime/core/singleton.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Brask {

class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    /// Clears the object's state when it goes back to its pool.
    virtual void OnCacheReset() = 0;

    bool cacheFlag = false; ///< True while the object lies in a pool.
};

class CountObserverAble {
public:
    virtual int currentCount() const = 0;

protected:
    ~CountObserverAble() = default;
};

/// The one pool of an `ICacheAble` type. Objects are shared, because one that a full pool turns away may still be
/// running.
template <class T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
public:
    /// Sets the cache limit and fills the cache with `initCount` objects, as far as the limit allows.
    void Init(int maxCount, int initCount) {
        SetMaxCacheCount(maxCount);
        while (currentCount() < initCount && !IsFull()) Recycle(std::make_shared<T>());
    }

    /// The most recently cached object, else a new one, or null at the creation limit.
    std::shared_ptr<T> Allocate() {
        if (m_CacheStack.empty()) {
            if (maxCreateCount != 0 && m_CreateCount >= maxCreateCount) return nullptr;
            ++m_CreateCount;
            return std::make_shared<T>();
        }
        std::shared_ptr<T> object = std::move(m_CacheStack.back());
        m_CacheStack.pop_back();
        object->cacheFlag = false;
        return object;
    }

    /// Whether the object was kept. One that finds the cache full is cleared all the same.
    bool Recycle(std::shared_ptr<T> object) {
        if (!object || object->cacheFlag) return false;
        const bool keep = !IsFull();
        object->cacheFlag = keep;
        object->OnCacheReset();
        if (keep) m_CacheStack.push_back(std::move(object));
        return keep;
    }

    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

    /// 0 or less is no limit.
    int maxCacheCount() const { return m_MaxCount; }
    void SetMaxCacheCount(int count) {
        m_MaxCount = count;
        if (IsFull()) m_CacheStack.resize(static_cast<size_t>(count));
    }

    /// How many objects `Allocate` may ever make: 0 is no limit, and a negative limit forbids making any.
    int maxCreateCount = 0;

private:
    bool IsFull() const { return m_MaxCount > 0 && currentCount() >= m_MaxCount; }

    std::vector<std::shared_ptr<T>> m_CacheStack;
    int m_MaxCount = 0;
    int64_t m_CreateCount = 0;
};

/// Lends out empty lists that have kept their storage.
template <class T>
class ListPool {
public:
    static std::vector<T> Allocate() {
        if (s_Lists.empty()) return {};
        std::vector<T> list = std::move(s_Lists.back());
        s_Lists.pop_back();
        return list;
    }

    static void Recycle(std::vector<T>&& list) {
        list.clear();
        s_Lists.push_back(std::move(list));
    }

private:
    static inline std::vector<std::vector<T>> s_Lists;
};

} // namespace Brask
