#include "TempGame.h"

#include <QDir>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/AppPath.h"

TempGame::TempGame()
{
    QDir(dir_.path()).mkpath(QStringLiteral("dat"));
    QDir(dir_.path()).mkpath(QStringLiteral("cg"));
    write("dat/my.dat", freshSave());
    std::string names;
    for (int i = 0; i < 226; ++i)
        names += "name" + std::to_string(i) + "\r\n";
    write("dat/name.dat", names);
    SetExeFolderForTests(dir_.path().toStdString());
}

TempGame::~TempGame()
{
    SetExeFolderForTests({});
}

std::string TempGame::path(const std::string& relative) const
{
    return dir_.path().toStdString() + "/" + relative;
}

std::string TempGame::read(const std::string& relative) const
{
    std::ifstream in(path(relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void TempGame::write(const std::string& relative, const std::string& bytes) const
{
    std::ofstream(path(relative), std::ios::binary | std::ios::trunc) << bytes;
}

void TempGame::remove(const std::string& relative) const
{
    QDir(QString::fromStdString(path(relative))).removeRecursively();
    QFile::remove(QString::fromStdString(path(relative)));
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
