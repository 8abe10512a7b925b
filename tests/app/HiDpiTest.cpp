// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Both screens at a scale factor of 2: the layout doubles and pictures are
// scaled smoothly. (Strokes at that scale are cut with the real pointer in
// the end-to-end test.)
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include "GameFixture.h"

using namespace darken;

namespace {

class HiDpi : public GameFixture {};

TEST_F(HiDpi, screensDoubleWithSmoothPictures)
{
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
    // A target of two hard colours: a smooth upscale blends them at the seam.
    QImage target(117, 261, QImage::Format_RGB32);
    target.fill(Qt::black);
    for (int y = 0; y < 261; ++y)
        for (int x = 58; x < 117; ++x)
            target.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(target.save(QString::fromStdString(game.path("cg/ki.bmp")), "BMP"));

    ASSERT_TRUE(startGame());
    const QPixmap titleShot = title->grab();
    EXPECT_EQ(titleShot.devicePixelRatio(), 2.0);
    EXPECT_EQ(titleShot.size(), QSize(738, 388));

    training->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(training));
    EXPECT_EQ(training->size(), QSize(541, 273)) << "layout stays in logical pixels";
    const QImage shot = training->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1082, 546));
    bool blended = false;
    for (int x = 2 * (64 + 50); x < 2 * (64 + 66); ++x) {
        const QRgb c = shot.pixel(x, 2 * 150);
        blended |= qRed(c) > 20 && qRed(c) < 235;
    }
    EXPECT_TRUE(blended) << "the stretched target is scaled smoothly";

    training->hide();
    title->hide();
}

} // namespace
