/*
 * Finds the folder of the running executable through /proc/self/exe and builds the paths of data
 * files from it. ExeFolder reads the link once and keeps the result, but a folder set for tests
 * wins for as long as it is set.
 */
#include "platform/AppPath.h"

#include <climits>
#include <optional>
#include <unistd.h>

namespace {

std::optional<std::string>& overrideFolder()
{
    static std::optional<std::string> folder;
    return folder;
}

std::string readExeFolder()
{
    char buf[PATH_MAX];
    // readlink writes no closing zero, so the string is built from the length it returns.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return "./";
    std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    // The slash is kept: "/opt/game/run" gives "/opt/game/".
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

} // namespace

std::string ExeFolder()
{
    if (overrideFolder())
        return *overrideFolder();
    static const std::string folder = readExeFolder();
    return folder;
}

std::string AppFile(std::string_view relative)
{
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    // All leading slashes go, because ExeFolder() already ends with one.
    size_t start = 0;
    while (start < rel.size() && rel[start] == '/')
        ++start;
    return ExeFolder() + rel.substr(start);
}

void SetExeFolderForTests(std::string folder)
{
    if (folder.empty()) {
        overrideFolder().reset();
        return;
    }
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    overrideFolder() = std::move(folder);
}
