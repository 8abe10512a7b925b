#include "app/CommandLine.h"

namespace {

constexpr std::string_view kUsage =
    "使い方: samurai-darken [オプション]\n"
    "侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。\n"
    "\n"
    "  -h, --help     この説明を表示して終了します\n"
    "      --version  版を表示して終了します\n"
    "\n"
    "Qt のオプション (-platform など) も使えます。\n";

int refuse(const std::string& arg, std::ostream& err)
{
    err << "samurai-darken: 知らないオプションです: " << arg << "\n\n" << kUsage;
    return 2;
}

} // namespace

std::optional<int> HandleOwnOptions(const std::vector<std::string>& args, std::string_view version,
                                    std::ostream& out, std::ostream& err)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--version") {
            out << "samurai-darken " << version << "\n";
            return 0;
        }
        if (arg.rfind("--", 0) == 0)
            return refuse(arg, err);
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftovers(const std::vector<std::string>& args, std::ostream& err)
{
    if (args.size() > 1)
        return refuse(args[1], err);
    return std::nullopt;
}
