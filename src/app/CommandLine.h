// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Translatable.h"

namespace darken {

// The whole command line, read before Qt exists, so that no answer needs a
// display or touches a file. --help (-h) and --version print and end the
// program. Qt's own options (from our list of those Qt 6 takes) are left to
// Qt. Anything else, or a Qt option without its value, is a usage error:
// the usage on standard error and status 2. Returns the exit status to end
// with, or nothing to go on. It prints in the language `translate` gives.
std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::string_view version,
                                     std::ostream& out, std::ostream& err,
                                     const Translate& translate = untranslated);

// The value that Qt takes for its option `name` ("platform", "display"):
// the last one given, or nothing.
std::optional<std::string> qtOptionValue(const std::vector<std::string>& args, std::string_view name);

// Refuses a windowing platform that Qt does not have, named by `choice`
// (the option's value, or QT_QPA_PLATFORM=...), as a bad option: it prints
// the platforms Qt has and the usage, and gives status 2.
int refuseUnknownPlatform(const std::string& choice, const std::vector<std::string>& known,
                          std::ostream& err, const Translate& translate = untranslated);

// Refuses what is left after Qt has taken its own options: an option on
// our list that the platform in use does not take (-display where there is
// no X). It prints the usage and gives status 2.
std::optional<int> refuseLeftovers(const std::vector<std::string>& args, std::ostream& err,
                                   const Translate& translate = untranslated);

std::string_view usageText();

} // namespace darken
