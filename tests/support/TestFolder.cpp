// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "TestFolder.h"

#include <fstream>
#include <grp.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "state/FileError.h"

using namespace darken;

namespace darken {

namespace fs = std::filesystem;

// Gives tests temporary folders, whole-file reading and writing, and a forked child to run risky
// code in. Setup steps that fail throw, while outcomes a test wants to compare come back as plain
// text: file contents, folder listings, a child's result, an error message or a dumped record. The
// folder is made by the constructor and cleared by the destructor, which first gives back
// permissions that a test removed.
TestFolder::TestFolder()
{
    std::string pattern = (fs::temp_directory_path() / "darken-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    // mkdtemp replaced the X's in place, so the pattern now holds the real name.
    path_ = pattern;
    // Children that drop to nobody must be able to reach what is inside.
    fs::permissions(path_, fs::perms(0755));
}

TestFolder::~TestFolder()
{
    std::error_code ec;
    // The top folder comes first: without read and search rights on it the walk below could not
    // start.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // A subfolder gets its rights back before the iterator's next increment, which is what
        // descends into it. Links are left out because fs::permissions follows them and would
        // change a target outside the test folder.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives this marker instead of an exception, so it differs from
    // an empty file, which gives "".
    if (!in)
        return "<missing>";
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string listFolder(const std::string& path)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path))
        names.insert(entry.path().filename().string());
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : " ") + name;
    return out;
}

namespace {

bool dropRoot()
{
    constexpr uid_t kNobody = 65534;
    // The groups go before the user: once setuid has given up root, the process may no longer
    // change them.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

} // namespace

std::string inChild(const std::function<std::string()>& body, bool unprivileged)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(pipeFds[0]);
        std::string result;
        if (unprivileged && geteuid() == 0 && !dropRoot()) {
            result = kCannotDropRoot;
        } else {
            try {
                result = body();
            } catch (const std::exception& e) {
                result = std::string("unexpected exception: ") + e.what();
            }
        }
        const ssize_t ignored = write(pipeFds[1], result.data(), result.size());
        (void)ignored;
        // Ends the child here, without returning into the test runner, running its exit handlers
        // or flushing stdio buffers copied from it.
        _exit(0);
    }
    // The parent's copy of the write end must go, or read would never report the end of the data.
    close(pipeFds[1]);
    std::string result;
    char buf[4096];
    ssize_t n;
    // Reads to the end before waiting: a child whose result overfills the pipe would block in
    // write and never exit.
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0)
        result.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "child died with status " + std::to_string(status);
    return result;
}

// Turns only a FileError into text; other exceptions pass on to the test.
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
    // Lists nonzero bytes only, so a 5 at index 3 adds " [3]=5". The cast to int prints a number,
    // not a character.
    for (size_t i = 0; i < s.byteTable.size(); ++i)
        if (s.byteTable[i] != 0)
            out << " [" << i << "]=" << int(s.byteTable[i]);
    out << "}";
    return out.str();
}

} // namespace darken
