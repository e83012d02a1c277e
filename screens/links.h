// Build settings of the screens: the store links. Each link can
// be replaced at configure time (-DZORBLING_STORE_LINK="..." and so on).
#pragma once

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

namespace screens {

// The app's own store page: the rate button, the rate prompt and the share text.
inline constexpr const char* kStoreLink = ZORBLING_STORE_LINK;
// The two promoted apps of the result overlay.
inline constexpr const char* kPromoLink1 = ZORBLING_PROMO1_LINK;
inline constexpr const char* kPromoLink2 = ZORBLING_PROMO2_LINK;

// The banner's size code, as the ad service numbers its sizes.
inline constexpr int kBannerSize = 6;

}  // namespace screens
