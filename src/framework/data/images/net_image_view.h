// Shows a picture downloaded from an address.
#pragma once

#include "engine/scene/component.h"
#include "framework/data/resources/abstract_res.h"

class RawImage;

namespace Brask {

class NetImageView : public Component {
    COMPONENT(NetImageView, Component)

public:
    const std::string& imageUrl() const { return m_Url; }
    void SetImageUrl(const std::string& url);
    const std::string& prefixKey() const { return m_PrefixKey; }
    void SetPrefixKey(std::string key) { m_PrefixKey = std::move(key); }

    /// Called each time a picture is shown.
    void RegisterShowCallback(Action callBack) { m_ShowCallback = std::move(callBack); }
    void RequestUpdateImage();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnResLoadFinish(bool result, IRes& res);
    void Release(ResPtr& held);

    /// The picture being shown or loaded, and the one before it while that stays on show.
    ResPtr m_Res, m_PreRes;
    Action m_ShowCallback;

    OptionalRef<RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    bool m_HideWhenLoading = true;
    FIELDS(m_Image, m_PrefixKey, m_Url, m_HideWhenLoading)
};

} // namespace Brask
