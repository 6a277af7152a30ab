// The registry that says, for every panel and page id, which template to load and how many instances to keep.
#pragma once

#include "base/args.h"
#include "framework/runtime/core/enum_key.h"

#include <memory>
#include <string>
#include <vector>

namespace Brask {

/// The class that a template must carry. The default accepts any.
struct PanelClass {
    /// A class may offer `static std::vector<std::string> PrepareDynamicResource(const Args&)`, naming resources that
    /// are loaded with its template.
    template <class T>
    static PanelClass Of() {
        if constexpr (requires { &T::PrepareDynamicResource; }) {
            return {&typeid(T), &T::PrepareDynamicResource};
        } else {
            return {&typeid(T)};
        }
    }

    bool Accepts(const Object& view) const { return !type || *type == typeid(view); }

    const std::type_info* type = nullptr;
    Delegate<std::vector<std::string>(const Args&)> prepareDynamicResource;
};

class UIData {
public:
    UIData(int pID, PanelClass pType, std::string pName, bool singleton, int cacheCount, bool abMode);
    virtual ~UIData() = default;

    static std::string GenerateShortName(const std::string& name);

    int uiID() const { return m_UIID; }
    const std::string& name() const { return m_Name; }
    std::string shortName() const { return GenerateShortName(m_Name); }
    /// The name of the resource to load.
    std::string fullPath() const;
    virtual std::string prefixPath() const { return {}; }
    const PanelClass& panelClassType() const { return m_PanelClassType; }
    bool isSingleton() const { return m_IsSingleton; }
    /// How many instances may be kept for reuse.
    int cacheCount() const { return m_CacheCount + shortCacheCount; }

    /// A temporary allowance on top of the registered one.
    int shortCacheCount = 0;

private:
    void ProcessNameAsABMode();

    std::string m_Name;
    int m_UIID;
    PanelClass m_PanelClassType;
    int m_CacheCount;
    bool m_IsSingleton, m_IsABMode;
};

class PanelData : public UIData {
public:
    using UIData::UIData;
    std::string prefixPath() const override { return PREFIX_PATH; }

    static inline std::string PREFIX_PATH;
};

class PageData : public UIData {
public:
    PageData(int pID, PanelClass pType, std::string pName, bool abMode)
        : UIData(pID, std::move(pType), std::move(pName), false, -1, abMode) {}
    std::string prefixPath() const override { return PREFIX_PATH; }

    static inline std::string PREFIX_PATH;
};

namespace UIDataTable {

/// Whether the names registered from now on are those of assets in bundles, rather than paths of built-in resources.
void SetABMode(bool abMode);

void AddPanelData(EnumKey uiID, PanelClass pType, std::string pName, bool singleton = true, int cacheCount = 0);
void AddPageData(EnumKey uiID, PanelClass pType, std::string pName);
/// The first registration of an id stands. A short name that is taken throws.
void Add(std::unique_ptr<UIData> data);

/// Null when it is not registered.
UIData* Get(EnumKey uiID);
UIData* Get(const std::string& shortName);
/// -1 when it is not registered.
int PanelName2UIID(const std::string& shortName);

} // namespace UIDataTable
} // namespace Brask
