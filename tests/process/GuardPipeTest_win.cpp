// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// What Windows keeps of the guard's pipe: a DACL that lets the current
// user alone in, and a name that holds the user's SID and is the same
// for every spelling of the save's path.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <aclapi.h>
#include <gtest/gtest.h>
#include <memory>
#include <sddl.h>
#include <windows.h>

#include "process/SaveGuard.h"

using namespace darken;

namespace {

// Returns the raw TOKEN_USER buffer, or null if the token could not be read. The SID inside is
// reached by a pointer into this same buffer, so the caller must keep the buffer as long as it
// uses the SID.
std::unique_ptr<char[]> currentUser()
{
    HANDLE token = nullptr;
    DWORD size = 0;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    // With no buffer this call only reports the size needed, which varies with the length of the
    // SID.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    auto user = std::make_unique<char[]>(size);
    const bool read = GetTokenInformation(token, TokenUser, user.get(), size, &size);
    CloseHandle(token);
    return read ? std::move(user) : nullptr;
}

TEST(GuardPipe, letsTheCurrentUserAloneInAndIsNamedForThem)
{
    QTemporaryDir games;
    const auto place = SaveGuardPlace::forSave(nullptr, (games.path() + QStringLiteral("/dat/my.dat")).toStdString());
    ASSERT_TRUE(place);
    const auto user = currentUser();
    ASSERT_TRUE(user);
    PSID sid = reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid;
    LPWSTR sidText = nullptr;
    ASSERT_TRUE(ConvertSidToStringSidW(sid, &sidText));
    const QString pipeName = QString::fromStdString(place->socket);
    const QString prefix = QStringLiteral("\\\\.\\pipe\\samurai-darken-") + QString::fromWCharArray(sidText) + QLatin1Char('-');
    EXPECT_TRUE(pipeName.startsWith(prefix)) << pipeName.toStdString();
    // The 16 characters after the prefix are the part that depends on the path, so the spellings
    // below must agree in them.
    EXPECT_EQ(pipeName.size(), prefix.size() + 16) << "and the hash of the save's path";
    // Windows compares paths without case, and takes "/" for "\\".
    for (const QString& spelling : {games.path().toUpper() + QStringLiteral("/DAT/My.Dat"),
                                    QDir::toNativeSeparators(games.path() + QStringLiteral("/dat/my.dat"))}) {
        const auto other = SaveGuardPlace::forSave(nullptr, spelling.toStdString());
        ASSERT_TRUE(other);
        EXPECT_EQ(other->socket, place->socket) << spelling.toStdString();
    }
    LocalFree(sidText);

    SaveGuard game;
    // The guard has to be taken first: opening the pipe below succeeds only while someone serves
    // it.
    ASSERT_EQ(game.take(place), SaveGuard::Outcome::Taken);
    const std::wstring name = QString::fromStdString(place->socket).toStdWString();
    // READ_CONTROL is the right that lets GetSecurityInfo read the DACL through this handle.
    HANDLE pipe = CreateFileW(name.c_str(), GENERIC_WRITE | READ_CONTROL, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The DACL returned points into the descriptor, so it outlives the pipe's handle but not the
    // LocalFree of the descriptor at the end.
    ASSERT_EQ(GetSecurityInfo(pipe, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                              &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(pipe);
    // A null DACL would grant everyone full access, unlike an empty one, which grants none.
    ASSERT_TRUE(dacl);
    EXPECT_EQ(dacl->AceCount, 1) << "no other entry, and none inherited";
    void* entry = nullptr;
    ASSERT_TRUE(GetAce(dacl, 0, &entry));
    const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
    EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
    // SidStart is the first DWORD of a SID stored in the entry itself, so its address serves as
    // the SID's.
    EXPECT_TRUE(EqualSid(const_cast<DWORD*>(&allowed->SidStart), sid)) << "the current user's";
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    // The protected flag keeps inheritable entries of a parent from being merged in.
    EXPECT_TRUE(control & SE_DACL_PROTECTED);
    LocalFree(descriptor);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's event loop, from which the guard's channel is served, needs the application object to
    // exist first.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
