#pragma once

#include "framework/runtime/core/mono_singleton.h"

namespace Brask {
namespace Plugin {

/// How a platform asks for a review. The base is for the channels that forbid it.
class RateHandler {
public:
    virtual ~RateHandler() = default;
    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    virtual bool IsInSandbox() const { return false; }
};

class RateHandler_Android : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

class RateHandler_Editor : public RateHandler_Android {
public:
    void OpenRatingPage() override;
};

class RateHandler_iOS : public RateHandler {
public:
    void RequestReview() override;
    bool IsInSandbox() const override;
};

} // namespace Plugin

/// Asks the player for a review, on the distribution channels that allow it.
class RateMgr : public TMonoSingleton<RateMgr> {
public:
    void OnSingletonInit() override;

    /// Asks on every `frequency`th call, and says whether this was one. Throws for a frequency below 1.
    bool RequestReviewCount(int frequency);
    void RequestReview() { m_Handler->RequestReview(); }
    void OpenRatingPage() { m_Handler->OpenRatingPage(); }
    bool IsInSandbox() const { return m_Handler->IsInSandbox(); }

    std::string iOS_App_ID() const;
    std::string Android_App_ID() const;

private:
    std::unique_ptr<Plugin::RateHandler> m_Handler = std::make_unique<Plugin::RateHandler>();
    int m_RateCount = 0;
};

} // namespace Brask
