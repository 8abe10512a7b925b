// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace darken {

// Marks a text the player sees, in code that includes no Qt, so that Qt's
// translation tool (lupdate, which looks for this name) finds it with its
// context. The text itself stays as written. A screen that shows it passes
// it through QCoreApplication::translate with the same context. The
// definition is Qt's own, so that a file that also includes Qt sees one
// definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Gives a marked text (UTF-8) in the player's language, from its context
// and its text as marked. It serves code that answers before Qt translates
// anything: the command line, and a start without a display.
using Translate = std::function<std::string(const char* context, const char* source)>;

// The texts as written, in the game's own language.
inline std::string untranslated(const char*, const char* source)
{
    return source;
}

// `text` with each %1 ... %9 replaced by the value of its number, byte for
// byte and in one pass. So a translation may leave a place out or change
// the order of the places, and a value that contains "%2" stays as it is.
// A place without a value stays as written.
std::string withValues(std::string_view text, const std::vector<std::string>& values);

} // namespace darken
