#include "framework/data/resources/res_mgr.h"

#include "engine/host/preferences.h"
#include "framework/data/bundles/asset_data_table.h"
#include "framework/data/files/file_mgr.h"
#include "framework/data/files/file_path.h"
#include "framework/data/files/project_path_config.h"
#include "framework/data/resources/packaged_res.h"
#include "framework/data/resources/res_factory.h"
#include "framework/runtime/core/log.h"

#include <filesystem>

namespace Brask {
namespace {

void LoadShippedConfiguration(AssetDataTable& table) {
    std::vector<std::string> paths;
    FileMgr::S().GetFileInInner(ProjectPathConfig::S().abConfigfileName(), paths);
    for (const std::string& path : paths) table.LoadPackageFromFile(path);
}

void LoadDownloadedConfiguration(AssetDataTable& table) {
    std::vector<std::string> paths;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::S().abConfigfileName(), paths);
    for (const std::string& path : paths) table.LoadPackageFromFile(path);
}

bool CheckIsNewInstall(const AssetDataTable& shipped) {
    const std::string key = Preferences::GetString(ResMgr::INNER_RES_PACKAGE);
    const AssetDataPackage* package = key.empty() ? nullptr : shipped.GetAssetDataPackage(key);
    if (!package) return true;
    const auto saved = static_cast<uint32_t>(Preferences::GetInt(ResMgr::INNER_RES_BUILDTIME));
    return static_cast<uint32_t>(package->buildTime()) - saved + 1 > 2;
}

/// A new version of the game may ship bundles that are newer than those downloaded for the last one.
void ProcessNewInstall(const AssetDataTable& shipped) {
    const bool isNew = CheckIsNewInstall(shipped);
    Log::i(std::string("Check Is New Install:") + (isNew ? "True" : "False"));
    if (!isNew) return;

    AssetDataTable downloaded;
    LoadDownloadedConfiguration(downloaded);
    std::error_code ignored;
    for (const ABUnit& unit : ABUnitHelper::CalculateLateList(downloaded, shipped, false))
        std::filesystem::remove(ProjectPathConfig::S().AssetBundleName2ExterUrl(unit.abName), ignored);

    if (shipped.allAssetDataPackages().empty()) return;
    const AssetDataPackage& first = *shipped.allAssetDataPackages().front();
    Preferences::SetString(ResMgr::INNER_RES_PACKAGE, first.key());
    Preferences::SetInt(ResMgr::INNER_RES_BUILDTIME, static_cast<int>(first.buildTime()));
    Preferences::Save();
}

void ReloadABTable() {
    AssetDataTable& table = AssetDataTable::S();
    table.Reset();
    LoadShippedConfiguration(table);
    ProcessNewInstall(table);
    LoadDownloadedConfiguration(table);
    table.SwitchLanguage("cn");
}

/// Keeps the task alive for as long as its routine runs.
Routine RunTask(std::shared_ptr<RoutineTask> task, Action finishCallback) {
    co_await task->StartRoutineTask(finishCallback);
}

} // namespace

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    ReloadABTable();
}

ResPtr ResMgr::GetRes(const std::string& name, bool createNew) {
    if (const auto found = m_ResDictionary.find(name); found != m_ResDictionary.end()) return found->second;
    ResPtr res = createNew ? ResFactory::Create(name) : nullptr;
    if (res) m_ResDictionary[name] = m_ResList.emplace_back(res);
    return res;
}

void ResMgr::EachFrame() {
    if (std::exchange(m_IsResMapDirty, false)) RemoveUnusedRes();
}

void ResMgr::RemoveUnusedRes() {
    for (const ResPtr& res : std::vector(m_ResList.rbegin(), m_ResList.rend())) {
        if (res->refCount() > 0 || res->isLoading() || !res->ReleaseRes()) continue;
        std::erase(m_ResList, res);
        m_ResDictionary.erase(res->name());
        res->Recycle2Cache();
    }
}

void ResMgr::PostRoutineTask(std::shared_ptr<RoutineTask> task) {
    if (!task) return;
    m_RoutineTaskStack.push_back(std::move(task));
    TryStartNextRoutineTask();
}

void ResMgr::TryStartNextRoutineTask() {
    if (m_RoutineTaskStack.empty() || m_CurrentRoutineCount >= kMaxRoutineCount) return;
    const auto task = std::move(m_RoutineTaskStack.front());
    m_RoutineTaskStack.pop_front();
    ++m_CurrentRoutineCount;
    StartRoutine(RunTask(task, {this, &ResMgr::OnRoutineTaskFinish}));
}

void ResMgr::OnRoutineTaskFinish() {
    --m_CurrentRoutineCount;
    TryStartNextRoutineTask();
}

void ResMgr::Dump() const {
    std::string text =
        Concat("## BEGIN DUMP ALL AssetBundle State", "# ActiveCount:", AssetBundleRes::activeCount(), "\n");
    for (const ResPtr& res : m_ResList)
        if (dynamic_cast<const AssetBundleRes*>(res.get())) text += "    #ABName:" + res->name() + "\n";
    Log::i(text + "## END DUMP ALL AssetBundle State\n");
}

} // namespace Brask
