// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "app/PlatformChoice.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/CommandLine.h"
#include "base/Translatable.h"
#include "desktop/DisplayServers.h"
#include "session/SessionEnvironment.h"

namespace darken {

// Which display and platform were chosen, and each one passed over, for a
// maintainer: off unless QT_LOGGING_RULES turns on samurai-darken.display.
Q_LOGGING_CATEGORY(displayLog, "samurai-darken.display", QtWarningMsg)

namespace {

// Settles, before Qt starts, which windowing platform to use by trying the displays themselves.
// prepareEnvironment gathers the command line and the environment into a DisplaySetting, and
// judgePlatform walks the candidates with one Judgement. The first candidate that passes ends the
// walk. Each display that fails leaves a text in the Judgement, and nothingReached joins these
// into one line, so it has to run after the tries. Only a platform picked by the game itself goes
// back into QT_QPA_PLATFORM; a player's own choice stays as given.
const char* const kContext = "PlatformChoice";

const char* const kNoDisplay =
    QT_TRANSLATE_NOOP("PlatformChoice", "画面が見つかりません (DISPLAY も WAYLAND_DISPLAY も設定されていません)");
//: %1: what was tried, each as one of the texts below, joined by "、".
const char* const kNothingReached = QT_TRANSLATE_NOOP("PlatformChoice", "画面が見つかりません (%1)");
//: Joins what was tried.
const char* const kJoin = QT_TRANSLATE_NOOP("PlatformChoice", "、");
//: %1: the X display, such as :0.
const char* const kXRefused = QT_TRANSLATE_NOOP("PlatformChoice", "X の画面 %1 に接続できません");
const char* const kXUnset = QT_TRANSLATE_NOOP("PlatformChoice", "DISPLAY が設定されていないので X に接続できません");
//: %1: the path of the Wayland socket.
const char* const kWaylandRefused = QT_TRANSLATE_NOOP("PlatformChoice", "Wayland のソケット %1 に接続できません");
//: %1: the name of the Wayland socket, such as wayland-0.
const char* const kNoRuntimeDir =
    QT_TRANSLATE_NOOP("PlatformChoice", "XDG_RUNTIME_DIR が設定されていないので Wayland のソケット %1 が見つかりません");
//: %1: the Wayland display, such as wayland-0.
const char* const kNoWaylandPlatform =
    QT_TRANSLATE_NOOP("PlatformChoice", "Qt に wayland プラットフォームがないので Wayland の画面 %1 を使えません");

// Qt's name for the platform of one entry of a choice: its first word
// before ":", in lower case, as Qt takes it.
std::string platformName(const std::string& entry)
{
    // Leading colons are skipped and the name ends at the next one: ":XCB:a" starts at 1, takes
    // three characters and becomes "xcb". Without a later colon, substr cuts the oversized length
    // at the end of the entry.
    std::size_t start = entry.find_first_not_of(':');
    if (start == std::string::npos)
        return {};
    std::string name = entry.substr(start, entry.find(':', start) - start);
    // tolower is undefined for negative values, so each character passes through unsigned char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Splits a choice at ";" and leaves out empty parts, keeping the order. "wayland;;xcb" gives
// "wayland" from 0 to 7, nothing at 8, then "xcb" from 9 to the end at 12.
std::vector<std::string> entries(const std::string& choice)
{
    std::vector<std::string> list;
    std::size_t start = 0;
    // After the last part, start is size + 1, which ends the loop. A trailing ";" leaves start
    // equal to size, and that round adds nothing.
    while (start <= choice.size()) {
        const std::size_t end = std::min(choice.find(';', start), choice.size());
        if (end > start)
            list.push_back(choice.substr(start, end - start));
        start = end + 1;
    }
    return list;
}

// Matches "wayland" and names such as "wayland-egl", but not "waylandx". The name must already be
// in lower case, as platformName returns it.
bool isWayland(const std::string& name)
{
    return name == "wayland" || name.rfind("wayland-", 0) == 0;
}

// One judgement: the tries made, and what each found.
class Judgement {
public:
    // Keeps references only, so the setting, the tries and the translation must outlive the
    // judgement.
    Judgement(const DisplaySetting& setting, const DisplayTries& tries, const Translate& translate)
        : setting_(setting), tries_(tries), translate_(translate)
    {
    }

    bool qtHas(const std::string& name)
    {
        const std::vector<std::string>& known = qtPlatforms();
        return known.empty() || std::find(known.begin(), known.end(), name) != known.end();
    }

    // Asks for the list at the first need and keeps it. An empty answer is kept too, since known_
    // then holds a value, so the search runs at most once per judgement.
    const std::vector<std::string>& qtPlatforms()
    {
        if (!known_)
            known_ = tries_.qtPlatforms();
        return *known_;
    }

    // True when the X display answers. Otherwise the reason is noted through failed(), whose false
    // becomes the result.
    bool reachX()
    {
        if (setting_.xDisplay.empty()) {
            qCInfo(displayLog) << "X: no DISPLAY";
            return failed(kXUnset, "");
        }
        const bool answers = tries_.xAnswers(setting_.xDisplay);
        qCInfo(displayLog) << "X display" << setting_.xDisplay.c_str() << (answers ? "answers" : "does not answer");
        return answers || failed(kXRefused, setting_.xDisplay);
    }

    // As libwayland finds the socket: WAYLAND_DISPLAY, or wayland-0, in
    // the runtime folder unless it is a path.
    bool reachWayland()
    {
        if (setting_.waylandSocketGiven) {
            qCInfo(displayLog) << "Wayland: WAYLAND_SOCKET given, taken as it is";
            return true;
        }
        // The default also means that front() below has a character to read.
        const std::string name = setting_.waylandDisplay.empty() ? "wayland-0" : setting_.waylandDisplay;
        // An absolute path is tried as it stands, so it works without a runtime folder.
        if (name.front() == '/')
            return socketAnswers(name) || failed(kWaylandRefused, name);
        if (setting_.runtimeDir.empty()) {
            qCInfo(displayLog) << "Wayland: no XDG_RUNTIME_DIR for" << name.c_str();
            return failed(kNoRuntimeDir, name);
        }
        const std::string path = setting_.runtimeDir + "/" + name;
        return socketAnswers(path) || failed(kWaylandRefused, path);
    }

    bool socketAnswers(const std::string& path)
    {
        const bool answers = tries_.socketAnswers(path);
        qCInfo(displayLog) << "Wayland socket" << path.c_str() << (answers ? "answers" : "does not answer");
        return answers;
    }

    // Notes why a try failed and returns false, so that callers can write "answers ||
    // failed(...)". Texts are compared with their values filled in: "xcb;xcb" reports one X
    // display once, while two different sockets would both be listed.
    bool failed(const char* what, const std::string& value)
    {
        const std::string text = withValues(translate_(kContext, what), {value});
        if (std::find(tried_.begin(), tried_.end(), text) == tried_.end())
            tried_.push_back(text);
        return false;
    }

    // Both callers get here only after at least one failed try, so the list inside the brackets is
    // not empty.
    int nothingReached(std::ostream& err) const
    {
        std::string tried;
        for (const std::string& text : tried_)
            tried += (tried.empty() ? "" : translate_(kContext, kJoin)) + text;
        err << "samurai-darken: " << withValues(translate_(kContext, kNothingReached), {tried}) << "\n";
        return 1;
    }

private:
    const DisplaySetting& setting_;
    const DisplayTries& tries_;
    const Translate& translate_;
    // Nothing until qtPlatforms() first asks, which differs from an empty list.
    std::optional<std::vector<std::string>> known_;
    std::vector<std::string> tried_;
};

} // namespace

PlatformVerdict judgePlatform(const DisplaySetting& setting, const DisplayTries& tries,
                              std::ostream& err, const Translate& translate)
{
    Judgement judgement(setting, tries, translate);
    if (!setting.chosen) {
        // With neither variable set there is nothing to try, and one text naming both replaces the
        // list of failures.
        if (setting.xDisplay.empty() && setting.waylandDisplay.empty()) {
            err << "samurai-darken: " << translate(kContext, kNoDisplay) << "\n";
            return {1, {}};
        }
        // The check for an empty display keeps reachX from noting an unset DISPLAY when only
        // Wayland is on offer. An X display that answers returns here, before Qt's platforms are
        // looked up.
        if (!setting.xDisplay.empty() && judgement.reachX()) {
            qCInfo(displayLog) << "chose xcb";
            return {std::nullopt, "xcb"};
        }
        if (!setting.waylandDisplay.empty()) {
            if (!judgement.qtHas("wayland")) {
                qCInfo(displayLog) << "Qt has no wayland platform";
                judgement.failed(kNoWaylandPlatform, setting.waylandDisplay);
            } else if (judgement.reachWayland()) {
                qCInfo(displayLog) << "chose wayland";
                return {std::nullopt, "wayland"};
            }
        }
        qCInfo(displayLog) << "no display answers";
        return {judgement.nothingReached(err), {}};
    }

    // Separates the two refusals after the loop: no entry that Qt knows, or known platforms whose
    // displays did not answer.
    bool qtHasOne = false;
    for (const std::string& entry : entries(*setting.chosen)) {
        const std::string name = platformName(entry);
        // Qt passes over a name it does not have, and tries the next.
        if (name.empty() || !judgement.qtHas(name)) {
            qCInfo(displayLog) << "Qt has no platform" << name.c_str() << "of" << setting.chosenAs.c_str() << ", next";
            continue;
        }
        qtHasOne = true;
        // Only xcb and the Wayland family have a display to try; another name that Qt has is
        // accepted untried.
        if (name == "xcb" ? judgement.reachX() : isWayland(name) ? judgement.reachWayland() : true) {
            qCInfo(displayLog) << "chose" << entry.c_str() << "of" << setting.chosenAs.c_str();
            // Both fields stay empty: go on, and leave QT_QPA_PLATFORM alone, since Qt reads the
            // same choice itself.
            return {};
        }
        qCInfo(displayLog) << entry.c_str() << "of" << setting.chosenAs.c_str() << "does not answer, next";
    }
    // Also reached when the choice holds no entry at all, such as ";".
    if (!qtHasOne)
        return {refuseUnknownPlatform(setting.chosenAs, judgement.qtPlatforms(), err, translate), {}};
    return {judgement.nothingReached(err), {}};
}

std::optional<int> prepareEnvironment(int argc, char** argv, std::ostream& err,
                                      const Translate& translate)
{
    // An unset variable and an empty one both come back as an empty string, so the code below
    // treats them alike.
    auto variable = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    const std::vector<std::string> args(argv, argv + argc);
    DisplaySetting setting;
    // The option wins over the variable. chosenAs keeps the variable's name in front, so that a
    // refusal shows where the choice came from.
    if (const auto option = qtOptionValue(args, "platform")) {
        setting.chosen = setting.chosenAs = *option;
    } else if (const std::string chosen = variable("QT_QPA_PLATFORM"); !chosen.empty()) {
        setting.chosen = chosen;
        setting.chosenAs = "QT_QPA_PLATFORM=" + chosen;
    }
    // A system with one platform alone has no display to try.
    if (const auto only = onlyPlatform(); only && !setting.chosen) {
        qCInfo(displayLog) << "chose" << only->c_str() << "(the only platform here)";
        return std::nullopt;
    }
    setting.xDisplay = qtOptionValue(args, "display").value_or(variable("DISPLAY"));
    setting.waylandDisplay = variable("WAYLAND_DISPLAY");
    setting.runtimeDir = variable("XDG_RUNTIME_DIR");
    setting.waylandSocketGiven = !variable("WAYLAND_SOCKET").empty();
    const std::string pluginFolder =
        qtOptionValue(args, "platformpluginpath").value_or(variable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    // The lambda refers to pluginFolder, so the tries must not outlive this function. The folder
    // is searched only if the judgement asks for the list.
    const DisplayTries tries{xServerAnswers, socketAnswers,
                             [&pluginFolder] { return qtPlatformNames(pluginFolder); }};

    const PlatformVerdict verdict = judgePlatform(setting, tries, err, translate);
    // Has to happen before the QApplication is constructed, which is when Qt reads the variable.
    if (!verdict.platform.empty())
        setForLibraries("QT_QPA_PLATFORM", verdict.platform);
    return verdict.status;
}

} // namespace darken
