// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace darken {

// The input/output error of the save files. what() is the text the player
// sees (UTF-8); code() is the system's error number, or 0 for a bad number.
class FileError : public std::runtime_error {
public:
    // `text` is one of the texts marked for translation in
    // kFileErrorContext; "%1" in it stands for `code`.
    FileError(int code, const char* text);
    int code() const { return code_; }
    // The text before the number is put in, as the translation tools know
    // it: a screen translates this, then puts the number in.
    const char* sourceText() const { return sourceText_; }

private:
    int code_;
    const char* sourceText_;
};

inline constexpr char kFileErrorContext[] = "FileError";

// The error for a failed system call on `path` with errno `err`. ENOENT is
// told apart by whether the folder holding `path` exists: a missing file
// and a missing folder read differently to the player.
FileError fileErrorFor(int err, const std::string& path);

// The folder holding `path` ("." for a bare name).
std::string folderOf(const std::string& path);

// An integer field that does not hold a number.
FileError notANumberError();

} // namespace darken
