// A shared handle to a loaded asset of any kind. The asset lives for as long as any handle to it does.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class Asset {
public:
    Asset() = default;
    template <class T>
    Asset(std::shared_ptr<T> object) : m_Object(std::move(object)), m_Type(&typeid(T)) {}

    explicit operator bool() const { return m_Object != nullptr; }

    /// Null when it is of another kind: `Template`, `Sprite`, `SpriteSet`, `Texture`, `AudioClip`, `TextAsset` or
    /// `DataAsset`.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!m_Object || *m_Type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(m_Object));
    }

private:
    friend class AssetBundle;

    std::shared_ptr<const void> m_Object;
    const std::type_info* m_Type = nullptr;
};

struct TextAsset {
    std::string text;
    std::string fileName; ///< For messages.
};

/// The sprites that share a `data-set`.
struct SpriteSet {
    std::vector<std::string> spriteNames;
};
