#include "state/SaveFile.h"

#include "platform/AppPath.h"
#include "state/DataFile.h"
#include "state/SaveFormat.h"

void LoadProgress()
{
    LoadProgressFrom(AppFile("\\dat\\my.dat"), AppFile("\\dat\\name.dat"), GameState, nameList);
}

void SaveProgress()
{
    SaveProgressTo(AppFile("\\dat\\my.dat"), GameState);
}

void LoadProgressFrom(const std::string& myDatPath, const std::string& nameDatPath,
                       Progress& state, NameList& names)
{
    // The name list is only read after the whole record came in cleanly.
    ParseProgress(ReadDataFile(myDatPath), state);
    ParseNameList(ReadDataFile(nameDatPath), names);
}

void SaveProgressTo(const std::string& myDatPath, const Progress& state)
{
    ReplaceDataFile(myDatPath, FormatProgress(state));
}
