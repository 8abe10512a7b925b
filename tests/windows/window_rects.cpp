// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Prints where Windows has each visible top-level window whose title is
// TITLE, frame included, one line each: "left top right bottom".
//   window_rects.exe TITLE
// Under Wine the X window manager draws frames of its own, whose sizes
// need not be the ones Windows gives a window's style; a program places
// its windows by Windows' frames, which this tells.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Search {
    const wchar_t* title;
    int found;
};

BOOL CALLBACK printIfNamed(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t text[512];
    if (!IsWindowVisible(window) || GetWindowTextW(window, text, 512) <= 0 ||
        std::wcscmp(text, search->title) != 0)
        return TRUE;
    RECT r;
    if (GetWindowRect(window, &r)) {
        std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        ++search->found;
    }
    return TRUE;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2) {
        std::fputs("usage: window_rects.exe TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1], 0};
    EnumWindows(printIfNamed, reinterpret_cast<LPARAM>(&search));
    return search.found > 0 ? 0 : 1;
}
