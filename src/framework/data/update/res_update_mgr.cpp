#include "framework/data/update/res_update_mgr.h"

#include "framework/data/downloads/www_downloader.h"

namespace Brask {

void ResUpdateMgr::AddPackage(ResPackage package, PackageListener listener) {
    m_UpdatePackageList.push_back({std::make_shared<ResPackageHandler>(std::move(package)), std::move(listener)});
}

bool ResUpdateMgr::Begin(Listener listener) {
    if (std::exchange(m_IsUpdateing, true)) return false;
    m_Listener = std::move(listener);
    return true;
}

void ResUpdateMgr::End(bool answer) {
    m_IsUpdateing = false;
    m_UpdateIndex = -1;
    std::exchange(m_Listener, {})(answer);
}

void ResUpdateMgr::CheckUpdate(Listener listener) {
    if (!Begin(std::move(listener))) return;
    if (m_UpdatePackageList.empty()) return End(false);
    m_CheckFinishCount = 0;
    const auto count = [this, all = m_UpdatePackageList.size()] {
        if (++m_CheckFinishCount == all) End(needUpdate());
    };
    for (const Entry& entry : std::vector(m_UpdatePackageList)) entry.handler->CheckUpdateList({this, count});
}

void ResUpdateMgr::StartUpdate(Listener listener) {
    if (Begin(std::move(listener))) UpdateNextPackage();
}

void ResUpdateMgr::UpdateNextPackage() {
    while (++m_UpdateIndex < std::ssize(m_UpdatePackageList)) {
        const auto handler = m_UpdatePackageList[m_UpdateIndex].handler;
        if (handler->needUpdate()) return handler->StartUpdate({this, &ResUpdateMgr::OnPackageUpdateFinish});
    }
    End(!needUpdate());
}

void ResUpdateMgr::OnPackageUpdateFinish() {
    const Entry entry = m_UpdatePackageList[m_UpdateIndex];
    entry.listener(entry.handler->package(), RES_UPDATE_EVENT_FINISH);
    if (currentUpdateHandler() == entry.handler.get()) UpdateNextPackage();
}

void ResUpdateMgr::Clear() {
    for (const Entry& entry : std::exchange(m_UpdatePackageList, {})) entry.handler->Abandon();
    m_Listener = nullptr;
    End(false);
}

bool ResUpdateMgr::needUpdate() const {
    return std::ranges::any_of(m_UpdatePackageList, [](const Entry& entry) { return entry.handler->needUpdate(); });
}

float ResUpdateMgr::alreadyUpdateFileSize() const {
    return Sum(&ResPackageHandler::alreadyUpdateFileSize) +
           static_cast<float>(WWWDownloader::S().alreadyDownloadSize());
}

ResPackageHandler* ResUpdateMgr::currentUpdateHandler() const {
    return m_UpdateIndex < 0 ? nullptr : m_UpdatePackageList[m_UpdateIndex].handler.get();
}

} // namespace Brask
