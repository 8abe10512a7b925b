// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace darken {

// The one request that the channel to a running game takes. A later start
// for the same save asks the game to bring its window forward, and may pass
// on the token its desktop gave it for that. The channel is outside input,
// so anything else is refused and changes nothing.
//
// The request is "come forward\n", or "come forward <token>\n" with a token
// of 1 to kMaxTokenBytes printable ASCII characters other than the space.
inline constexpr std::string_view kComeForwardRequest = "come forward\n";
inline constexpr std::size_t kMaxTokenBytes = 256;
// The longest request: its words, a space, the longest token and the end.
inline constexpr std::size_t kMaxRequestBytes = kComeForwardRequest.size() + 1 + kMaxTokenBytes;

enum class RequestVerdict {
    Incomplete,  // a beginning of the request: wait for the rest
    ComeForward, // the request, whole and alone
    Refused,     // anything else: drop the connection
};

struct RequestJudgement {
    RequestVerdict verdict;
    std::string_view token; // what the whole request carries; may be empty
};

// Judges the bytes received so far on one connection.
RequestJudgement judgeRequest(std::string_view received);

// What one connection sent so far, judged as it comes. It keeps at most
// the longest request and one byte more, so a connection that streams
// junk is judged refused by then.
class RequestReader {
public:
    // How many bytes the next read may take.
    std::size_t room() const { return kMaxRequestBytes + 1 - received_.size(); }
    // Adds what came (at most room() bytes) and judges all so far. The
    // token points into the reader.
    RequestJudgement add(const char* bytes, std::size_t count);

private:
    std::string received_;
};

// Whether a desktop's token can go with the request.
bool isAcceptableToken(std::string_view token);

// The request with `token`, or without a token when `token` is empty or
// not acceptable.
std::string comeForwardRequest(std::string_view token);

// What a desktop hands a program it starts, for its window to come forward:
// XDG_ACTIVATION_TOKEN on Wayland, DESKTOP_STARTUP_ID on X11.
struct LaunchTokens {
    std::string wayland;
    std::string x11;
};

// The token a start passes on to the running game: the one of the platform
// it runs on, else the other. An empty or unacceptable token is skipped.
std::string launchToken(const LaunchTokens& tokens, bool onWayland);

} // namespace darken
