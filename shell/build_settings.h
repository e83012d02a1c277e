// Build settings: the ad unit and test device, the privacy-policy page, the
// store links. Each one can be replaced at configure time (-DZORBLING_AD_UNIT="..."
// and so on).
#pragma once

#ifndef ZORBLING_AD_UNIT
#define ZORBLING_AD_UNIT "ca-app-pub-3940256099942544/1033173712"
#endif
#ifndef ZORBLING_AD_TEST_DEVICE
#define ZORBLING_AD_TEST_DEVICE "ZORBLING-TEST-DEVICE-0001"
#endif
#ifndef ZORBLING_PRIVACY_LINK
#define ZORBLING_PRIVACY_LINK "https://zorbling.example/privacy"
#endif
#ifndef ZORBLING_STORE_LINK
#define ZORBLING_STORE_LINK "https://play.google.com/store/apps/details?id=com.zorbling.party"
#endif
#ifndef ZORBLING_PROMO1_LINK
#define ZORBLING_PROMO1_LINK "https://play.google.com/store/apps/details?id=com.zorbling.rocketpals"
#endif
#ifndef ZORBLING_PROMO2_LINK
#define ZORBLING_PROMO2_LINK \
    "https://play.google.com/store/apps/details?id=com.zorbling.blockbuddies"
#endif

namespace shell {

// The interstitial ad unit the ad service starts with.
inline constexpr const char* kAdUnit = ZORBLING_AD_UNIT;
// The one device that is always served test ads.
inline constexpr const char* kAdTestDevice = ZORBLING_AD_TEST_DEVICE;
// The privacy-policy page the consent screen links to.
inline constexpr const char* kPrivacyLink = ZORBLING_PRIVACY_LINK;
// The app's own store page: the menu's rate button, the rate prompt and the
// share text.
inline constexpr const char* kStoreLink = ZORBLING_STORE_LINK;
// The two apps the result overlay promotes.
inline constexpr const char* kPromoLink1 = ZORBLING_PROMO1_LINK;
inline constexpr const char* kPromoLink2 = ZORBLING_PROMO2_LINK;

// Ad calls are made on Android only.
#ifdef __ANDROID__
inline constexpr bool kAds = true;
#else
inline constexpr bool kAds = false;
#endif

}  // namespace shell
