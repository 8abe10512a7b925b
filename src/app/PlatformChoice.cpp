#include "app/PlatformChoice.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform_base/Translatable.h"

namespace {

const char* const kNoDisplay =
    QT_TRANSLATE_NOOP("PlatformChoice", "画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)");

} // namespace

const char* choosePlatform(bool userChose, bool haveX, bool haveWayland)
{
    if (userChose)
        return nullptr;
    if (haveX)
        return "xcb";
    if (haveWayland)
        return "wayland";
    return nullptr;
}

std::optional<int> prepareEnvironment(int argc, char** argv, std::ostream& err,
                                      const Translate& translate)
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    const bool userChose = set("QT_QPA_PLATFORM") || choosesPlatform({argv, argv + argc});
    const bool haveX = set("DISPLAY"), haveWayland = set("WAYLAND_DISPLAY");
    if (!userChose && !haveX && !haveWayland) {
        err << "samurai-darken: " << translate("PlatformChoice", kNoDisplay) << "\n";
        return 1;
    }
    if (const char* platform = choosePlatform(userChose, haveX, haveWayland))
        setenv("QT_QPA_PLATFORM", platform, 1);
    return std::nullopt;
}
