/*
 * Resolves what a guide row points at into a node of the UI, at the time of asking. A path is
 * looked up below an open panel; a method call takes the node from another finder, picks the
 * component by class name and runs the method registered for it. What cannot be found comes back
 * as null, so a caller can ask again later.
 */
#include "guide/engine/node_finders.h"

#include "base/text.h"
#include "base/type_name.h"
#include "engine/ui/ui_rect.h"
#include "framework/runtime/core/runner.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {
namespace {

/// A path may leave out the rows and columns in between, so that it outlives a change of layout.
Ref<Node> FindAlong(Node& root, const std::string& path) {
    if (const Ref<Node> exact = root.Find(path)) return exact;
    Node* node = &root;
    // For "Frame/CloseBtn", Frame need not be a direct child of the root, nor CloseBtn of Frame.
    // The first match of each name is kept, with no return to try another.
    for (const std::string& name : Split(path, '/')) {
        const std::vector<Node*> shown = node->Subtree(false);
        const auto found = std::ranges::find(shown.begin() + 1, shown.end(), name, &Node::name);
        if (found == shown.end()) return nullptr;
        node = *found;
    }
    return node;
}

} // namespace

Ref<Node> UINodeFinder::FindTransformInPanel(const std::string& targetPanelName, const std::string& targetUINodePath) {
    const Ref<AbstractPanel> panel = UIMgr::S().FindPanel(UIDataTable::PanelName2UIID(targetPanelName));
    if (!panel) return nullptr;
    // The panel's own node is given back without the checks made at the end.
    if (targetUINodePath.empty()) return &panel->node();
    const Ref<Node> node = FindAlong(panel->node(), targetUINodePath);
    return node && node->activeSelf() && node->PeekComponent<UiRect>() ? node : Ref<Node>();
}

void UINodeFinder::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("UINodeFinder Init With Invalid Param.");
    m_TargetPanel = TextAt(pv, 0);
    m_TargetUINode = TextAt(pv, 1);
}

std::string UINodeFinder::ToString() const {
    return Format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode);
}

void GuideMethods::Register(const std::string& className, const std::string& methodName, Method method) {
    m_Classes[className][methodName] = std::move(method);
}

Ref<Node> GuideMethods::Call(const Node& node, const std::string& className, const std::string& methodName,
                             const Arguments& arguments) const {
    const auto methods = m_Classes.find(className);
    const auto component = std::ranges::find(node.components(), className, [](const auto& owner) {
        const Component& each = *owner;
        // The type is that of the object itself, so the name of a base class does not match.
        return TypeName(typeid(each));
    });

    Ref<Node> answer;
    if (methods == m_Classes.end()) {
        Log::e("Not Find Type Class:{0}", className);
    } else if (component == node.components().end()) {
        Log::e("Not Find Componment:{0}", className);
    } else if (!methods->second.contains(methodName)) {
        Log::e("Not Find Method Info:{0}", methodName);
    } else {
        ERunner::Run([&] { answer = methods->second.at(methodName)(**component, arguments); });
    }
    return answer;
}

void MonoFuncCall::SetParam(const Args& param) {
    // With too few parameters the finder stays null, and FindNode then gives null without calling
    // a method.
    if (param.size() < 3) return;
    m_Finder = FinderAt(param, 0);
    m_TypeName = TextAt(param, 1);
    m_FuncName = TextAt(param, 2);
    m_FuncParam = Helper::NewStringList(param, 3);
}

Ref<Node> MonoFuncCall::FindNode() {
    const Ref<Node> node = m_Finder ? m_Finder->FindNode() : Ref<Node>();
    return node ? GuideMethods::S().Call(*node, m_TypeName, m_FuncName, m_FuncParam) : node;
}

} // namespace Brask
