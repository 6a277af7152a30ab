/*
 * Loads one root record per type, keeps it in the state that all handlers of that type share, and
 * writes it back when it is dirty. Loading either accepts the file, mends single values in it or
 * falls back to a new game; two flags then tell the next save whether the old file must first be
 * copied or moved aside. Saving runs on request, or through the timer, pause and quit hooks that
 * auto-save registers.
 */
#include "framework/runtime/save/data_class_handler.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/host/application.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/text/string_hash.h"
#include "framework/runtime/timing/timer.h"

namespace Brask {
namespace {

namespace fs = std::filesystem;

constexpr float AUTO_SAVE_SECONDS = 180;

// One mapper for each loaded root type. A mapper looks its root up when called, so it also sees a
// root that `ResetAsNew` has put in later.
struct Roots : TSingleton<Roots> {
    std::vector<Delegate<Json()>> mappers;
};

/// For failures that the handler recovers from: they are errors in the log, and go no further.
bool Succeeds(const Action& step) try {
    step();
    return true;
} catch (const std::exception& exception) {
    Log::e(exception.what());
    return false;
}

} // namespace

void DataClassHandlerBase::Load() {
    State& shared = state();
    if (shared.m_Data) return;
    Roots::S().mappers.push_back(rootMapper());
    Files::RemoveUnfinishedWrites(dataFilePath());
    JsonMapper::Unreadables unreadable;
    shared.m_Data = ReadRoot(dataFilePath(), unreadable);
    if (shared.m_Data) MendUnreadable(unreadable);
    // The root gets its say last: if `OnDataLoadFinish` throws, even a file that was read in full
    // is rejected.
    if (shared.m_Data && Succeeds([root = shared.m_Data] { root->OnDataLoadFinish(); })) return;

    shared.m_FileIsDamaged = true;
    // Mending may have set this already. The file is now rejected whole, so it is to be moved
    // rather than copied.
    shared.m_FileIsMended = false;
    // A failure here is only logged. The damaged flag then stays set, and `Save` tries again
    // before it writes.
    Succeeds([this] { SetDamagedFileAside(); });
    ResetAsNew();
}

std::vector<Json> DataClassHandlerBase::LoadedRoots() {
    std::vector<Json> roots;
    for (const auto& mapper : Roots::S().mappers) roots.push_back(mapper());
    return roots;
}

void DataClassHandlerBase::MendUnreadable(const JsonMapper::Unreadables& unreadable) {
    // Reading began from a new game's values, which marked the root as changed.
    state().m_Data->ResetDataDirty();
    state().m_Unreadable = unreadable;
    if (unreadable.empty()) return;
    for (const auto& [path, why] : unreadable) Log::e("The saved {0} is taken as in a new game: {1}", path, why);
    state().m_FileIsDamaged = state().m_FileIsMended = true;
    // Marked dirty again, so that the next save replaces the file even if the player changes
    // nothing.
    state().m_Data->SetDataDirty();
}

void DataClassHandlerBase::SetDamagedFileAside() {
    State& shared = state();
    if (!shared.m_FileIsDamaged) return;
    // A file that does not exist or is empty holds nothing worth keeping.
    if (fs::exists(dataFilePath()) && !fs::is_empty(dataFilePath()))
        shared.m_FileIsMended ? Files::CopyAside(dataFilePath()) : Files::SetAside(dataFilePath());
    // Cleared last: if the copy or move throws, the flags still hold the next write back.
    shared.m_FileIsDamaged = shared.m_FileIsMended = false;
}

void DataClassHandlerBase::DeleteDamagedCopies() {
    // The dot at the end keeps the save file itself out of the match; only names that continue
    // after it are deleted.
    const std::string prefix = fs::path(dataFilePath()).filename().string() + ".";
    for (const fs::path& file : fs::directory_iterator(persistentDataPath4Recorder())) {
        if (file.filename().string().starts_with(prefix)) fs::remove_all(file);
    }
    state().m_FileIsDamaged = false;
}

void DataClassHandlerBase::Save(bool force) {
    // A pointer of its own keeps this root alive to the end, even if a callback replaces the
    // shared one.
    const std::shared_ptr<IDataClass> root = state().m_Data;
    if (!root) return;
    // Must come before the dirty check, because the root may mark itself dirty here.
    root->OnBeforeSave();
    if (!(force || root->GetIsDataDirty())) return;
    try {
        // Inside the `try`, so that a damaged file that cannot be set aside stops the write that
        // would replace it.
        SetDamagedFileAside();
        WriteRoot(dataFilePath());
    } catch (const std::exception& error) {
        // A listener that throws is logged, and the `throw` below still passes on the write's own
        // error.
        Succeeds([&] { WriteFailed()(error); });
        throw;
    }
    // Reached only after a successful write, so a failed one leaves the root dirty for the next
    // attempt.
    root->ResetDataDirty();
    Succeeds([] { Written()(); });
}

Signal<const std::exception&>& DataClassHandlerBase::WriteFailed() {
    static Signal<const std::exception&> signal;
    return signal;
}

Signal<>& DataClassHandlerBase::Written() {
    static Signal<> signal;
    return signal;
}

void DataClassHandlerBase::ResetAsNew() {
    const std::shared_ptr<IDataClass> root = state().m_Data = NewRoot();
    root->InitWithEmptyData();
    root->SetDataDirty();
    root->OnDataLoadFinish();
}

void DataClassHandlerBase::SetAutoSave(bool value) {
    State& shared = state();
    // Setting the same value again ends here, so the hooks are never registered twice.
    if (std::exchange(shared.m_AutoSave, value) == value) return;

    const OnEvent onPause(this, &DataClassHandlerBase::OnAutoSaveChecker);
    const OnEvent onQuit(this, &DataClassHandlerBase::OnApplicationQuit);
    if (value) {
        EventSystem::S().Register(EngineEventID::OnAfterApplicationPauseChange, onPause);
        EventSystem::S().Register(EngineEventID::OnApplicationQuit, onQuit);
        shared.m_AutoSaveTimer =
            Timer::S().Post2Really({this, &DataClassHandlerBase::OnAutoSaveTimer}, AUTO_SAVE_SECONDS, -1);
    } else {
        EventSystem::S().UnRegister(EngineEventID::OnAfterApplicationPauseChange, onPause);
        EventSystem::S().UnRegister(EngineEventID::OnApplicationQuit, onQuit);
        Timer::CancelAndForget(shared.m_AutoSaveTimer);
    }
}

void DataClassHandlerBase::OnAutoSaveTimer() {
    // The timer drops an item that throws. The root stays dirty, so the next tick tries again.
    Succeeds([this] { Save(false); });
}

void DataClassHandlerBase::OnAutoSaveChecker(int, const Args& args) {
    // Saves when the first argument is true, and lets the opposite change pass.
    if (args.Get<bool>(0)) Save(false);
}

const std::string& DataClassHandlerBase::dataFilePath() {
    State& shared = state();
    // Built once and then kept, so a later change of the suffix or of the encipherment does not
    // move the file.
    if (shared.m_FileName.empty()) shared.m_FileName = GetDataFilePathByType(rootType()) + shared.m_FileNameKey;
    return shared.m_FileName;
}

std::string DataClassHandlerBase::GetDataFilePathByType(const std::type_info& t) const {
    const std::string name = ReplaceAll(QualifiedTypeName(t), "::", ".");
    // A type `Game::Progress` is stored as "Game.Progress" when plain, and under the decimal hash
    // of that name when enciphered.
    return persistentDataPath4Recorder() + (isEnciphered() ? std::to_string(StringHash(name)) : name);
}

std::string DataClassHandlerBase::persistentDataPath4Recorder() {
    const std::string folder = Application::persistentDataPath() + "/cache/";
    std::error_code reportedByTheFirstSave;
    fs::create_directories(folder, reportedByTheFirstSave);
    return folder;
}

} // namespace Brask
