#pragma once

#include <string>

// The text of the default error box: the message, with "." appended when its
// last character sorts above "." (a multi-byte character by its code point).
std::string ErrorBoxText(const std::string& utf8Message);
