// placeholder, replaced by the save-file work
#include "state/SaveFile.h"

#include "platform/AppPath.h"

void LoadGameState()
{
    LoadGameStateFrom(AppFile("\\dat\\my.dat"), AppFile("\\dat\\name.dat"), GameState, nameList);
}

void SaveGameState()
{
    SaveGameStateTo(AppFile("\\dat\\my.dat"), GameState);
}

void LoadGameStateFrom(const std::string&, const std::string&, tmy&, NameList&) {}
void SaveGameStateTo(const std::string&, const tmy&) {}
