// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The platform and display judged before Qt starts, against a made-up
// world: which X displays and sockets answer, and which platforms Qt has.
#include <QLoggingCategory>
#include <QStringList>
#include <gtest/gtest.h>
#include <sstream>

#include "app/PlatformChoice.h"

using namespace darken;

namespace {

// Checks judgePlatform, which picks a Qt platform or gives a status and an explanation, without
// touching a real display. The world it asks is a DisplayTries of three functions, so the tests
// fix each answer. One test runs a table of settings through it and compares status, platform and
// error text. The other checks the log lines of one such judgement. That needs a message handler
// and filter rules that hold for the whole process, so both are put back before the test ends.
const std::vector<std::string> kQtPlatforms{"eglfs", "offscreen", "wayland", "wayland-egl", "xcb"};
const std::vector<std::string> kQtWithoutWayland{"eglfs", "offscreen", "xcb"};
const std::vector<std::string> kNoneFound{};

// An X display answers only as ":0", and a socket only at two full paths. A bare Wayland name
// therefore answers only once it is joined to the runtime directory: "/run/u" and "wayland-1" give
// "/run/u/wayland-1", while "/abs/socket" is used as it stands.
const DisplayTries kWorld{
    [](const std::string& display) { return display == ":0"; },
    [](const std::string& path) { return path == "/run/u/wayland-1" || path == "/abs/socket"; },
    [] { return kQtPlatforms; },
};

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

TEST(PlatformChoice, theDisplayIsTriedAsQtWouldTryItAndWhatFailedIsSaidInOneLine)
{
    const std::string none = "samurai-darken: 画面が見つかりません ";
    // An unset status means the start may go on, 1 that no usable display was found, and 2 that Qt
    // lacks the platform named. In the row "Wayland-EGL:option;xcb;xcb" the name matches whatever
    // its case, the option is dropped, and xcb, listed twice, is reported once.
    const struct {
        std::optional<std::string> chosen;
        std::string x, wayland, runtime;
        const std::vector<std::string>* qt = &kQtPlatforms;
        bool socketGiven = false;
        std::optional<int> status;
        std::string platform, err;
    } cases[] = {
        // Nothing chosen: X where it answers (XWayland too), else Wayland.
        {{}, ":0", "wayland-1", "/run/u", &kQtPlatforms, false, {}, "xcb", ""},
        {{}, ":9", "wayland-1", "/run/u", &kQtPlatforms, false, {}, "wayland", ""},
        {{}, "", "/abs/socket", "", &kQtPlatforms, false, {}, "wayland", ""},
        {{}, "", "", "/run/u", &kQtPlatforms, false, 1, "",
         none + "(DISPLAY も WAYLAND_DISPLAY も設定されていません)"},
        {{}, ":9", "", "/run/u", &kQtPlatforms, false, 1, "", none + "(X の画面 :9 に接続できません)"},
        {{}, ":9", "nosuch", "/run/u", &kQtPlatforms, false, 1, "",
         none + "(X の画面 :9 に接続できません、Wayland のソケット /run/u/nosuch に接続できません)"},
        {{}, "", "wayland-1", "", &kQtPlatforms, false, 1, "",
         none + "(XDG_RUNTIME_DIR が設定されていないので Wayland のソケット wayland-1 が見つかりません)"},
        {{}, "", "wayland-1", "/run/u", &kQtWithoutWayland, false, 1, "",
         none + "(Qt に wayland プラットフォームがないので Wayland の画面 wayland-1 を使えません)"},
        // Chosen: the first platform Qt has whose display answers.
        {"xcb", ":0", "", "/run/u", &kQtPlatforms, false, {}, "", ""},
        {"xcb", "", "wayland-1", "/run/u", &kQtPlatforms, false, 1, "",
         none + "(DISPLAY が設定されていないので X に接続できません)"},
        {"wayland", ":0", "", "/run/u", &kQtPlatforms, false, 1, "",
         none + "(Wayland のソケット /run/u/wayland-0 に接続できません)"},
        {"wayland", "", "", "/run/u", &kQtPlatforms, true, {}, "", ""}, // WAYLAND_SOCKET
        {"wayland;xcb", ":0", "nosuch", "/run/u", &kQtPlatforms, false, {}, "", ""},
        {"Wayland-EGL:option;xcb;xcb", ":9", "nosuch", "/run/u", &kQtPlatforms, false, 1, "",
         none + "(Wayland のソケット /run/u/nosuch に接続できません、X の画面 :9 に接続できません)"},
        {"bogus;xcb", ":9", "", "/run/u", &kQtPlatforms, false, 1, "", none + "(X の画面 :9 に接続できません)"},
        // Qt's other platforms are left to Qt, display or none.
        {"eglfs", "", "", "/run/u", &kQtPlatforms, false, {}, "", ""},
        {"offscreen;xcb", ":9", "", "/run/u", &kQtPlatforms, false, {}, "", ""},
        // A platform Qt does not have.
        {"bogus", ":0", "", "/run/u", &kQtPlatforms, false, 2, "",
         "samurai-darken: Qt にないプラットフォームです: bogus (eglfs, offscreen, wayland, wayland-egl, xcb)"},
        {"wayland", ":0", "wayland-1", "/run/u", &kQtWithoutWayland, false, 2, "",
         "samurai-darken: Qt にないプラットフォームです: wayland (eglfs, offscreen, xcb)"},
        {"", ":0", "", "/run/u", &kQtPlatforms, false, 2, "",
         "samurai-darken: Qt にないプラットフォームです:  (eglfs, offscreen, wayland, wayland-egl, xcb)"},
        // Where Qt's platforms cannot be found, each name is taken as Qt's.
        {"bogus", "", "", "/run/u", &kNoneFound, false, {}, "", ""},
    };
    for (const auto& c : cases) {
        DisplaySetting setting;
        setting.chosen = c.chosen;
        setting.chosenAs = c.chosen.value_or("");
        setting.xDisplay = c.x;
        setting.waylandDisplay = c.wayland;
        setting.runtimeDir = c.runtime;
        setting.waylandSocketGiven = c.socketGiven;
        // Only the platform list differs between rows, so the shared world is copied and that one
        // function replaced. Capturing c by reference is enough, as `tries` does not outlive the
        // pass.
        DisplayTries tries = kWorld;
        tries.qtPlatforms = [&c] { return *c.qt; };
        std::ostringstream err;
        const PlatformVerdict verdict = judgePlatform(setting, tries, err);
        const std::string at = c.chosen.value_or("(none)") + " x=" + c.x + " wayland=" + c.wayland;
        EXPECT_EQ(verdict.status, c.status) << at;
        EXPECT_EQ(verdict.platform, c.platform) << at;
        EXPECT_EQ(firstLine(err.str()), c.err) << at;
        // For status 1 the whole output is compared, so a second line would fail here. The other
        // rows look at the first line alone.
        if (c.status == 1) {
            EXPECT_EQ(err.str(), c.err + "\n") << at << ": one line";
        }
    }
}

// Qt takes a plain function pointer as its message handler, which cannot carry state, so the lines
// are gathered outside it. Messages of other categories are dropped while the handler is
// installed.
QStringList displayLines;
void keepDisplayLines(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("samurai-darken.display"))
        displayLines << message;
}

TEST(PlatformChoice, theChoiceAndEachFallbackAreLoggedOnlyWhenTheRulesAskForThem)
{
    DisplaySetting setting;
    setting.xDisplay = ":9";
    setting.waylandDisplay = "wayland-1";
    setting.runtimeDir = "/run/u";
    std::ostringstream err;
    displayLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDisplayLines);
    EXPECT_EQ(judgePlatform(setting, kWorld, err).platform, "wayland");
    EXPECT_TRUE(displayLines.isEmpty()) << "off by default";

    // The same setting is judged again, so the rule alone accounts for the lines that now appear.
    QLoggingCategory::setFilterRules(QStringLiteral("samurai-darken.display=true"));
    EXPECT_EQ(judgePlatform(setting, kWorld, err).platform, "wayland");
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    // One joined string checks number and order together: X at :9 is tried first and fails, the
    // socket answers, and then wayland is chosen.
    EXPECT_EQ(displayLines.join('|').toStdString(),
              "X display :9 does not answer|Wayland socket /run/u/wayland-1 answers|chose wayland");
}

} // namespace
