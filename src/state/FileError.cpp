#include "state/FileError.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool isFolder(const std::string& path)
{
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

FileError fileErrorFor(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        if (isFolder(folderOf(path)))
            return {err, "ﾌｧｲﾙが見つかりません"};
        return {err, "不正なﾌｧｲﾙ名です"};
    case ENOTDIR:
        return {err, "不正なﾌｧｲﾙ名です"};
    case EMFILE:
    case ENFILE:
        return {err, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます"};
    case EACCES:
    case EPERM:
    case EROFS:
        return {err, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"};
    default:
        return {err, "I/O ｴﾗｰ (" + std::to_string(err) + ")"};
    }
}

FileError notANumberError()
{
    return {0, "入力値が数値ではありません"};
}
