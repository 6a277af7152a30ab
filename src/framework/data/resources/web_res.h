// The kinds of resource that are fetched from an address into memory. They load only asynchronously.
#pragma once

#include "framework/data/resources/abstract_res.h"
#include "framework/data/resources/download_task.h"

class WebRequest;

namespace Brask {

class WebRes : public AbstractRes, public IDownloadTask {
public:
    /// An empty address is ignored.
    void SetUrl(const std::string& url);

    std::string localResPath() const override;
    bool needDownload() const override { return refCount() > 0; }
    std::string url() const override { return m_Url; }
    void OnDownLoadResult(bool result) override;

    void LoadAsync() override;
    void OnCacheReset() override;

protected:
    template <class Kind>
    static std::shared_ptr<Kind> FromPoolWithUrl(const std::string& name) {
        const auto res = FromPool<Kind>(name);
        res->SetUrl(name.substr(Kind::PREFIX_KEY.size()));
        return res;
    }

    virtual std::string address() const { return m_Url; }
    /// A picture or a text of a page; a longer body is refused.
    virtual int64_t maxBytes() const { return 16 << 20; }
    /// Makes the payload; throws when the body is not of its kind.
    virtual void Accept(const std::string& body) = 0;

private:
    void BeginRequest() override;
    bool IsRequestDone() const override;
    void CompleteRequest() override;
    float CalculateProgress() const override;

    std::string m_Url;
    std::shared_ptr<WebRequest> m_WWW;
};

class NetImageRes : public WebRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetImage:";
    static std::shared_ptr<NetImageRes> Allocate(const std::string& name) { return FromPoolWithUrl<NetImageRes>(name); }
    void Recycle2Cache() override { ToPool<NetImageRes>(); }

private:
    void Accept(const std::string& body) override;
};

class NetTextRes : public WebRes {
public:
    static constexpr std::string_view PREFIX_KEY = "NetText:";
    static std::shared_ptr<NetTextRes> Allocate(const std::string& name) { return FromPoolWithUrl<NetTextRes>(name); }
    void Recycle2Cache() override { ToPool<NetTextRes>(); }
    std::string rawAsset() const override { return m_RawAsset; }

private:
    void Accept(const std::string& body) override { m_RawAsset = body; }
    void OnReleaseRes() override { m_RawAsset.clear(); }

    std::string m_RawAsset;
};

/// An Ogg Vorbis file on this device.
class LocalAudioRes : public WebRes {
public:
    static constexpr std::string_view PREFIX_KEY = "LocalMusic:";
    static std::shared_ptr<LocalAudioRes> Allocate(const std::string& name) {
        return FromPoolWithUrl<LocalAudioRes>(name);
    }
    void Recycle2Cache() override { ToPool<LocalAudioRes>(); }
    std::string localResPath() const override { return url(); }

private:
    std::string address() const override;
    int64_t maxBytes() const override { return 256 << 20; } ///< A piece of music of the player's own, read whole.
    void Accept(const std::string& body) override;
};

} // namespace Brask
