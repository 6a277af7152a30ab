#pragma once

#include "framework/runtime/core/singleton.h"
#include "framework/runtime/save/data_dirty_handler.h"
#include "framework/runtime/save/serialize_helper.h"

namespace Brask {

/// All that a `DataClassHandler` does without knowing the type of its root.
class DataClassHandlerBase : public Object {
public:
    /// Loads the root, once. A file that cannot be used gives a new game, and is kept beside it under another name.
    /// So is one with values that cannot be read; those take a new game's values, and the rest is kept.
    void Load();
    /// Writes the file when the root has changed, or when forced. A failure throws and loses nothing.
    void Save(bool force);
    /// Heard with the reason when a write of any root fails, before the failure is thrown on.
    static Signal<const std::exception&>& WriteFailed();
    /// Heard when a write of any root has succeeded.
    static Signal<>& Written();
    /// Replaces the root by that of a new game. The file follows at the next save.
    void ResetAsNew();
    /// Deletes the unusable files that `Load` has kept, for a player who wants everything gone.
    void DeleteDamagedCopies();
    /// The values that `Load` could not read and took as in a new game.
    const JsonMapper::Unreadables& unreadable() const { return state().m_Unreadable; }

    /// Saves changes every three minutes, on going to the background and on quitting.
    /// It is switched off through the handler that switched it on.
    void SetAutoSave(bool value);
    bool autoSave() const { return state().m_AutoSave; }
    void EnableAutoSave() { SetAutoSave(true); }
    void DisableAutoSave() { SetAutoSave(false); }

    /// A suffix for the file's name. It counts only until the path is first asked for.
    void SetFileNameKey(std::string key) { state().m_FileNameKey = std::move(key); }
    const std::string& dataFilePath();
    std::string GetDataFilePathByType(const std::type_info& t) const;
    static std::string persistentDataPath4Recorder();
    /// Every loaded root as it stands in memory, for the developer's tool.
    static std::vector<Json> LoadedRoots();

protected:
    /// What all handlers of one root type share.
    struct State {
        std::shared_ptr<IDataClass> m_Data;
        std::string m_FileName, m_FileNameKey;
        bool m_FileIsDamaged = false; ///< The file must be set aside before anything is written in its place.
        bool m_FileIsMended = false;  ///< A copy is set aside, and the file stays until the root replaces it whole.
        bool m_AutoSave = false;
        JsonMapper::Unreadables m_Unreadable;
        int m_AutoSaveTimer = 0;
    };

private:
    virtual State& state() const = 0;
    virtual bool isEnciphered() const = 0;
    virtual const std::type_info& rootType() const = 0;
    virtual std::shared_ptr<IDataClass> NewRoot() const = 0;
    virtual std::shared_ptr<IDataClass> ReadRoot(const std::string& path,
                                                 JsonMapper::Unreadables& unreadable) const = 0;
    virtual void WriteRoot(const std::string& path) const = 0;
    virtual Delegate<Json()> rootMapper() const = 0;

    /// Logs each value that could not be read, and has the file set aside before the first write.
    void MendUnreadable(const JsonMapper::Unreadables& unreadable);
    void SetDamagedFileAside();
    void OnAutoSaveTimer();
    void OnAutoSaveChecker(int key, const Args& args);
    void OnApplicationQuit() { Save(false); }
};

/// Keeps the one root of type `T`, an `IDataClass` with `FIELDS`, and its file. The file is named after the class
/// and its namespaces, so renaming either orphans every save.
template <class T>
class DataClassHandler : public DataClassHandlerBase {
public:
    /// Whether the file is enciphered, and named by a hash.
    static inline bool ENCRY = true;

    /// Null until `Load`.
    static std::shared_ptr<T> data() { return std::static_pointer_cast<T>(Shared::S().m_Data); }

private:
    struct Shared : State, TSingleton<Shared> {};

    State& state() const override { return Shared::S(); }
    bool isEnciphered() const override { return ENCRY; }
    const std::type_info& rootType() const override { return typeid(T); }
    std::shared_ptr<IDataClass> NewRoot() const override { return std::make_shared<T>(); }
    std::shared_ptr<IDataClass> ReadRoot(const std::string& path, JsonMapper::Unreadables& unreadable) const override {
        const auto fresh = std::make_shared<T>();
        fresh->InitWithEmptyData();
        return SerializeHelper::DeserializeJsonOnto<T>(path, ENCRY, JsonMapper::Write(fresh), unreadable);
    }
    void WriteRoot(const std::string& path) const override { SerializeHelper::SerializeJson(path, data(), ENCRY); }
    Delegate<Json()> rootMapper() const override {
        return [] { return JsonMapper::Write(data()); };
    }
};

} // namespace Brask
