#include "framework/data/update/res_package_handler.h"

#include "base/console.h"
#include "base/crypto/crypto.h"
#include "base/files.h"
#include "base/text.h"
#include "framework/data/downloads/hot_update_res.h"
#include "framework/data/files/file_path.h"
#include "framework/data/update/zip_mgr.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

constexpr int kGuessedConfigSize = 1000, kGuessedZipSize = 10000;

} // namespace

bool ResPackageHandler::BeginWork(Listener listener) {
    if (m_Loader) {
        Log::w("Package Handler is Working.");
        return false;
    }
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    m_Listener = std::move(listener);
    return true;
}

void ResPackageHandler::Abandon() {
    m_Listener = nullptr;
    if (m_Loader) std::exchange(m_Loader, nullptr)->Recycle2Cache();
}

void ResPackageHandler::EndWork() {
    const Listener listener = m_Listener;
    Abandon();
    listener(*this);
}

void ResPackageHandler::EndWorkWith(bool result) {
    m_UpdateResult = result;
    EndWork();
}

std::string ResPackageHandler::downloadedConfig() const {
    return FilePath::persistentDownloadCachePath() + m_Package.configFile();
}

std::string ResPackageHandler::downloadedZip() const {
    return FilePath::persistentDownloadCachePath() + m_Package.relativeLocalParentFolder() + m_Package.zipFileName();
}

void ResPackageHandler::CheckUpdateList(Listener listener) {
    if (!BeginWork(std::move(listener))) return;
    Guarded([this] { m_Record.ApplyTo(AssetDataTable::S()); });
    const std::string file = m_Package.configFile();
    HotUpdateRes::AddTo(*m_Loader, file, {})
        .SetUpdateInfo(downloadedConfig(), m_Package.GetAssetUrl(file), kGuessedConfigSize);
    m_Loader->LoadAsync({this, &ResPackageHandler::OnRemoteABConfigDownload});
}

void ResPackageHandler::OnRemoteABConfigDownload() {
    AssetDataTable remote;
    if (m_Loader->IsAllResLoadSuccess())
        remote.LoadPackageFromFile(downloadedConfig());
    else
        Log::e("Download remote abConfig File Failed.");

    m_NeedUpdateFileList = ABUnitHelper::CalculateLateList(AssetDataTable::S(), remote, true);
    std::erase_if(m_NeedUpdateFileList, [this](const ABUnit& unit) {
        return std::ranges::count(m_Package.updateBlackList, unit.abName) > 0;
    });
    m_NeedUpdateFileCount = static_cast<int>(m_NeedUpdateFileList.size());
    m_NeedUpdateFileSize = m_AlreadyUpdateFileSize = 0;
    m_AlreadyUpdateFileCount = 0;
    for (const ABUnit& unit : m_NeedUpdateFileList) m_NeedUpdateFileSize += static_cast<float>(unit.fileSize);
    EndWork();
}

void ResPackageHandler::StartUpdate(Listener listener) {
    if (!needUpdate()) {
        Log::i("No Update List For Update");
        return listener(*this);
    }
    if (BeginWork(std::move(listener))) InnerStartUpdate(m_NeedUpdateFileList, 1);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as it may be the list cleared here.
void ResPackageHandler::InnerStartUpdate(std::vector<ABUnit> units, int pass) {
    m_UpdateFailedList.clear();
    m_Loader->ReleaseAllRes();
    for (const ABUnit& unit : units) AddBundle(unit);
    m_Loader->LoadAsync({this, [this, pass] { OnPassFinish(pass); }});
}

void ResPackageHandler::AddBundle(const ABUnit& unit) {
    if (!FilePath::StaysInsideFolder(unit.abName)) return OnResUpdateFinish(unit, false);
    const std::string path = m_Package.GetABLocalRelativePath(unit.abName);
    const auto matches = [md5 = unit.md5](std::string_view bytes) {
        return EqualsIgnoreCase(Crypto::ToHex(Crypto::Hash(Crypto::Digest::Md5, bytes)), md5);
    };
    HotUpdateRes::AddTo(*m_Loader, unit.abName,
                        {this, [this, unit](bool result, IRes&) { OnResUpdateFinish(unit, result); }})
        .SetUpdateInfo(FilePath::persistentDataPath4Res() + path, m_Package.GetAssetUrl(path), unit.fileSize, matches);
}

void ResPackageHandler::OnResUpdateFinish(const ABUnit& unit, bool result) {
    if (!result) {
        Log::e("Update Res Failed:" + unit.abName);
        return m_UpdateFailedList.push_back(unit);
    }
    m_AlreadyUpdateFileSize += static_cast<float>(unit.fileSize);
    ++m_AlreadyUpdateFileCount;
    m_Record.AddRecord(unit);
}

void ResPackageHandler::OnPassFinish(int pass) {
    if (!m_UpdateFailedList.empty() && pass < kMaxPasses) {
        Log::w("## Try Start Update Failed Res.");
        return InnerStartUpdate(m_UpdateFailedList, pass + 1);
    }
    const bool result = m_UpdateFailedList.empty() && MoveABConfig2Use();
    if (result) {
        m_NeedUpdateFileList.clear();
        m_Record.Delete();
    } else if (!m_UpdateFailedList.empty()) {
        // What has come is on record, so another try must not delete it.
        m_NeedUpdateFileList = m_UpdateFailedList;
    }
    EndWorkWith(result);
}

bool ResPackageHandler::MoveABConfig2Use() const {
    try {
        Files::WriteSafely(FilePath::persistentDataPath4Res() + m_Package.configFile(),
                           Files::Read(downloadedConfig()));
        std::filesystem::remove(downloadedConfig());
        return true;
    } catch (const std::exception& error) {
        Log::e(error);
        return false;
    }
}

void ResPackageHandler::DownloadPackage(Listener listener) {
    if (!BeginWork(std::move(listener))) return;
    HotUpdateRes::AddTo(*m_Loader, m_Package.zipFileName(), {})
        .SetUpdateInfo(downloadedZip(), m_Package.zipUrl(), kGuessedZipSize);
    m_Loader->LoadAsync({this, [this] { EndWorkWith(m_Loader->IsAllResLoadSuccess()); }});
}

void ResPackageHandler::UnZipPackage(Listener listener) {
    if (!BeginWork(std::move(listener))) return;
    ZipMgr::S().UnZip(downloadedZip(), FilePath::persistentDataPath4Res() + m_Package.relativeLocalParentFolder(),
                      {this, [this] { EndWorkWith(true); }}, {this, [this] { EndWorkWith(false); }});
}

void ResPackageHandler::Dump() const {
    if (!needUpdate()) return Log::i("Not Need 2 Update");
    std::string text = "#Package:" + m_Package.packageName();
    for (const ABUnit& unit : m_NeedUpdateFileList) text += "\n" + unit.ToString();
    Log::i(text);
}

} // namespace Brask
