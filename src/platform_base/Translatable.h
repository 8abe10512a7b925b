#pragma once

// Marks a text the player sees in code that includes no Qt, so that Qt's
// translation tools (lupdate, which looks for this name) find it with its
// context. The text itself stays as written; where a screen shows it, it
// passes it through QCoreApplication::translate with the same context.
// Defined as Qt defines it, so that a file which also includes Qt sees one
// definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
