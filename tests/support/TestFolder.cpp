// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "TestFolder.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "state/FileError.h"

using namespace darken;

namespace darken {

namespace fs = std::filesystem;

TestFolder::TestFolder()
{
    // A random name, made only where nothing is: the same as mkdtemp,
    // which Windows lacks.
    std::random_device random;
    std::uniform_int_distribution<unsigned long long> digits;
    for (int attempt = 0; path_.empty(); ++attempt) {
        if (attempt == 100)
            throw std::runtime_error("cannot make a test folder in " + fs::temp_directory_path().string());
        char name[32];
        std::snprintf(name, sizeof name, "darken-test-%016llx", digits(random));
        const fs::path candidate = fs::temp_directory_path() / name;
        // create_directory returns false for a folder that already exists, which leaves path_
        // empty and draws another name; other failures throw.
        if (fs::create_directory(candidate))
            path_ = candidate;
    }
    // Children that drop to nobody must be able to reach what is inside.
    fs::permissions(path_, fs::perms(0755));
}

TestFolder::~TestFolder()
{
    // Failures go into ec, since an exception leaving a destructor ends the process.
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator yields a folder before opening it, so rights restored in the body let the next
    // increment enter.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // is_directory follows links; without the second test, a link could change rights outside
        // this folder.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open sets the fail state too, so this also catches an unusable path.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// A missing file gives a marker text instead of an exception; an empty one gives an empty string.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string listFolder(const std::string& path)
{
    // directory_iterator promises no order; the set sorts the names, so b and a come out as "a b".
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path))
        names.insert(entry.path().filename().string());
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : " ") + name;
    return out;
}

// Only FileError becomes text; any other exception passes through to the caller.
std::string errorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

std::string describe(const Progress& s)
{
    std::ostringstream out;
    out << "{firstText=\"" << s.firstText << "\" maxDistance=" << s.maxDistance << " stage=" << s.stage
        << " cutCount=" << s.cutCount << " presetValue=" << s.presetValue << " extraText1=\"" << s.extraText1
        << "\" extraText2=\"" << s.extraText2 << "\" extraText3=\"" << s.extraText3 << "\" byteTable:";
    // Zero entries are left out: a 7 at index 3 alone adds " [3]=7", the cast making it print as a
    // number.
    for (size_t i = 0; i < s.byteTable.size(); ++i)
        if (s.byteTable[i] != 0)
            out << " [" << i << "]=" << int(s.byteTable[i]);
    out << "}";
    return out.str();
}

} // namespace darken
