/*
 * Copies ad records from C++ into new Java objects, one setter call per field. Both converters
 * work the same way: make the record and its content object, let one shared helper fill the
 * content, then attach it to the record with a setter of its own.
 */
#include "services/platform/bridges/tracker_info.h"

#include "engine/bridge/android.h"

namespace Brask::Advertisers {
namespace {

void Fill(const AndroidObject& target, const AdContentInfo& content) {
    target.Call("setAdMode", content.adMode);
    target.Call("setAdvertiser", content.advertiser);
    target.Call("setBody", content.body);
    target.Call("setCallToAction", content.callToAction);
    target.Call("setClickUrl", content.clickUrl);
    target.Call("setIconUrl", content.iconUrl);
    target.Call("setImageUrl", content.imageUrl);
    target.Call("setPkgName", content.pkgName);
    target.Call("setPrice", content.price);
    target.Call("setRating", content.rating);
    target.Call("setStore", content.store);
    target.Call("setSubTitle", content.subTitle);
    target.Call("setTitle", content.title);
    target.Call("setVideoUrl", content.videoUrl);
}

} // namespace

AndroidObject ToJavaTrackInfo(const TrackerInfo* info) {
    const AndroidObject record = Android::New(TrackInfoClassName), content = Android::New(AdContentInfoClassName);
    // The Java object goes back as its constructor left it; the content object made above is then
    // never attached.
    if (!info) return record;
    Fill(content, info->content);
    record.Call("setAdContentInfo", content);
    record.Call("setAdType", info->adType);
    record.Call("setAdUnitId", info->adUnitId);
    record.Call("setAdUnitName", info->adUnitName);
    record.Call("setECPM", info->eCPM);
    record.Call("setNetworkAdUnitId", info->networkAdUnitId);
    // This sends the integer list position held in `network`, not a network's name.
    record.Call("setNetworkId", info->network);
    return record;
}

// A `TrackerInfo` pointer converts to this parameter too. The result then carries the unit's
// fields but not the network, eCPM or network unit id.
AndroidObject ToJavaAdUnitInfo(const AdUnitInfo* info) {
    const AndroidObject record = Android::New(AdUnitInfoClassName), content = Android::New(AdContentInfoClassName);
    if (!info) return record;
    Fill(content, info->content);
    record.Call("setAdUnitId", info->adUnitId);
    record.Call("setAdUnitName", info->adUnitName);
    record.Call("setAdType", info->adType);
    record.Call("setAdContentInfo", content);
    return record;
}

} // namespace Brask::Advertisers
