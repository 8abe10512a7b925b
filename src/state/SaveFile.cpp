#include "state/SaveFile.h"

#include "state/DataFile.h"
#include "state/SaveFormat.h"

std::string ProgressFile(const GameFolder& folder)
{
    return folder.file("\\dat\\my.dat");
}

void LoadProgress(const GameFolder& folder, Progress& progress, NameList& names)
{
    LoadProgressFrom(ProgressFile(folder), folder.file("\\dat\\name.dat"), progress, names);
}

void SaveProgress(const GameFolder& folder, const Progress& progress)
{
    SaveProgressTo(ProgressFile(folder), progress);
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
