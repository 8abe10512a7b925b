#include "app/Lifecycle.h"

#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/AppPath.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/WaveMixer.h"
#include "title/Unit1.h"
#include "training/Unit2.h"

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

namespace {

// The installed theme icon, or the one built beside the executable.
QIcon GameIcon()
{
    return QIcon::fromTheme(QStringLiteral("samurai-darken"),
                            QIcon(QString::fromStdString(AppFile("samurai-darken.png"))));
}

} // namespace

int RunGame(QApplication& app)
{
    SetApplicationTitle(QStringLiteral("侍ダルケン"));
    // No application display name: Qt would append it to every caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("samurai-darken"));
    QGuiApplication::setWindowIcon(GameIcon());
    InstallFontSubstitutes();

    std::unique_ptr<TForm1> title;
    try {
        title = std::make_unique<TForm1>();
    } catch (const WaveMixError& e) {
        // The report names the error as players and their logs have always seen it.
        ShowUnhandledError("EWaveMixError", e);
        return 1;
    }
    Form1 = title.get();

    auto training = std::make_unique<TForm2>();
    Form2 = training.get();

    title->show();
    const int status = app.exec();

    // The title screen goes last: its FormDestroy releases the last sound
    // while the mixer still exists.
    training.reset();
    Form2 = nullptr;
    title.reset();
    Form1 = nullptr;
    return status;
}
