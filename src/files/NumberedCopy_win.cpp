// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/NumberedCopy.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "files/RegularFile.h"
#include "files/WidePath_win.h"

namespace darken {

namespace {

// Past this many copies something else is wrong; the search stops there.
constexpr int kMostCopies = 9999;

// CREATE_NEW fails where any file has the name, so no copy is written over.
HANDLE createNumbered(const std::string& stem, std::string& path, int& err)
{
    for (int number = 1; number <= kMostCopies; ++number) {
        path = stem + std::to_string(number);
        const HANDLE file = CreateFileW(systemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        err = lastErrorNumber();
        if (err != EEXIST)
            return INVALID_HANDLE_VALUE;
    }
    err = EEXIST;
    return INVALID_HANDLE_VALUE;
}

int copyAndFlush(RegularFileReader& in, std::uint64_t count, int out)
{
    if (const int err = copyInto(in, count, out))
        return err;
    // The copy must be on disk before the save that it guards against
    // replaces the original. The new name is in the folder once the
    // file's own buffers are flushed.
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(out))) ? 0 : lastErrorNumber();
}

} // namespace

int copyToNumberedFile(const std::string& from, std::uint64_t count, const std::string& stem,
                       std::string& made)
{
    made.clear();
    RegularFileReader in(from);
    if (in.error() != 0)
        return in.error();
    std::string path;
    int err = 0;
    const HANDLE file = createNumbered(stem, path, err);
    if (file == INVALID_HANDLE_VALUE)
        return err;
    const int out = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY);
    if (out < 0) {
        CloseHandle(file);
        err = EMFILE;
    } else {
        err = copyAndFlush(in, count, out);
        if (_close(out) != 0 && err == 0)
            err = EIO;
    }
    if (err != 0) {
        DeleteFileW(systemPath(path).c_str());
        return err;
    }
    made = path;
    return 0;
}

} // namespace darken
