#include "state/SaveFile.h"

#include <cerrno>
#include <sys/stat.h>

#include "state/DataFile.h"
#include "state/SaveFormat.h"

namespace {

// The folder and the ones above it that are missing, each for the player
// alone; folders that exist are left as they are.
void makeFolders(const std::string& folder, const std::string& forPath)
{
    struct stat st{};
    if (stat(folder.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw FileErrorFor(ENOTDIR, forPath);
        return;
    }
    const std::string parent = FolderOf(folder);
    if (parent != folder)
        makeFolders(parent, forPath);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw FileErrorFor(errno, forPath);
}

bool ownSave(const SaveFiles& files)
{
    return !files.freshProgress.empty();
}

} // namespace

SaveFiles SaveFiles::BesideGame(const GameFolder& folder)
{
    return {folder.file("\\dat\\my.dat"), folder.file("\\dat\\name.dat"), {}};
}

SaveFiles SaveFiles::PerUser(const GameFolder& folder, const char* xdgDataHome, const char* home)
{
    std::string data;
    if (xdgDataHome && xdgDataHome[0] == '/')
        data = xdgDataHome;
    else
        data = std::string(home ? home : "") + "/.local/share";
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return {data + "/samurai-darken/dat/my.dat", folder.file("\\dat\\name.dat"),
            folder.file("\\dat\\my.dat")};
}

void LoadProgress(const SaveFiles& files, Progress& progress, NameList& names)
{
    std::string readFrom = files.progress;
    if (ownSave(files)) {
        try {
            makeFolders(FolderOf(files.progress), files.progress);
            struct stat st{};
            if (lstat(files.progress.c_str(), &st) != 0 && errno == ENOENT)
                ReplaceDataFile(files.progress, ReadDataFile(files.freshProgress));
        } catch (const FileError&) {
            readFrom = files.freshProgress;
        }
    }
    LoadProgressFrom(readFrom, files.nameList, progress, names);
}

void SaveProgress(const SaveFiles& files, const Progress& progress)
{
    // The player's folder may have gone, or never been made.
    if (ownSave(files))
        makeFolders(FolderOf(files.progress), files.progress);
    SaveProgressTo(files.progress, progress);
}

void LoadProgressFrom(const std::string& myDatPath, const std::string& nameDatPath,
                      Progress& progress, NameList& names)
{
    // The name list is only read after the whole record came in cleanly.
    ParseProgress(ReadDataFile(myDatPath), progress);
    ParseNameList(ReadDataFile(nameDatPath), names);
}

void SaveProgressTo(const std::string& myDatPath, const Progress& progress)
{
    ReplaceDataFile(myDatPath, FormatProgress(progress));
}
