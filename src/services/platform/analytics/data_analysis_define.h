/*
 * Gathers the texts that analytics code sends or stores, so that callers and adapters agree on
 * them. `EmbedSDKAdapter` builds its ignore list from these constants, and a change of text here
 * changes what it holds back. The constants are C strings: `==` between two of them compares
 * addresses, so one side has to be a `std::string`. The two network lists are vectors filled at
 * startup, so the initializer of a global in another source file can't count on finding them
 * ready.
 */
#pragma once

// The vocabulary of analytics: event names, parameter keys, preference keys and the lists of ad networks.

#include <string_view>
#include <vector>

namespace Brask::DataAnalysisDefine {

// Levels and sharing.
inline constexpr const char* EVENTID_STARTLEVEL = "Event_StartLevel";
// Not the same as `LEVELID_OVER` below, whose text is "Level_Over".
inline constexpr const char* EVENTID_OVERLEVEL = "Event_OverLevel";
inline constexpr const char* EVENTID_DYING = "Event_Dying";
inline constexpr const char* EVENTID_REVIVE = "Event_ReviveLevel";
inline constexpr const char* LEVELID_BEGIN = "Level_Begin";
inline constexpr const char* LEVELID_OVER = "Level_Over";
inline constexpr const char* LEVELID_SCORE = "Level_Score";
inline constexpr const char* CHALLENGE_LEVENT = "Level_Challenge";
// The text doesn't follow the constant's name, so look for "Share2Social" in reports.
inline constexpr const char* SHARE_POSTCARD = "Share2Social";

// Ads, the store and panels.
inline constexpr const char* CROSS_EXT = "CrossExt";
inline constexpr const char* SHOW_INTERSTITIAL = "ShowInterstitial";
inline constexpr const char* SHOW_REWARD_VIDEO = "ShowRewardedVideo";
inline constexpr const char* REWARD_VIDEO_STATE = "RewardVideoState";
inline constexpr const char* INTERSTITIAL_STATE = "InterstitialState";
inline constexpr const char* MIXVIEW_STATE = "MixViewState";
// In this and the next two, the text puts "IPU" first where the name has it last.
inline constexpr const char* REWARD_VIDEO_IPU = "IPU_RewardVideo";
inline constexpr const char* INTERSTITIAL_IPU = "IPU_Interstitial";
inline constexpr const char* MIXVIEW_VIDEO_IPU = "IPU_MixView";
inline constexpr const char* IMPRESSION_VIDEO = "Impression_Video";
// Shortened to "Inter" in the text, unlike `INTERSTITIAL_STATE` and `INTERSTITIAL_IPU`.
inline constexpr const char* IMPRESSION_INTERSTITIAL = "Impression_Inter";
inline constexpr const char* IMPRESSION_MIXVIEW = "Impression_MixView";
// A separate event from `W_OPEN_MARKET`, which has a text of its own.
inline constexpr const char* OPEN_MARKET = "OpenMarketRatePage";
inline constexpr const char* AD_DISPLAY = "ShowAD";
inline constexpr const char* PANEL_EVENT = "PanelEvent";
inline constexpr const char* SINGLE_PANEL_EVENT = "SinglePanelEvent";

// Login habits. The last is also the preference that counts the minutes played.
inline constexpr const char* LOGIN_COUNT_INDAY = "Login_Count_InDay";
inline constexpr const char* LOGIN_OUTDAY = "Login_Count_OutDay";
inline constexpr const char* LOGIN_DAILY_COUNT = "Login_Daily_Count";
inline constexpr const char* LOGIN_DAILY_TIMES = "Login_Daily_Times";

// Ad counters.
inline constexpr const char* AD_SHOW_COUNT = "Ad_Show_Count";
// The text says "placement" where the name says platform, here and in the next one.
inline constexpr const char* AD_REQUEST_PLATFORM_COUNT = "ad_request_count_placement";
inline constexpr const char* AD_FILL_PLATFORM_COUNT = "ad_fill_count_placement";
inline constexpr const char* AD_REQUEST_UNITID_COUNT = "ad_request_count_unitid";
inline constexpr const char* AD_FILL_UNITID_COUNT = "ad_fill_count_unitid";
// Shows have a counter by unit id but none by placement, while requests and fills have both.
inline constexpr const char* AD_SHOW_UNITID_COUNT = "ad_show_count_unitid";

// The publisher's scheme.
inline constexpr const char* W_AD_CONTENT = "w_ad_content";
inline constexpr const char* W_REWARD_LINEITEM_CONTENT = "w_reward_lineitem_content";
inline constexpr const char* W_REWARD_ADUNIT_CONTENT = "w_reward_adunit_content";
// One of the nine events that `EmbedSDKAdapter` doesn't pass on. The others are the request, fill,
// impression, show, click, close and reward events below, and `W_APP_START`.
inline constexpr const char* W_AD_TRIGGER = "w_ad_trigger";
inline constexpr const char* AD_IPU_KEY = "ad_ipu_key";
inline constexpr const char* W_TOKEN_ACQUIRE = "w_token_acquire";
inline constexpr const char* W_AD_REQUEST = "w_ad_request";
inline constexpr const char* W_AD_FILL = "w_ad_fill";
inline constexpr const char* W_AD_IMP = "w_ad_imp";
// Distinct from `W_AD_IMP`; a filter meant for both has to name both, as the one in
// `EmbedSDKAdapter` does.
inline constexpr const char* W_AD_SHOW = "w_ad_show";
inline constexpr const char* W_AD_CLICK = "w_ad_click";
inline constexpr const char* W_AD_CLOSE = "w_ad_close";
inline constexpr const char* W_AD_REWARD = "w_ad_reward";
inline constexpr const char* W_RATE_STAR = "w_rate_star";
inline constexpr const char* W_OPEN_MARKET = "w_open_market_rate_page";
inline constexpr const char* W_GUIDE = "w_guide";
// The only name in the ignore list of `EmbedSDKAdapter` that isn't about ads. `W_APP_INSTALL`
// isn't in that list.
inline constexpr const char* W_APP_START = "w_app_start";
inline constexpr const char* W_APP_INSTALL = "w_first_install";
inline constexpr const char* W_PLAY_TIME = "w_play_time";
inline constexpr const char* W_CHECK_IN = "w_check_in";
inline constexpr const char* W_STAGE_UNLOCK = "w_stage_unlock";
inline constexpr const char* W_STAGE_UPDATE = "w_stage_update";
// The spelling is part of the event's name. With another one, new reports would no longer fall
// under the same name as earlier ones.
inline constexpr const char* W_COIN_AQUIRED = "w_coin_aquired";
inline constexpr const char* W_SMALL_GAME = "w_small_game";
inline constexpr const char* W_TOOL_USED = "w_tool_used";
inline constexpr const char* W_TOOL_UPDATE = "w_tool_update";
// The names that begin with "c_" aren't in the ignore list of `EmbedSDKAdapter`, so `C_AD_CLICK`
// and `C_AD_SHOW` get past it where `W_AD_CLICK` and `W_AD_SHOW` don't.
inline constexpr const char* C_STAGE_FINISH = "c_stage_finish";
inline constexpr const char* C_PLAYER_ACTION = "c_action";
inline constexpr const char* C_AD_SCENE_OPEN = "c_ad_scene";
inline constexpr const char* C_AD_CLICK = "c_click_ad";
inline constexpr const char* C_AD_SHOW = "c_ad_show";
inline constexpr const char* W_PAGE_VIEW = "w_page_view";
// The text is just "w_click", without the word page.
inline constexpr const char* W_PAGE_CLICK = "w_click";
inline constexpr const char* W_ENGAGEMENT = "w_engagement";
inline constexpr const char* W_LOG_IN = "w_log_in";
// This and the next two have no "w_" in their text, so a search or filter by that prefix misses
// them.
inline constexpr const char* W_USER_ID = "user_id";
inline constexpr const char* W_GET_COINS = "get_coin";
inline constexpr const char* W_FIRST_GET_COINS = "first_get_coin";

// Ad parameters.
inline constexpr const char* ATTR_AD_CLICK_TYPE = "type";
inline constexpr const char* ATTR_PID = "pid";
inline constexpr const char* ATTR_SDK_NAME = "sdk_name";
inline constexpr const char* ATTR_SDK_ECPM = "ecpm";
inline constexpr const char* ATTR_AD_SOURCE = "source";
inline constexpr const char* AD_SDK_ITEM_ID = "item_id";
inline constexpr const char* ATTR_CONTENT_TITLE = "content_title";
// Not the key "revenue" that `EmbedSDKAdapter` adds to events with a value. An entry under this
// key therefore stands beside that one and doesn't replace it.
inline constexpr const char* ATTR_SDK_VALUE = "attr_revenue";
inline constexpr const char* ATTR_WATCH_AD = "attr_watch_ad";

// Ads in the distribution channels' scheme.
inline constexpr const char* TT_AD_SHOW = "ad_show";
inline constexpr const char* TT_AD_POSITION = "ad_position";
// `TTCustomEvt_Quest` uses the same key text for the result of a quest, so only the event's name
// tells the two apart.
inline constexpr const char* TT_IS_AD_SUCCESS = "is_success";
inline constexpr const char* TT_AD_CLICK = "ad_button_click";
inline constexpr const char* TT_AD_VIEW = "ad_view";
inline constexpr const char* TT_AD_COMPLETE = "is_completed";

// Conversion actions.
inline constexpr const char* START_APP = "START_APP";
// From `START_APP` to `PRODUCT_RECOMMEND`, each text equals its constant's name.
// `ConversionAction::LogAction` hands the action on unchanged.
inline constexpr const char* PAGE_VIEW = "PAGE_VIEW";
inline constexpr const char* REGISTER = "REGISTER";
inline constexpr const char* VIEW_CONTENT = "VIEW_CONTENT";
inline constexpr const char* CONSULT = "CONSULT";
inline constexpr const char* ADD_TO_CART = "ADD_TO_CART";
inline constexpr const char* PURCHASE = "PURCHASE";
inline constexpr const char* SEARCH = "SEARCH";
inline constexpr const char* ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
inline constexpr const char* INITIATE_CHECKOUT = "INITIATE_CHECKOUT";
inline constexpr const char* COMPLETE_ORDER = "COMPLETE_ORDER";
inline constexpr const char* DOWNLOAD_APP = "DOWNLOAD_APP";
inline constexpr const char* RATE = "RATE";
inline constexpr const char* RESERVATION = "RESERVATION";
inline constexpr const char* SHARE = "SHARE";
inline constexpr const char* APPLY = "APPLY";
inline constexpr const char* CLAIM_OFFER = "CLAIM_OFFER";
inline constexpr const char* NAVIGATE = "NAVIGATE";
inline constexpr const char* PRODUCT_RECOMMEND = "PRODUCT_RECOMMEND";

// The hub's own keys.
inline constexpr const char* FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2019";
// A different key from `FIRST_INSTALL_TIMESTAMP`, though the two begin alike. The digits at the
// end belong to the key: under a changed key, a value saved earlier is no longer found.
inline constexpr const char* FIRST_INSTALL_TIME = "game_first_install_time_9999";
inline constexpr const char* REMAIN_EVENT_DAY = "remain_event_day_record_2020";
// A pattern, not a finished name: the day goes in place of {0}, so day 3 gives "day3_remain".
inline constexpr const char* REMAIN_EVENT_ID = "day{0}_remain";
inline constexpr const char* HAS_RETENTION = "retention_flag_day1";
// Not what the pattern above gives for day 1, which is "day1_remain".
inline constexpr const char* DAY1_RETENTION = "day1_retention";

/// A network's position here is its number in ad events.
extern const std::vector<std::string_view> PLATFORMLIST;
/// The networks as the ad-mediation SDK numbers them.
extern const std::vector<std::string_view> KelvadsdkPlatformList;
/// From the second numbering to the first; the number of "unknown" when there is no match.
int GetPlatformIndexByKelvadsdkIndex(int index);

} // namespace Brask::DataAnalysisDefine
