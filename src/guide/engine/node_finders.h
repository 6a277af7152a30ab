// The two ways in which a guide row points at a node of the UI.
#pragma once

#include "framework/runtime/core/singleton.h"
#include "guide/engine/guide_parts.h"

#include <map>

namespace Brask {

/// Parameters: a panel's short name, and a path below it (none is the panel itself).
class UINodeFinder : public IRuntimeParam, public IUINodeFinder {
public:
    /// Null unless the panel is open and the node is a rectangle that is active itself.
    static Ref<Node> FindTransformInPanel(const std::string& targetPanelName, const std::string& targetUINodePath);

    void SetParam(const Args& pv) override;
    Ref<Node> FindNode() override { return FindTransformInPanel(m_TargetPanel, m_TargetUINode); }
    std::string ToString() const;

private:
    std::string m_TargetPanel, m_TargetUINode;
};

/// The components' methods that guide rows may call. Nothing else can be reached by name.
class GuideMethods : public TSingleton<GuideMethods> {
public:
    using Arguments = std::vector<std::string>;
    using Method = Delegate<Ref<Node>(Component&, const Arguments&)>;

    void Register(const std::string& className, const std::string& methodName, Method method);
    /// What the method answers; null, with an error, when it is unknown or fails, or the node lacks the component.
    Ref<Node> Call(const Node& node, const std::string& className, const std::string& methodName,
                   const Arguments& arguments) const;

private:
    std::map<std::string, std::map<std::string, Method>> m_Classes;
};

/// Calls a method of a component: as a command for its effect, as a finder for the node that it answers.
/// Parameters: a finder, the class, the method, and the method's own.
class MonoFuncCall : public AbstractGuideCommand, public IUINodeFinder {
public:
    void SetParam(const Args& param) override;
    Ref<Node> FindNode() override;

private:
    void OnStart() override { FindNode(); }

    Ref<IUINodeFinder> m_Finder;
    std::string m_TypeName, m_FuncName;
    GuideMethods::Arguments m_FuncParam;
};

} // namespace Brask
