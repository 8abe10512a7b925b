// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <algorithm>
#include <array>

#include "base/Translatable.h"

namespace darken {

namespace {

// Checks the arguments before Qt sees them, against a fixed table of Qt's options.
// handleCommandLine and qtOptionValue both walk the list through qtArgument, which recognizes an
// option, and takesNextArgument, which says whether the following argument belongs to it, so the
// two agree on what is a value. The refusals go through refuse, which prints the reason, the
// offending word and the usage. Element 0 is taken as the program's name throughout.
const char* const kContext = "CommandLine";

// QT_TRANSLATE_NOOP only marks the text for translation and leaves it as it is. Its context must
// stay equal to kContext, under which refuse and handleCommandLine look the text up.
const char* const kUsage = QT_TRANSLATE_NOOP("CommandLine",
    "使い方: samurai-darken [オプション]\n"
    "侍ダルケン: マウスを的の上で斜めに振り下ろして、剣の修行をするゲームです。\n"
    "\n"
    "  -h, --help     この説明を表示して終了します\n"
    "      --version  版を表示して終了します\n"
    "\n"
    "Qt のオプション (-platform など) も使えます。\n");

// What is wrong with a refused word of the command line. The line says
// this first, then the word.
const char* const kExtraArgument = QT_TRANSLATE_NOOP("CommandLine", "余分な引数です");
const char* const kUnknownOption = QT_TRANSLATE_NOOP("CommandLine", "知らないオプションです");
const char* const kMissingValue = QT_TRANSLATE_NOOP("CommandLine", "オプションの値がありません");
const char* const kNotOnThisDisplay = QT_TRANSLATE_NOOP("CommandLine", "この画面では使えないオプションです");
const char* const kUnknownPlatform = QT_TRANSLATE_NOOP("CommandLine", "Qt にないプラットフォームです");

struct QtOption {
    std::string_view name;
    bool takesValue;
    // Also written -name=value.
    bool joinedValue = false;
};

// The options Qt 6.4 takes from an application's command line (as -name
// or --name): QGuiApplication's and QApplication's on every platform, then
// those of the X11 platform alone. A value follows as the next argument.
constexpr std::array kQtOptions{
    QtOption{"platform", true},         QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},  QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},     QtOption{"session", true},
    QtOption{"style", true, true},      QtOption{"stylesheet", true, true},
    QtOption{"qmljsdebugger", true, true}, QtOption{"reverse", false},
    QtOption{"widgetcount", false},     QtOption{"testability", false},
    QtOption{"display", true},          QtOption{"geometry", true},
    QtOption{"title", true},            QtOption{"icon", true},
    QtOption{"name", true},             QtOption{"visual", true},
    QtOption{"nograb", false},          QtOption{"dograb", false},
};

// Qt's option that `arg` is, and whether it carries its value after "=".
struct QtArgument {
    // Points into kQtOptions, or is null when the argument is no option of Qt's. Callers test it
    // before takesNextArgument, which dereferences it.
    const QtOption* option = nullptr;
    bool valueJoined = false;
};

QtArgument qtArgument(std::string_view arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    // One or two dashes are the same: "-style" and "--style" both leave "style". A bare "--"
    // leaves an empty name, which matches nothing.
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                    [&](const QtOption& o) { return o.name == name; });
    // "-style=fusion" is accepted because that option allows a joined value, while "-platform=xcb"
    // counts as unknown.
    if (found == kQtOptions.end() || (equals != std::string_view::npos && !found->joinedValue))
        return {};
    return {&*found, equals != std::string_view::npos};
}

bool takesNextArgument(const QtArgument& a)
{
    return a.option->takesValue && !a.valueJoined;
}

int refuse(const char* why, const std::string& arg, std::ostream& err, const Translate& translate)
{
    err << "samurai-darken: " << translate(kContext, why) << ": " << arg << "\n\n"
        << translate(kContext, kUsage);
    return 2;
}

} // namespace

std::string_view usageText()
{
    return kUsage;
}

std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::string_view version,
                                     std::ostream& out, std::ostream& err, const Translate& translate)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << translate(kContext, kUsage);
            return 0;
        }
        if (arg == "--version") {
            out << "samurai-darken " << version << "\n";
            return 0;
        }
        // An empty argument and a lone "-" land here too, as extra arguments rather than unknown
        // options.
        if (arg.size() < 2 || arg[0] != '-')
            return refuse(kExtraArgument, arg, err, translate);
        const QtArgument qt = qtArgument(arg);
        if (!qt.option)
            return refuse(kUnknownOption, arg, err, translate);
        // Skipped as Qt skips it: "-qwindowtitle --help" is a title.
        if (takesNextArgument(qt) && ++i == args.size())
            return refuse(kMissingValue, arg, err, translate);
    }
    return std::nullopt;
}

std::optional<std::string> qtOptionValue(const std::vector<std::string>& args, std::string_view name)
{
    std::optional<std::string> value;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const QtArgument qt = qtArgument(args[i]);
        if (!qt.option)
            continue;
        // A later option overwrites an earlier one, so "-platform a -platform b" gives "b". One
        // that ends the list without a value leaves the earlier value standing.
        if (qt.option->name == name && takesNextArgument(qt) && i + 1 < args.size())
            value = args[i + 1];
        // The value is stepped over whichever option it belongs to, so in "-title -platform" the
        // second word is a title and not an option.
        if (takesNextArgument(qt))
            ++i;
    }
    return value;
}

int refuseUnknownPlatform(const std::string& choice, const std::vector<std::string>& known,
                          std::ostream& err, const Translate& translate)
{
    // With the choice "foo" and the platforms "xcb" and "offscreen", the refused word reads "foo
    // (xcb, offscreen)".
    std::string named = choice + " (";
    for (std::size_t i = 0; i < known.size(); ++i)
        named += (i ? ", " : "") + known[i];
    return refuse(kUnknownPlatform, named + ")", err, translate);
}

std::optional<int> refuseLeftovers(const std::vector<std::string>& args, std::ostream& err,
                                   const Translate& translate)
{
    // Only the first leftover is named, even when several remain.
    if (args.size() > 1)
        return refuse(kNotOnThisDisplay, args[1], err, translate);
    return std::nullopt;
}

} // namespace darken
