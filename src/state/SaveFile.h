#pragma once

#include <stdexcept>
#include <string>

#include "state/GameState.h"

// The input/output error of the save files. what() is the text the player
// sees (UTF-8); code() is the system's error number, or 0 for a bad number.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// dat/my.dat into GameState, then dat/name.dat into nameList, both found
// beside the executable. The first error stops the load and is thrown.
void LoadGameState();
// GameState into dat/my.dat. Throws EInOutError; a failed save leaves the
// previous file as it was.
void SaveGameState();

// The same on explicit paths and records, for the two wrappers above and
// for tests.
void LoadGameStateFrom(const std::string& myDatPath, const std::string& nameDatPath,
                       tmy& state, NameList& names);
void SaveGameStateTo(const std::string& myDatPath, const tmy& state);
