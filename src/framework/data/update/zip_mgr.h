// Unpacks zip archives, each on a thread of its own, and reports on the main thread.
#pragma once

#include "framework/runtime/core/mono_singleton.h"

namespace Brask {

class ZipMgr : public TMonoSingleton<ZipMgr> {
public:
    using OnZipFinished = Delegate<void(const std::string& zipFilePath, const std::string& outDirPath)>;
    using OnZipError =
        Delegate<void(const std::string& zipFilePath, const std::string& outDirPath, const std::string& errorMsg)>;
    using OnZipProgress = Delegate<void(const std::string& zipFilePath, const std::string& outDirPath, float fraction)>;

    /// Exactly one of `finished` and `error` runs, in a later frame.
    void UnZip(std::string zipFilePath, std::string outDirPath, OnZipFinished finished, OnZipError error,
               OnZipProgress progress = {});
    /// Stops every worker, without a word to its callbacks.
    void Clean() { m_Workers.clear(); }

    /// Extracts at once. False, with an error, when it fails.
    static bool UnZipData(std::string_view inputData, const std::string& outDirPath);
    /// The contents of the first entry. Throws when it cannot be read.
    static std::string UnZipData(std::string_view inputData);

private:
    struct Worker;

    void EachFrame() override;
    void WhenDestroyed() override { Clean(); }

    std::vector<std::shared_ptr<Worker>> m_Workers;
};

} // namespace Brask
