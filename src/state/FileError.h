// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace darken {

// An error reading or writing a save file. what() is its Japanese source
// text (UTF-8) with the number in place, for logs and tests; the player
// sees sourceText() translated, with code() put in where the translation
// has a place for it. code() is the system's error number, or 0 for a
// field that is not a number.
class FileError : public std::runtime_error {
public:
    // `text` is one of the texts marked for translation in
    // kFileErrorContext; "%1" in it stands for `code`.
    FileError(int code, const char* text);
    int code() const { return code_; }
    // The text without the number, as the translation tools know it. A
    // screen translates this and then puts the number in.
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

// An integer field that does not hold a number.
FileError notANumberError();

} // namespace darken
