#pragma once

// A throw-away game folder (dat/ with a fresh save and a name list, and an
// empty cg/) that a game is started in, in place of its executable's folder.

#include <initializer_list>
#include <string>
#include <utility>

#include "TestFolder.h"
#include "platform_base/GameFolder.h"

class TempGame {
public:
    TempGame();

    GameFolder folder() const { return GameFolder(dir_.path().string()); }
    std::string path(const std::string& relative) const;
    std::string read(const std::string& relative) const;
    void write(const std::string& relative, const std::string& bytes) const;
    // A file, or a folder with everything in it.
    void remove(const std::string& relative) const;

    // What a first start saves: the game's fresh my.dat, written out by
    // hand so that the save code is checked against it.
    static std::string freshSave();
    // A fresh save with a few fields set (by line: 1-based line -> text).
    static std::string saveWith(std::initializer_list<std::pair<int, std::string>> lines);

private:
    TestFolder dir_;
};
