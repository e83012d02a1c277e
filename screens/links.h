// The screens' build settings: the store links (they live with the other build
// settings) and the banner's size code.
#pragma once

#include "shell/build_settings.h"

namespace screens {

using shell::kPromoLink1;
using shell::kPromoLink2;
using shell::kStoreLink;

// The banner's size code, as the ad service numbers its sizes.
inline constexpr int kBannerSize = 6;

}  // namespace screens
