/*
 * Keeps the table of panel and page registrations, found by id or by short name. Both ways of
 * registering end in Add, which stores the entry under its id and then files a pointer to it under
 * its short name. The bundle mode is copied into an entry when it is built, so SetABMode has to
 * run before the registrations it is meant for.
 */
#include "framework/ui/panels/ui_data.h"

#include "base/ordered_map.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"

namespace Brask {
namespace {

struct Registry : TSingleton<Registry> {
    OrderedMap<int, std::unique_ptr<UIData>> m_UIDataMap;
    // Borrowed pointers to the entries that m_UIDataMap owns.
    OrderedMap<std::string, UIData*> m_UINameDataMap;
    bool s_IsABMode = false;
};

} // namespace

UIData::UIData(int pID, PanelClass pType, std::string pName, bool singleton, int cacheCount, bool abMode)
    : m_Name(std::move(pName)),
      m_UIID(pID),
      m_PanelClassType(std::move(pType)),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
    // Called from the body because it reads m_IsABMode, the last member to be initialised.
    ProcessNameAsABMode();
}

std::string UIData::GenerateShortName(const std::string& name) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so "Shop" stays whole while
    // "UI/Shop" gives "Shop".
    return name.substr(name.rfind('/') + 1);
}

std::string UIData::fullPath() const {
    // The prefix is a format pattern that takes the name, not text put in front of it.
    return m_IsABMode ? m_Name : Format(prefixPath(), m_Name);
}

void UIData::ProcessNameAsABMode() {
    if (!m_IsABMode) return;
    // "UI/Shop.prefab" becomes "UI/Shop" here and "Shop" below. Without a dot, substr(0, npos)
    // keeps the whole name.
    if (const size_t dot = m_Name.rfind('.'); dot != 0) m_Name = m_Name.substr(0, dot);
    if (m_Name.rfind('/') != 0) m_Name = GenerateShortName(m_Name);
}

namespace UIDataTable {

void SetABMode(bool abMode) {
    Registry::S().s_IsABMode = abMode;
}

void AddPanelData(EnumKey uiID, PanelClass pType, std::string pName, bool singleton, int cacheCount) {
    Add(std::make_unique<PanelData>(uiID.value(), std::move(pType), std::move(pName), singleton, cacheCount,
                                    Registry::S().s_IsABMode));
}

void AddPageData(EnumKey uiID, PanelClass pType, std::string pName) {
    Add(std::make_unique<PageData>(uiID.value(), std::move(pType), std::move(pName), Registry::S().s_IsABMode));
}

void Add(std::unique_ptr<UIData> data) {
    if (!data) return;
    const int id = data->uiID();
    if (Get(id)) return Log::w("Already Add UIData:{0}", id);
    UIData* added = Registry::S().m_UIDataMap.Add(id, std::move(data)).get();
    Registry::S().m_UINameDataMap.Add(added->shortName(), added);
}

UIData* Get(EnumKey uiID) {
    const std::unique_ptr<UIData>* data = Registry::S().m_UIDataMap.Find(uiID.value());
    return data ? data->get() : nullptr;
}

UIData* Get(const std::string& shortName) {
    return Registry::S().m_UINameDataMap.ValueOr(shortName);
}

int PanelName2UIID(const std::string& shortName) {
    const UIData* data = Get(shortName);
    return data ? data->uiID() : -1;
}

} // namespace UIDataTable
} // namespace Brask
