/*
 * Parses table cells into triggers, commands and their parameters. The row's common list is built
 * first, then each entry of the cell is created by name through the factory for its kind, and its
 * parameters are filled from text or from that list. Enumeration names are resolved through a
 * registry of their own.
 */
#include "guide/engine/guide_config.h"

#include "base/numbers.h"
#include "base/text.h"

namespace Brask {
namespace {

template <class T>
std::shared_ptr<T> CreateEntry(const std::string& entry, const Args& common, std::string_view failure) {
    const std::vector<std::string> pieces = Split(entry, ':');
    const std::shared_ptr<T> created = GuideFactory<T>::S().Create(pieces[0]);
    if (!created) {
        Log::e(std::string(failure) + pieces[0]);
    } else if (pieces.size() > 1) {
        // An entry without a colon keeps its defaults, as SetParam is not called.
        created->SetParam(GuideConfigParamProcess::ProcessParam(pieces[1], common));
    }
    return created;
}

Args LoadCommonList(const std::string& cell, std::string_view failure) {
    const std::vector<std::string> entries = cell.empty() ? std::vector<std::string>() : Split(cell, ';');
    Args list;
    for (const std::string& entry : entries) {
        // An entry sees those before it, and null for itself and the rest.
        Args seen = list;
        while (seen.size() < std::ssize(entries)) seen.Add(nullptr);
        // A failed entry still takes its place as null, so the numbers of later entries do not
        // shift. In a list of three, the entry at 1 may use #0, while its #2 gives null.
        list.Add(Contains(entry, ":") ? Arg(CreateEntry<IRuntimeParam>(entry, seen, failure)) : Arg(entry));
    }
    return list;
}

template <class T>
GuideEntries<T> Load(const std::string& context, const std::string& common, std::string_view paramFailure,
                     std::string_view failure) {
    if (context.empty()) return {};
    // The list travels with the objects, because a finder taken from it is held as a bare
    // reference.
    GuideEntries<T> loaded{.common = LoadCommonList(common, paramFailure)};
    for (const std::string& entry : Words(context, ";")) {
        if (auto created = CreateEntry<T>(entry, loaded.common, failure)) loaded.items.push_back(std::move(created));
    }
    return loaded;
}

} // namespace

Args GuideConfigParamProcess::ProcessParam(const std::string& paramMsg, const Args& commonParams) {
    Args params;
    if (paramMsg.empty()) return params;
    // With a common list of two, "#1,Frame" gives its second entry and the text Frame; "#2" or
    // "#x" gives null with a warning, and the positions of the rest are kept.
    for (const std::string& piece : Split(paramMsg, ',')) {
        if (commonParams.empty() || !piece.starts_with('#')) {
            params.Add(piece);
        } else if (const int index = TryParseInt(piece.substr(1)).value_or(-1);
                   index >= 0 && index < commonParams.size()) {
            params.Add(commonParams[index]);
        } else {
            Log::w("Invalid Param For Process:{0}", paramMsg);
            params.Add(nullptr);
        }
    }
    return params;
}

GuideEntries<ITrigger> GuideConfigParamProcess::LoadTrigger(const std::string& context, const std::string& common) {
    return Load<ITrigger>(context, common, "Create Runtime Param Failed:", "Create Trigger Failed:");
}

GuideEntries<AbstractGuideCommand> GuideConfigParamProcess::LoadCommands(const std::string& context,
                                                                         const std::string& common) {
    return Load<AbstractGuideCommand>(context, common, "Create RuntimeParam Failed:", "Create Command Failed:");
}

void GuideEnums::Register(const std::type_info& type, const EnumInfo& info) {
    // Only the address is kept, so the description must outlive this registry.
    m_Enums[ReplaceAll(QualifiedTypeName(type), "::", ".")] = &info;
}

int GuideEnums::Resolve(const std::string& typeName, const std::string& member) const {
    const auto found = m_Enums.find(typeName);
    const std::optional<int> value = found == m_Enums.end() ? std::nullopt : found->second->TryParse(member);
    if (!value) Log::e("Unknown enumeration member {0}.{1}", typeName, member);
    return value.value_or(-1);
}

} // namespace Brask
