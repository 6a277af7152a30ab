#include "framework/data/resources/web_res.h"

#include "base/text.h"
#include "engine/audio/audio_clip.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "framework/data/files/file_path.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/text/string_hash.h"

namespace Brask {

void WebRes::SetUrl(const std::string& url) {
    if (!url.empty()) m_Url = url;
}

std::string WebRes::localResPath() const {
    return FilePath::persistentDataPath4Photo() + "Photo_" + std::to_string(StringHash(m_Url));
}

void WebRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    SetResState(eResState::kLoading);
    OnDownLoadResult(true);
}

void WebRes::OnDownLoadResult(bool result) {
    if (!result)
        OnResLoadFaild();
    else if (!needDownload())
        SetResState(eResState::kWaiting);
    else
        ResMgr::S().PostRoutineTask(shared_from_this());
}

void WebRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
    m_WWW = nullptr;
}

void WebRes::BeginRequest() {
    m_WWW = std::make_shared<WebRequest>(HttpRequest{.url = address(), .maxBodyBytes = maxBytes()});
}

bool WebRes::IsRequestDone() const {
    return m_WWW->isDone();
}

float WebRes::CalculateProgress() const {
    return m_WWW ? m_WWW->progress() : 0;
}

void WebRes::CompleteRequest() {
    const auto request = std::move(m_WWW);
    std::string error = request->response().error;
    try {
        if (error.empty()) Accept(request->response().body);
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    if (error.empty()) return SetResState(eResState::kReady);
    Log::e("Res:{0}, WWW Errors:{1}", address(), error);
    OnResLoadFaild();
}

void NetImageRes::Accept(const std::string& body) {
    m_Asset = std::make_shared<Texture>(Bitmap::Decode(body));
}

std::string LocalAudioRes::address() const {
    std::string path = url();
    for (const char reserved : std::string_view("% #?"))
        path = ReplaceAll(path, {&reserved, 1}, Format("%{0:X2}", int{reserved}));
    return "file://" + path;
}

void LocalAudioRes::Accept(const std::string& body) {
    m_Asset = std::make_shared<AudioClip>(url(), body);
}

} // namespace Brask
