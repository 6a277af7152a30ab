// Turns the cells of the guide tables into objects.
//
//     CommonParam   UINodeFinder:LobbyPanel,Frame/CloseBtn
//     Command       GuideHandCommand:#0;DelayCommand:0.6
//
// Entries stand between ";", a name before ":", parameters between ",". "#N" is entry N of the row's common list.
// Nothing is trimmed or escaped. Only what has been registered can be named.
#pragma once

#include "base/type_name.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"
#include "guide/engine/guide_parts.h"

#include <map>

namespace Brask {

template <class Product>
class GuideFactory : public TSingleton<GuideFactory<Product>> {
public:
    using Creator = Delegate<std::shared_ptr<Product>()>;

    /// Each under its name without namespaces.
    template <class... Classes>
    void Register() {
        (RegisterCreator(TypeName(typeid(Classes)), [] { return std::make_shared<Classes>(); }), ...);
    }
    void RegisterCreator(const std::string& name, Creator creator) {
        if (!m_CreatorMap.try_emplace(name, std::move(creator)).second) Log::w("Already Add Creator for :{0}", name);
    }
    /// Null for an unknown name.
    std::shared_ptr<Product> Create(const std::string& name) const {
        const auto found = m_CreatorMap.find(name);
        return found == m_CreatorMap.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Creator> m_CreatorMap;
};

using GuideTriggerFactory = GuideFactory<ITrigger>;
using GuideCommandFactory = GuideFactory<AbstractGuideCommand>;
using RuntimeParamFactory = GuideFactory<IRuntimeParam>;

/// The objects of one cell, with the common list that they may refer to.
template <class T>
struct GuideEntries {
    std::vector<std::shared_ptr<T>> items;
    Args common;
};

namespace GuideConfigParamProcess {

/// Without a common list, a reference stays the text that it is.
Args ProcessParam(const std::string& paramMsg, const Args& commonParams);

/// An entry that cannot be created is logged and left out.
GuideEntries<ITrigger> LoadTrigger(const std::string& context, const std::string& common);
GuideEntries<AbstractGuideCommand> LoadCommands(const std::string& context, const std::string& common);

} // namespace GuideConfigParamProcess

/// The enumerations whose members a cell may name, by their full names with dots: "Brask.EngineEventID".
class GuideEnums : public TSingleton<GuideEnums> {
public:
    template <NamedEnum... Enums>
    void Register() {
        (Register(typeid(Enums), DescribeEnum(Enums{})), ...);
    }
    /// -1, with an error, when either name is unknown.
    int Resolve(const std::string& typeName, const std::string& member) const;

private:
    void Register(const std::type_info& type, const EnumInfo& info);

    std::map<std::string, const EnumInfo*> m_Enums;
};

} // namespace Brask
