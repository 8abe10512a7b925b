// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A named pipe in place of the save, at the start and at the close.
#include <QMessageBox>
#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Lifecycle.h"

using namespace darken;

namespace {

// A pipe in place of my.dat, with bytes waiting in it that a read would
// take. The load and each save report it as an I/O error; it is never read
// or replaced.
TEST_F(Lifecycle, aPipeInPlaceOfMyDatIsReportedNeverReadAndNeverReplaced)
{
    const std::string myDat = game.path("dat/my.dat");
    game.remove("dat/my.dat");
    ASSERT_EQ(mkfifo(myDat.c_str(), 0644), 0);
    const int ends = open(myDat.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(ends, 0);
    ASSERT_EQ(write(ends, "read\r\n5\r\n", 9), 9);
    const QString ioError6 = QStringLiteral("I/O ｴﾗｰ (%1)").arg(ENXIO);

    boxes.then(ModalAnswerer::press(kOk));
    start();
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, ioError6);
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(progress->firstText, "");
    EXPECT_EQ(progress->presetValue, 999) << "the start-up values stay";
    EXPECT_EQ(names()[0], "");

    boxes.then(ModalAnswerer::press(kOk));
    boxes.then(ModalAnswerer::press(kOk));
    EXPECT_FALSE(closeTitle());
    ASSERT_EQ(boxes.seen().size(), 3u);
    EXPECT_EQ(boxes.seen()[2].text, ioError6);
    EXPECT_TRUE(title->isVisible());

    struct stat st{};
    ASSERT_EQ(lstat(myDat.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    char left[16] = {};
    EXPECT_EQ(read(ends, left, sizeof left), 9) << "the waiting bytes stay unread, nothing was added";
    close(ends);
}

} // namespace
