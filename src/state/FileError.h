#pragma once

#include <stdexcept>
#include <string>

// The input/output error of the save files. what() is the text the player
// sees (UTF-8); code() is the system's error number, or 0 for a bad number.
class FileError : public std::runtime_error {
public:
    FileError(int code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// The error for a failed system call on `path` with errno `err`. ENOENT is
// told apart by whether the folder holding `path` exists: a missing file
// and a missing folder read differently to the player.
FileError fileErrorFor(int err, const std::string& path);

// The folder holding `path` ("." for a bare name).
std::string folderOf(const std::string& path);

// An integer field that does not hold a number.
FileError notANumberError();
