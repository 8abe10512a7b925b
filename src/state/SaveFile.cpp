// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/SaveFile.h"

#include <cerrno>
#include <new>
#include <optional>

#include "files/NumberedCopy.h"
#include "files/SavedFile.h"
#include "state/DataFile.h"
#include "state/SaveFormat.h"
#include "state/TextReader.h"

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

void keepDamagedCopy(const std::string& myDatPath, std::uint64_t bytes, DamagedSaveCopy* damaged)
{
    if (bytes == 0)
        return;
    std::string made;
    const int err = copyToNumberedFile(myDatPath, bytes, damagedCopyStem(myDatPath), made);
    if (damaged)
        *damaged = {made, err};
}

// Stops after the last field, so that whatever follows it is never read.
// `keepDamaged` is false where the save at the end goes elsewhere and so
// cannot replace what was read.
void readProgressFile(const std::string& path, Progress& progress, bool keepDamaged,
                      DamagedSaveCopy* damaged)
{
    std::uint64_t loaded = 0;
    std::optional<FileError> readError;
    {
        RegularFileReader file(path);
        TextReader in(dataFileSource(file, path));
        try {
            const auto badField = readProgress(in, progress);
            if (!badField)
                return;
            // A read that fails here only ends the copy there: the error
            // the player sees is the bad number's.
            try {
                passProgressFields(in, *badField + 1);
            } catch (const FileError&) {
            }
        } catch (const FileError& e) {
            readError = e;
        } catch (const std::bad_alloc&) {
            // A text of any length is held whole, as long as memory lasts.
            readError = fileErrorFor(ENOMEM, path);
        }
        loaded = in.consumed();
    }
    if (keepDamaged)
        keepDamagedCopy(path, loaded, damaged);
    if (readError)
        throw *readError;
    throw notANumberError();
}

void loadProgressFrom(const std::string& myDatPath, const std::string& nameDatPath,
                      Progress& progress, NameList& names, bool keepDamaged,
                      DamagedSaveCopy* damaged)
{
    // The name list is read only after the whole record has loaded cleanly.
    readProgressFile(myDatPath, progress, keepDamaged, damaged);
    RegularFileReader file(nameDatPath);
    TextReader in(dataFileSource(file, nameDatPath));
    try {
        readNameList(in, names);
    } catch (const std::bad_alloc&) {
        throw fileErrorFor(ENOMEM, nameDatPath);
    }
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
    if (xdgDataHome && isAbsolutePath(xdgDataHome))
        data = xdgDataHome;
    else
        data = std::string(home ? home : "") + "/.local/share";
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return {data + "/samurai-darken/dat/my.dat", folder.file("dat/name.dat"),
            folder.file("dat/my.dat")};
}

const char* const kPerUserMark = DARKEN_PER_USER_MARK;

SaveFiles SaveFiles::ofGame(const GameFolder& folder, bool perUserBuild, const char* xdgDataHome,
                            const char* home)
{
    if (perUserBuild || !nothingAt(folder.file(kPerUserMark)))
        return perUser(folder, xdgDataHome, home);
    return besideGame(folder);
}

std::string damagedCopyStem(const std::string& progressPath)
{
    return progressPath + ".damaged-";
}

void loadProgress(const SaveFiles& files, Progress& progress, NameList& names,
                  DamagedSaveCopy* damaged)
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
    loadProgressFrom(readFrom, files.nameList, progress, names, readFrom == files.progress,
                     damaged);
}

void saveProgress(const SaveFiles& files, const Progress& progress)
{
    // The player's folder may have gone, or never been made.
    if (ownSave(files))
        makeFolders(folderOf(files.progress), files.progress);
    saveProgressTo(files.progress, progress);
}

} // namespace darken
