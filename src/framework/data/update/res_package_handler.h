// Brings one package up to date: bundle by bundle, or as one archive.
#pragma once

#include "framework/data/resources/res_loader.h"
#include "framework/data/update/res_update_record.h"

namespace Brask {

/// It does one thing at a time. While busy it refuses with a warning, and that caller's listener never runs.
class ResPackageHandler : public Object {
public:
    using Listener = Delegate<void(ResPackageHandler&)>;
    static constexpr int kMaxPasses = 3;

    explicit ResPackageHandler(ResPackage package) : m_Package(std::move(package)), m_Record(m_Package) {}

    /// Fetches the server's configuration, and works out which bundles are out of date.
    void CheckUpdateList(Listener listener);
    /// Fetches those bundles. The new configuration is installed only when all of them have come.
    void StartUpdate(Listener listener);
    void DownloadPackage(Listener listener);
    void UnZipPackage(Listener listener = {});
    /// Gives up what is under way, without a word to its listener.
    void Abandon();
    void Dump() const;

    const ResPackage& package() const { return m_Package; }
    /// How the last update, download or unpacking went.
    bool updateResult() const { return m_UpdateResult; }
    bool needUpdate() const { return !m_NeedUpdateFileList.empty(); }
    float needUpdateFileSize() const { return m_NeedUpdateFileSize; }
    int needUpdateFileCount() const { return m_NeedUpdateFileCount; }
    float alreadyUpdateFileSize() const { return m_AlreadyUpdateFileSize; }
    int alreadyUpdateFileCount() const { return m_AlreadyUpdateFileCount; }

private:
    bool BeginWork(Listener listener);
    void EndWork();
    void EndWorkWith(bool result);
    std::string downloadedConfig() const;
    std::string downloadedZip() const;

    void OnRemoteABConfigDownload();
    void InnerStartUpdate(std::vector<ABUnit> units, int pass);
    void AddBundle(const ABUnit& unit);
    void OnResUpdateFinish(const ABUnit& unit, bool result);
    void OnPassFinish(int pass);
    bool MoveABConfig2Use() const;

    ResPackage m_Package;
    ResUpdateRecord m_Record;
    ResLoaderPtr m_Loader; ///< Held for as long as the handler is busy.
    Listener m_Listener;
    std::vector<ABUnit> m_NeedUpdateFileList, m_UpdateFailedList;
    bool m_UpdateResult = false;
    float m_NeedUpdateFileSize = 0, m_AlreadyUpdateFileSize = 0;
    int m_NeedUpdateFileCount = 0, m_AlreadyUpdateFileCount = 0;
};

} // namespace Brask
