// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A whole game in a test folder, its boxes answered as a test says.

#include <QString>
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ModalAnswer.h"

namespace darken {

inline const QString kOk = QStringLiteral("OK");

class Lifecycle : public GameFixture {
protected:
    void start() { ASSERT_TRUE(startGame()); }
    bool closeTitle() { return title->close(); }
    const NameList& names() const { return running->names(); }

    ModalAnswerer boxes;
};

} // namespace darken
