// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Controls found the way a test reaches them: by their object names.

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace darken {

// The child of `parent` of type T named `name`. Throws when there is none,
// so that the test fails there rather than crashing on a null pointer.
template <class T>
T* child(const QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromUtf8(name));
    if (!found)
        throw std::runtime_error(std::string("no control named ") + name);
    return found;
}

} // namespace darken
