#include "framework/data/update/zip_mgr.h"

#include "framework/data/update/zip_reader.h"
#include "framework/runtime/core/log.h"

#include <thread>

namespace Brask {

struct ZipMgr::Worker {
    void Run(const std::stop_token& stop) {
        try {
            ZipReader::OfFile(zipFilePath).ExtractTo(outDirPath, progress, stop);
        } catch (const std::exception& error) {
            failure = error.what();
            if (!stop.stop_requested()) Log::e(*failure);
        }
        isFinished = true;
    }

    const std::string zipFilePath, outDirPath;
    const OnZipFinished onFinished;
    const OnZipError onError;
    const OnZipProgress onProgress;

    ZipProgress progress{};
    std::optional<std::string> failure{}; ///< The worker's own until `isFinished`.
    std::atomic<bool> isFinished = false;
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

void ZipMgr::UnZip(std::string zipFilePath, std::string outDirPath, OnZipFinished finished, OnZipError error,
                   OnZipProgress progress) {
    m_Workers.emplace_back(new Worker{std::move(zipFilePath), std::move(outDirPath), std::move(finished),
                                      std::move(error), std::move(progress)});
}

void ZipMgr::EachFrame() {
    // A callback may add workers, or clean them all away.
    for (const auto& worker : std::vector(m_Workers.rbegin(), m_Workers.rend())) {
        if (std::ranges::count(m_Workers, worker) == 0) continue;
        const bool isFinished = worker->isFinished;
        if (isFinished) std::erase(m_Workers, worker);
        if (isFinished && worker->failure) {
            worker->onError(worker->zipFilePath, worker->outDirPath, *worker->failure);
            continue;
        }
        worker->onProgress(worker->zipFilePath, worker->outDirPath, worker->progress.fraction());
        if (isFinished) worker->onFinished(worker->zipFilePath, worker->outDirPath);
    }
}

bool ZipMgr::UnZipData(std::string_view inputData, const std::string& outDirPath) {
    try {
        ZipProgress unwatched;
        ZipReader::OfBytes(inputData).ExtractTo(outDirPath, unwatched);
        return true;
    } catch (const std::exception& error) {
        Log::e("Unzip Data error: {0}", error.what());
        return false;
    }
}

std::string ZipMgr::UnZipData(std::string_view inputData) {
    return ZipReader::OfBytes(inputData).ReadFirstEntry();
}

} // namespace Brask
