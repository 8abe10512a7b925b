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

#include "files/GameFolder.h"

namespace darken {

namespace {

// Every windowing platform plugin declares this interface. Its version
// follows, so only the start is compared.
const char* const kPlatformInterface = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

// Appends to `names` without removing duplicates, which the caller does. A folder that does not
// exist lists no files and adds nothing.
void addPlatformsIn(const QString& folder, std::vector<std::string>& names)
{
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
        if (!QLibrary::isLibrary(file))
            continue;
        // A library that is no Qt plugin gives an empty object, so its IID is empty and fails the
        // test below.
        const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
        if (!meta.value(QLatin1String("IID")).toString().startsWith(QLatin1String(kPlatformInterface)))
            continue;
        // One plugin may declare several keys, each a platform name. Missing metadata gives an
        // empty array here.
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
        addPlatformsIn(QString::fromStdString(pluginFolder), names);
    // Empty parts must go: an empty folder would become "/platforms" at the root of the file
    // system below.
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath)
            << QString::fromStdString(GameFolder::ofExecutable().root());
    for (const QString& folder : folders)
        addPlatformsIn(folder + QLatin1String("/platforms"), names);
    // std::unique drops only neighbouring duplicates, so the sort comes first. Two folders may
    // offer the same platform.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace darken
