// Platform services: ads, share, links, background, language, display width.
// Off Android the ad calls do nothing and the interstitial is never ready.
// Every call is recorded by the runtime (the driver's dump lists them).
#pragma once

#include <string>

namespace zr {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void share(const std::string& text) = 0;
    virtual void open_url(const std::string& url) = 0;
    virtual void to_background() = 0;
    virtual std::string language() = 0;  // two-letter code, "" when unknown
    virtual int display_width() = 0;
};

// Headless services: record only.
class NullPlatform : public PlatformServices {
public:
    void share(const std::string&) override {}
    void open_url(const std::string&) override {}
    void to_background() override {}
    std::string language() override { return ""; }
    int display_width() override { return 1280; }
};

// The game-facing calls (they record and then reach the services).
void ads_init(const std::string& unit);
void ads_test_device(const std::string& id);
std::string ads_interstitial_status();  // "Ready" or "Not Ready"
void ads_load_interstitial();
void ads_show_interstitial();
void ads_banner_add(double x, double y, int size_code);
void ads_banner_move(double x, double y);
void ads_banner_show();
void ads_banner_hide();
double ads_banner_width();
void share_text(const std::string& text);
void open_link(const std::string& url);
void send_to_background();
std::string device_language();
int display_width();

}  // namespace zr
