// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <string>

#include "process/ComeForwardRequest.h"

using namespace darken;

namespace {

// Exactly as long as a token may be, so one byte more, as in the case that appends "t", tips the
// judgement to Refused.
const std::string kLongestToken(kMaxTokenBytes, 't');

// Incomplete means that further bytes could still make a valid request, and Refused that none
// could. So "come forward kwin-1" waits for its newline, while "come forward\r" is refused without
// one.
TEST(ComeForwardRequest, onlyTheWholeRequestAloneIsTakenWithAtMostOneToken)
{
    using V = RequestVerdict;
    const struct {
        // A std::string so that a case can hold a NUL byte: the length 16 counts the 14 bytes of
        // "come forward a", the NUL and the newline, where a bare literal would end at the NUL.
        std::string received;
        RequestVerdict verdict;
        // Empty for each verdict but ComeForward, and there too when the request names no token.
        std::string token;
    } cases[] = {
        {"", V::Incomplete, ""},
        {"come", V::Incomplete, ""},
        {"come forward", V::Incomplete, ""},
        {"come forward\n", V::ComeForward, ""},
        {"come forward ", V::Incomplete, ""},
        {"come forward kwin-1", V::Incomplete, ""},
        {"come forward kwin-1_TIME42\n", V::ComeForward, "kwin-1_TIME42"},
        {"come forward " + kLongestToken + "\n", V::ComeForward, kLongestToken},
        {"come forward " + kLongestToken + "t", V::Refused, ""}, // a token too long
        {"come forward \n", V::Refused, ""},                     // an empty token
        {"come forward a b\n", V::Refused, ""},                  // two tokens
        {"come forward  a\n", V::Refused, ""},
        {"come forward a\tb\n", V::Refused, ""},
        {"come forward \x7f\n", V::Refused, ""},
        {"come forward \xc3\xa9\n", V::Refused, ""}, // not ASCII
        {std::string("come forward a\0\n", 16), V::Refused, ""},
        {"come forward a\n\n", V::Refused, ""}, // more than the request
        {"come forward\nx", V::Refused, ""},
        {"come forward\r", V::Refused, ""},
        {"come forwardx\n", V::Refused, ""},
        {"COME FORWARD\n", V::Refused, ""},
        {"x", V::Refused, ""},
        {std::string("come\0", 5), V::Refused, ""},
        {std::string(4096, 'c'), V::Refused, ""},
    };
    for (const auto& c : cases) {
        const RequestJudgement judged = judgeRequest(c.received);
        // Cut to 30 bytes so that a failure in the 4096-byte case stays readable.
        EXPECT_EQ(judged.verdict, c.verdict) << '"' << c.received.substr(0, 30) << '"';
        EXPECT_EQ(judged.token, c.token) << '"' << c.received.substr(0, 30) << '"';
    }
}

TEST(ComeForwardRequest, aStartSendsItsTokenOnlyWhereItCanGoAndTheGameReadsItBack)
{
    const struct {
        // The Wayland token first, then the X11 one. onWayland picks which is preferred; the other
        // steps in when that one is empty or could not be sent, as "bad token" with its space.
        // With neither usable the request goes out bare.
        LaunchTokens tokens;
        bool onWayland;
        std::string sent;
    } cases[] = {
        {{"", ""}, false, "come forward\n"},
        {{"", "x11-id_TIME5"}, false, "come forward x11-id_TIME5\n"},
        {{"wl-token", "x11-id"}, true, "come forward wl-token\n"},
        {{"wl-token", "x11-id"}, false, "come forward x11-id\n"},
        {{"wl-token", ""}, false, "come forward wl-token\n"}, // the other, where the own is missing
        {{"bad token", "x11-id"}, true, "come forward x11-id\n"},
        {{"bad token", std::string(kMaxTokenBytes + 1, 't')}, true, "come forward\n"},
        {{kLongestToken, ""}, true, "come forward " + kLongestToken + "\n"},
    };
    for (const auto& c : cases) {
        const std::string request = comeForwardRequest(launchToken(c.tokens, c.onWayland));
        EXPECT_EQ(request, c.sent);
        const RequestJudgement judged = judgeRequest(request);
        EXPECT_EQ(judged.verdict, RequestVerdict::ComeForward) << request;
        // Compared with the token chosen, not the one offered, so a bare request must read back as
        // an empty token.
        EXPECT_EQ(std::string(judged.token), launchToken(c.tokens, c.onWayland));
    }
    // The longest request is 13 bytes of "come forward ", the token and a newline, so the limit
    // must be at least kMaxTokenBytes + 14.
    EXPECT_LE(comeForwardRequest(kLongestToken).size(), kMaxRequestBytes);
}

} // namespace
