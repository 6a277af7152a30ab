#include "dev/lint.h"

#include "app/wiring.h"
#include "dev/table_lint.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"

namespace {

/// Every template builds, and binds every reference of its scripts.
void CheckTemplates(Lint& lint) {
    const auto check = [&lint](const Asset& asset) {
        for (const std::string& unbound : Require(asset.As<Template>()).unboundFields()) lint.Report(unbound);
    };
    for (const std::string& name : Assets::Names(AssetKind::Template))
        lint.Try([&] { check(Assets::Find(AssetKind::Template, name)); });
    for (const std::string& path : Assets::BuiltInNames(AssetKind::Template))
        lint.Try([&] { check(Assets::BuiltIn(path)); });
}

constexpr void (*kChecks[])(Lint&) = {
    CheckTemplates,
    CheckTables,
};

} // namespace

std::vector<std::string> Lint::Run() {
    Wiring::Connect();
    Lint lint;
    for (const auto check : kChecks) lint.Try([&] { check(lint); });
    return lint.m_Problems;
}

void Lint::Report(std::string problem) {
    if (std::ranges::find(m_Problems, problem) == m_Problems.end()) m_Problems.push_back(std::move(problem));
}
