/*
 * Puts one template on show without its scripts. StageTemplate loads the texts, makes a copy on
 * the shelf, strips it and supplies a camera or canvas where needed. Only then does it move the
 * copy into the scene and switch it on.
 */
#include "dev/show.h"

#include "base/text.h"
#include "base/type_name.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/data/language/i18_mgr.h"
#include "framework/data/language/language_table.h"
#include "framework/data/tables/table_read_thread_work.h"

namespace {

/// The engine's own components are the ones outside any namespace.
bool IsScript(const Component& component) {
    // Goes by the qualified name: Brask::Something counts as a script, Camera does not.
    return Contains(QualifiedTypeName(typeid(component)), "::");
}

void AddCamera(Vec3 view) {
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    // The view's x and y place the camera; its z is the orthographic size and not a depth.
    camera->node().SetPosition(view.xy());
    camera->orthographicSize = view.z;
    camera->backgroundColor = Color::FromBytes(96, 116, 108);
    camera->cullingMask = static_cast<int>(~MaskOf(Layer::HiddenUI));
}

void LoadTexts() {
    Brask::I18Mgr::S().Init();
    const Brask::TDTableMetaData texts = Brask::TDLanguageTable::GetLanguageMetaData();
    Brask::TableReadThreadWork::ReadSync(texts.onParse, texts.tableName);
}

Node* AddCanvas() {
    const Ref<Node> node = Node::Create("Canvas");
    node->SetLayer(static_cast<int>(Layer::UI));
    node->AddComponent<Canvas>();
    node->AddComponent<CanvasScaler>();
    return node;
}

} // namespace

Node& StageTemplate(const std::string& name, Vec3 view) {
    LoadTexts();
    auto source = Assets::Find<Template>(name);
    if (!source) source = Assets::BuiltIn(name).As<Template>();
    if (!source) throw std::runtime_error("there is no template " + name);

    Node& copy = *source->Instantiate(&Scene::Shelf());
    // This has to come before SetActive below, so that no script is left on the copy when it is
    // switched on.
    for (const Ref<Component>& component : copy.GetComponentsInChildren<Component>(true))
        if (IsScript(*component)) component->DestroyImmediate();
    if (!copy.GetComponentInChildren<Camera>()) AddCamera(view);
    // A UI template needs a canvas above it unless it brings its own scaler. Anything else goes to
    // the top of the scene.
    const bool needsCanvas = copy.GetComponent<UiRect>() && !copy.GetComponent<CanvasScaler>();
    copy.SetParent(needsCanvas ? AddCanvas() : nullptr, Keep::Local);
    copy.SetActive(true);
    return copy;
}
