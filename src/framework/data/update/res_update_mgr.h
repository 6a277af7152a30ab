// Checks every registered package against the server, and updates them one after another.
#pragma once

#include "framework/data/update/res_package_handler.h"

namespace Brask {

class ResUpdateMgr : public TSingleton<ResUpdateMgr> {
public:
    static constexpr int RES_UPDATE_EVENT_FINISH = 1;
    using PackageListener = Delegate<void(const ResPackage&, int eventId)>;
    using Listener = Delegate<void(bool)>;

    void AddPackage(ResPackage package, PackageListener listener = {});
    /// The listener hears whether anything needs an update. Does nothing while busy.
    void CheckUpdate(Listener listener);
    /// The listener hears whether nothing is left to update. Does nothing while busy.
    void StartUpdate(Listener listener);
    /// Forgets the packages and the listeners, and gives up what is under way.
    void Clear();

    bool isUpdateing() const { return m_IsUpdateing; }
    bool needUpdate() const;
    float needUpdateFileSize() const { return Sum(&ResPackageHandler::needUpdateFileSize); }
    int needUpdateFileCount() const { return Sum(&ResPackageHandler::needUpdateFileCount); }
    int alreadyUpdateFileCount() const { return Sum(&ResPackageHandler::alreadyUpdateFileCount); }
    /// Counts what has come of the file now downloading.
    float alreadyUpdateFileSize() const;
    /// Null unless a package is being updated.
    ResPackageHandler* currentUpdateHandler() const;

private:
    struct Entry {
        std::shared_ptr<ResPackageHandler> handler;
        PackageListener listener;
    };

    template <class T>
    T Sum(T (ResPackageHandler::*part)() const) const {
        T sum = 0;
        for (const Entry& entry : m_UpdatePackageList) sum += (*entry.handler.*part)();
        return sum;
    }

    bool Begin(Listener listener);
    void End(bool answer);
    void UpdateNextPackage();
    void OnPackageUpdateFinish();

    std::vector<Entry> m_UpdatePackageList;
    Listener m_Listener;
    size_t m_CheckFinishCount = 0;
    int m_UpdateIndex = -1;
    bool m_IsUpdateing = false;
};

} // namespace Brask
