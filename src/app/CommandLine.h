#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The game's own options, looked at before Qt exists so that they need no
// display and touch no file: --help (-h) and --version print and end the
// program, any other "--" option is refused. Single-dash options are Qt's
// (-platform, -style, ...) and are left to it. Returns the exit status to
// end with, or nothing to go on.
std::optional<int> HandleOwnOptions(const std::vector<std::string>& args, std::string_view version,
                                    std::ostream& out, std::ostream& err);

// What is left after Qt has taken its own options: the game takes no
// arguments, so anything left is refused with the usage and status 2.
std::optional<int> RefuseLeftovers(const std::vector<std::string>& args, std::ostream& err);
