#pragma once

#include "base/enum_names.h"
#include "framework/runtime/core/singleton.h"
#include "services/platform/bridges/kelvad_share_adapters.h"

class Texture;

namespace Brask {

// The members of these two are named as the SDK's own constants are.
NAMED_ENUM(ShareType, WeChat, QQ, Weibo)
NAMED_ENUM(LoginType, Wechat, QQ, Mobile, Vistor)

enum class SharePlace { Session, Timeline, Favorite };

/// Shares to, and signs in with, the player's social accounts. Its events are raised on the main thread.
class KelvadShareMgr : public TSingleton<KelvadShareMgr>, public ShareEvents, public SocialLoginEvents {
public:
    using Text = const std::string&;

    void Init();

    // The SDK's constants; null for a value that is no member.
    static AndroidObject GetShareType(ShareType type);
    static AndroidObject GetLoginType(LoginType type);
    static int GetResIdFromName(Text name);

    void ShareImageByPath(ShareType platform, SharePlace place, Text path) {
        Share("shareImageByPath", platform, place, path);
    }
    void ShareImageByResId(ShareType platform, SharePlace place, int mipmapId) {
        Share("shareImageResId", platform, place, mipmapId);
    }
    void ShareWebPage(ShareType platform, SharePlace place, Text url, Text title, Text description, int mipmapId) {
        Share("shareWebpage", platform, place, url, title, description, mipmapId);
    }
    void ShareMusic(ShareType platform, SharePlace place, Text url, Text title, Text description, Text mipmapId) {
        Share("shareMusic", platform, place, url, title, description, mipmapId);
    }
    void ShareVideo(ShareType platform, SharePlace place, Text url, Text title, Text description, Text mipmapId) {
        Share("shareVideo", platform, place, url, title, description, mipmapId);
    }
    void ShareText(ShareType platform, SharePlace place, Text text) { Share("shareText", platform, place, text); }

    void Login(LoginType type);

private:
    static AndroidObject Helper();
    static void Share(const char* method, ShareType platform, SharePlace place, const auto&... content) {
        Helper().Call(method, GetShareType(platform), static_cast<int>(place), content...);
    }
    void OnSingletonInit() override;

    KelvadShareAndroidAdapter m_AndroidShare;
    KelvadLoginAndroidAdapter m_AndroidLogin;
};

namespace KelvadShareUtils {

/// Shares the picture that was cached last. `pic` is cached, and `onCached` run, when there is none or `needCachePic`.
void SharePicByWXSession(const Texture& pic, bool needCachePic, const Action& onCached);

} // namespace KelvadShareUtils
} // namespace Brask
