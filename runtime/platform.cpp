/*
 * Game calls pass through here to the current runtime: share, link and background requests are
 * logged first and then handed to its platform services object, while ad calls go no further than
 * the log. Queries answer at once, from the runtime, the services or a constant.
 */
#include "runtime/platform.h"

#include "runtime/runtime.h"

namespace zr {

// Off Android every ad call is recorded and does nothing; the interstitial
// is never ready and the banner has no width.
void ads_init(const std::string& unit) {
    rt().log_platform_call("ads_init", {unit});
}
void ads_test_device(const std::string& id) {
    rt().log_platform_call("ads_test_device", {id});
}
std::string ads_interstitial_status() {
    rt().log_platform_call("ads_interstitial_status");
    return "Not Ready";
}
void ads_load_interstitial() {
    rt().log_platform_call("ads_load_interstitial");
}
void ads_show_interstitial() {
    rt().log_platform_call("ads_show_interstitial");
}
void ads_banner_add(double x, double y, int size_code) {
    // std::to_string gives doubles six decimals, so x = 10 is logged as 10.000000 while size_code
    // 2 stays 2.
    rt().log_platform_call("ads_banner_add",
                           {std::to_string(x), std::to_string(y), std::to_string(size_code)});
}
void ads_banner_move(double x, double y) {
    rt().log_platform_call("ads_banner_move", {std::to_string(x), std::to_string(y)});
}
void ads_banner_show() {
    rt().log_platform_call("ads_banner_show");
}
void ads_banner_hide() {
    rt().log_platform_call("ads_banner_hide");
}
double ads_banner_width() {
    return 0;
}

void share_text(const std::string& text) {
    rt().log_platform_call("share", {text});
    rt().platform().share(text);
}
void open_link(const std::string& url) {
    rt().log_platform_call("open_url", {url});
    rt().platform().open_url(url);
}
void send_to_background() {
    rt().log_platform_call("to_background");
    rt().platform().to_background();
}
std::string device_language() {
    // A non-empty language on the runtime overrides the platform's, which is asked only otherwise
    // and may itself answer with an empty string.
    if (!rt().language.empty()) return rt().language;
    return rt().platform().language();
}
int display_width() {
    return rt().platform().display_width();
}

}  // namespace zr
