/*
 * Shows the picture behind m_Url, with one counted reference and one listener on each resource
 * held in m_Res or m_PreRes. RequestUpdateImage moves the current resource to m_PreRes and starts
 * the new one, whose end releases the old.
 */
#include "framework/data/images/net_image_view.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/data/resources/res_mgr.h"

namespace Brask {

void NetImageView::WhenCreated() {
    if (!m_Image) m_Image = GetComponent<RawImage>();
    RequestUpdateImage();
}

void NetImageView::WhenDestroyed() {
    Release(m_Res);
    Release(m_PreRes);
}

void NetImageView::SetImageUrl(const std::string& url) {
    if (std::exchange(m_Url, url) != url) RequestUpdateImage();
}

// Undoes both the AddRef and the listener of RequestUpdateImage, so the two must be given
// together.
void NetImageView::Release(ResPtr& held) {
    if (!held) return;
    held->UnRegisteResListener({this, &NetImageView::OnResLoadFinish});
    std::exchange(held, nullptr)->SubRef();
}

void NetImageView::RequestUpdateImage() {
    Release(m_PreRes);
    // Releasing here leaves m_PreRes null below, which hides the image. Otherwise the old picture
    // stays on until the new load ends.
    if (m_HideWhenLoading) Release(m_Res);
    m_PreRes = std::move(m_Res);
    if (m_Image && !m_PreRes) m_Image->SetEnabled(false);
    if (m_Url.empty()) return;

    // m_Res is set before LoadAsync because OnResLoadFinish compares against it.
    const ResPtr res = m_Res = ResMgr::S().GetRes(m_PrefixKey + m_Url, true);
    if (!res) return;
    res->AddRef();
    res->RegisteResListener({this, &NetImageView::OnResLoadFinish});
    res->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool result, IRes& res) {
    if (&res != m_Res.get()) return; // The picture before this one has come after all.
    Release(m_PreRes);
    if (!m_Image || !result) return;
    m_Image->SetEnabled(true);
    m_Image->SetTexture(res.asset().As<Texture>());
    m_ShowCallback();
}

} // namespace Brask
