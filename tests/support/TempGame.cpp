#include "TempGame.h"

#include <filesystem>
#include <vector>

TempGame::TempGame()
{
    std::filesystem::create_directories(dir_.path() / "dat");
    std::filesystem::create_directories(dir_.path() / "cg");
    write("dat/my.dat", freshSave());
    std::string names;
    for (int i = 0; i < 226; ++i)
        names += "name" + std::to_string(i) + "\r\n";
    write("dat/name.dat", names);
}

std::string TempGame::path(const std::string& relative) const
{
    return dir_ / relative;
}

std::string TempGame::read(const std::string& relative) const
{
    return readBytes(path(relative));
}

void TempGame::write(const std::string& relative, const std::string& bytes) const
{
    writeBytes(path(relative), bytes);
}

void TempGame::remove(const std::string& relative) const
{
    std::error_code ignored;
    std::filesystem::remove_all(path(relative), ignored);
}

std::string TempGame::freshSave()
{
    return saveWith({});
}

std::string TempGame::saveWith(std::initializer_list<std::pair<int, std::string>> set)
{
    std::vector<std::string> lines = {"", "0", "0", "0", "999", "", "", ""};
    lines.resize(8 + 513, "0");
    for (const auto& [line, text] : set)
        lines.at(line - 1) = text;
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}
