#pragma once

// A throw-away game folder (dat/ and cg/) that the game is pointed at in
// place of its executable's folder.

#include <QTemporaryDir>
#include <string>

class TempGame {
public:
    TempGame();
    ~TempGame();

    std::string path(const std::string& relative) const;
    std::string read(const std::string& relative) const;
    void write(const std::string& relative, const std::string& bytes) const;
    void remove(const std::string& relative) const;

    // What a first start saves: the game's fresh my.dat.
    static std::string freshSave();
    // A fresh save with a few fields set (by line: 1-based line -> text).
    static std::string saveWith(std::initializer_list<std::pair<int, std::string>> lines);

private:
    QTemporaryDir dir_;
};
