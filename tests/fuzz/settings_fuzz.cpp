// libFuzzer target over the settings and privacy readers (built only with
// -DZORBLING_FUZZ=ON, see the README). Any bytes in, valid globals out.
#ifdef ZORBLING_FUZZ_TARGET

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/runtime.h"
#include "tests/fuzz/settings_check.h"

namespace {

struct World {
    World() {
        // A RAM folder when there is one: every input is written and saved.
        char tmpl[] = "/dev/shm/zorbling-fuzz-XXXXXX";
        char tmpl2[] = "/tmp/zorbling-fuzz-XXXXXX";
        const char* d = access("/dev/shm", W_OK) == 0 ? mkdtemp(tmpl) : nullptr;
        if (!d) d = mkdtemp(tmpl2);
        dir = d ? d : "/tmp";
        rt.headless = true;
        rt.data_dir = dir;
        rt.seed(1);
    }
    ~World() {
        const std::string prefix = dir + "/";
        std::remove((prefix + "configzorb.ini").c_str());
        std::remove((prefix + "politica.ini").c_str());
        rmdir(dir.c_str());
    }
    std::string dir;
    zr::Runtime rt;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const std::string why = fuzzcheck::settings_and_policy(world.dir, data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "settings fuzz: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}

#endif
