/*
 * Runs a fixed list of checks over the game's content and gathers what they find as texts in one
 * `Lint`. `Run` wraps each check in `Try`, so an exception becomes a problem in the list and the
 * next check still runs.
 */
#include "dev/lint.h"

#include "app/wiring.h"
#include "base/console.h"
#include "dev/name_lint.h"
#include "dev/table_lint.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "engine/ui/text.h"
#include "framework/data/language/language_table.h"

namespace {

// Looks at the prototype without placing it in a scene. A text with an empty key is passed over.
void CheckTemplate(Lint& lint, const std::string& name, const Asset& asset) {
    const auto built = asset.As<Template>();
    if (!built) return lint.Report("the template " + name + " cannot be used");
    for (const std::string& unbound : built->unboundFields()) lint.Report(unbound);
    for (const Ref<Text>& text : built->prototype().GetComponentsInChildren<Text>(true)) {
        if (!text->key().empty() && !Brask::TDLanguageTable::TryGet(text->key()))
            lint.Report(text->node().Path() + ": content/words has no key " + text->key());
    }
}

/// Every template builds, binds every reference of its scripts, and has English for its texts.
void CheckTemplates(Lint& lint) {
    // Why a template does not load is only told to the console.
    const Console::Listener reportFailure = [&lint](Console::Severity severity, std::string_view line) {
        if (severity == Console::Severity::Exception) lint.Report(std::string(line));
    };
    Console::AddListener(reportFailure);
    // Each template has its own `Try`, so one that throws hides neither the others nor the removal
    // of the listener.
    for (const std::string& name : Assets::Names(AssetKind::Template))
        lint.Try([&] { CheckTemplate(lint, name, Assets::Find(AssetKind::Template, name)); });
    for (const std::string& path : Assets::BuiltInNames(AssetKind::Template))
        lint.Try([&] { CheckTemplate(lint, path, Assets::BuiltIn(path)); });
    // The listener refers to `lint`, which ends with `Run`, so it must not stay registered.
    Console::RemoveListener(reportFailure);
}

constexpr void (*kChecks[])(Lint&) = {
    CheckTables, // First: it leaves the English texts loaded.
    CheckTemplates,
    CheckNames,
};

} // namespace

std::vector<std::string> Lint::Run(const std::filesystem::path& project) {
    Wiring::Connect();
    Lint lint;
    lint.m_Project = project;
    for (const auto check : kChecks) lint.Try([&] { check(lint); });
    return lint.m_Problems;
}

void Lint::Report(std::string problem) {
    // A problem met twice is kept once, in the order of first finding.
    if (std::ranges::find(m_Problems, problem) == m_Problems.end()) m_Problems.push_back(std::move(problem));
}
