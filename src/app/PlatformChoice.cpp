#include "app/PlatformChoice.h"

#include <cstdlib>
#include <cstring>

const char* ChoosePlatform(bool userChose, bool haveX, bool haveWayland)
{
    if (userChose)
        return nullptr;
    if (haveX)
        return "xcb";
    if (haveWayland)
        return "wayland";
    return nullptr;
}

void PrepareEnvironment(int argc, char** argv)
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    bool userChose = set("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            userChose = true;
    if (const char* platform = ChoosePlatform(userChose, set("DISPLAY"), set("WAYLAND_DISPLAY")))
        setenv("QT_QPA_PLATFORM", platform, 1);
}
