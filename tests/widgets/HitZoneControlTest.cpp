// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "widgets/HitZoneControl.h"

using namespace darken;

namespace {

TEST(HitZoneControl, drawsNothingAndHearsThePointerWithItsButtonsUp)
{
    const QColor red(255, 0, 0);
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, red);
    host.setPalette(pal);
    host.resize(40, 40);
    auto* zone = new HitZoneControl(&host);
    zone->setGeometry(10, 10, 8, 8);
    // grab() also paints child widgets, and (14, 14) lies in the zone's square from 10 to 17, so
    // red here means the zone painted nothing over the host.
    EXPECT_EQ(host.grab().toImage().pixelColor(14, 14), red);

    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy moves(zone, &HitZoneControl::pointerMoved);
    // No button is pressed: (2, 2) misses the zone and (13, 15) falls inside it, so only the
    // second move may signal.
    QTest::mouseMove(&host, QPoint(2, 2));
    QTest::mouseMove(&host, QPoint(13, 15));
    ASSERT_EQ(moves.count(), 1);
}

} // namespace
