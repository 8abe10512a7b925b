// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "state/Progress.h"

namespace darken {

// A fresh folder per test, removed with everything in it afterwards, even
// when a test took permissions away inside it.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

private:
    std::filesystem::path path_;
};

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);
// The names in a folder, sorted; shows leftovers of a failed save.
std::string listFolder(const std::string& path);

// Runs `body` in a forked child (TestChild_posix.cpp, on a POSIX system
// only) and returns the text it returned, so a test
// may change process limits or drop privileges without touching the runner.
// With `unprivileged`, a root child first becomes the user nobody; when
// that is impossible the result is kCannotDropRoot.
std::string inChild(const std::function<std::string()>& body, bool unprivileged = false);
inline constexpr const char* kCannotDropRoot = "cannot drop root";

// What load or save threw, or "" when it succeeded.
std::string errorOf(const std::function<void()>& operation);

// A compact dump of a record for failure messages.
std::string describe(const Progress& state);

} // namespace darken
