#include "state/SaveFile.h"

#include "platform/AppPath.h"
#include "state/DataFile.h"
#include "state/SaveFormat.h"

void LoadGameState()
{
    LoadGameStateFrom(AppFile("\\dat\\my.dat"), AppFile("\\dat\\name.dat"), GameState, nameList);
}

void SaveGameState()
{
    SaveGameStateTo(AppFile("\\dat\\my.dat"), GameState);
}

void LoadGameStateFrom(const std::string& myDatPath, const std::string& nameDatPath,
                       tmy& state, NameList& names)
{
    // The name list is only read after the whole record came in cleanly.
    ParseGameState(ReadDataFile(myDatPath), state);
    ParseNameList(ReadDataFile(nameDatPath), names);
}

void SaveGameStateTo(const std::string& myDatPath, const tmy& state)
{
    ReplaceDataFile(myDatPath, FormatGameState(state));
}
