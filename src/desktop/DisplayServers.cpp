// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/DisplayServers.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "files/GameFolder.h"

namespace darken {

bool xServerAnswers(const std::string& display)
{
    if (display.empty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // Never null: a failed connection is an object in an error state.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool socketAnswers(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

namespace {

// Every windowing platform plugin declares this interface. Its version
// follows, so only the start is compared.
const char* const kPlatformInterface = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

void addPlatformsIn(const QString& folder, std::vector<std::string>& names)
{
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
        if (!QLibrary::isLibrary(file))
            continue;
        const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
        if (!meta.value(QLatin1String("IID")).toString().startsWith(QLatin1String(kPlatformInterface)))
            continue;
        const QJsonArray keys = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
        for (const auto& key : keys)
            names.push_back(key.toString().toLower().toStdString());
    }
}

} // namespace

std::vector<std::string> qtPlatformNames(const std::string& pluginFolder)
{
    std::vector<std::string> names;
    if (!pluginFolder.empty())
        addPlatformsIn(QString::fromLocal8Bit(pluginFolder.c_str()), names);
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath)
            << QString::fromLocal8Bit(GameFolder::ofExecutable().root().c_str());
    for (const QString& folder : folders)
        addPlatformsIn(folder + QLatin1String("/platforms"), names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace darken
