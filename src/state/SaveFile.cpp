// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/SaveFile.h"

#include <cerrno>

#include "files/SavedFile.h"
#include "state/DataFile.h"
#include "state/SaveFormat.h"

namespace darken {

namespace {

// Makes the folder and any missing ones above it, each for the player alone.
// Folders that exist are left as they are.
void makeFolders(const std::string& folder, const std::string& forPath)
{
    // ENOTDIR: something else is there, or on the way, which the walk up
    // would find all the same.
    const int found = folderStatus(folder);
    if (found == 0)
        return;
    if (found == ENOTDIR)
        throw fileErrorFor(ENOTDIR, forPath);
    const std::string parent = folderOf(folder);
    if (parent != folder)
        makeFolders(parent, forPath);
    if (const int err = makePrivateFolder(folder))
        throw fileErrorFor(err, forPath);
}

bool ownSave(const SaveFiles& files)
{
    return !files.freshProgress.empty();
}

void loadProgressFrom(const std::string& myDatPath, const std::string& nameDatPath,
                      Progress& progress, NameList& names)
{
    // The name list is read only after the whole record has loaded cleanly.
    parseProgress(readDataFile(myDatPath), progress);
    parseNameList(readDataFile(nameDatPath), names);
}

void saveProgressTo(const std::string& myDatPath, const Progress& progress)
{
    replaceDataFile(myDatPath, formatProgress(progress));
}

} // namespace

SaveFiles SaveFiles::besideGame(const GameFolder& folder)
{
    return {folder.file("dat/my.dat"), folder.file("dat/name.dat"), {}};
}

SaveFiles SaveFiles::perUser(const GameFolder& folder, const char* xdgDataHome, const char* home)
{
    std::string data;
    if (xdgDataHome && xdgDataHome[0] == '/')
        data = xdgDataHome;
    else
        data = std::string(home ? home : "") + "/.local/share";
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return {data + "/samurai-darken/dat/my.dat", folder.file("dat/name.dat"),
            folder.file("dat/my.dat")};
}

void loadProgress(const SaveFiles& files, Progress& progress, NameList& names)
{
    std::string readFrom = files.progress;
    if (ownSave(files)) {
        try {
            makeFolders(folderOf(files.progress), files.progress);
            if (nothingAt(files.progress))
                replaceDataFile(files.progress, readDataFile(files.freshProgress));
        } catch (const FileError&) {
            readFrom = files.freshProgress;
        }
    }
    loadProgressFrom(readFrom, files.nameList, progress, names);
}

void saveProgress(const SaveFiles& files, const Progress& progress)
{
    // The player's folder may have gone, or never been made.
    if (ownSave(files))
        makeFolders(folderOf(files.progress), files.progress);
    saveProgressTo(files.progress, progress);
}

} // namespace darken
