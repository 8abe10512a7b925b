#pragma once

#include <string_view>

// The one request that the channel to a running game takes: a later start
// for the same save asks the game to bring its window forward. The channel
// is outside input: whatever else comes is refused and changes nothing.
inline constexpr std::string_view kComeForwardRequest = "come forward\n";

enum class RequestVerdict {
    Incomplete,  // a beginning of the request: wait for the rest
    ComeForward, // the request, whole and alone
    Refused,     // anything else: drop the connection
};

// What the bytes received so far on one connection amount to.
RequestVerdict judgeRequest(std::string_view received);
