// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/ComeForwardRequest.h"

#include <algorithm>

namespace darken {

namespace {

// The request without its line end.
constexpr std::string_view kWords = kComeForwardRequest.substr(0, kComeForwardRequest.size() - 1);

bool isTokenCharacter(char c)
{
    // A space or line end delimits the token, so neither may occur in it; bytes above 127 fail
    // whether char is signed or not.
    return c > ' ' && c <= '~';
}

} // namespace

bool isAcceptableToken(std::string_view token)
{
    return !token.empty() && token.size() <= kMaxTokenBytes &&
           std::all_of(token.begin(), token.end(), isTokenCharacter);
}

RequestJudgement judgeRequest(std::string_view received)
{
    const RequestJudgement refused{RequestVerdict::Refused, {}};
    const RequestJudgement incomplete{RequestVerdict::Incomplete, {}};
    if (received.size() > kMaxRequestBytes)
        return refused;
    // All 12 bytes of the words are still incomplete, since a line end or a space must follow.
    // Past this check rest holds at least one byte, which front() needs.
    if (received.size() <= kWords.size())
        return kWords.substr(0, received.size()) == received ? incomplete : refused;
    if (received.substr(0, kWords.size()) != kWords)
        return refused;
    std::string_view rest = received.substr(kWords.size());
    if (rest == "\n")
        return {RequestVerdict::ComeForward, {}};
    if (rest.front() != ' ')
        return refused;
    rest.remove_prefix(1);
    // Without a line end, end is npos and substr takes all of rest, so a bad or overlong token is
    // refused before its end arrives.
    const auto end = rest.find('\n');
    const std::string_view token = rest.substr(0, end);
    const bool tokenSoFar = std::all_of(token.begin(), token.end(), isTokenCharacter) && token.size() <= kMaxTokenBytes;
    if (!tokenSoFar)
        return refused;
    if (end == std::string_view::npos)
        return incomplete;
    // The line end must come last: a rest of "ab\nx" gives end 2 but size 4.
    if (end + 1 != rest.size() || token.empty())
        return refused;
    return {RequestVerdict::ComeForward, token};
}

RequestJudgement RequestReader::add(const char* bytes, std::size_t count)
{
    // The cap holds received_ to 271 bytes, one over the longest request, enough for judgeRequest
    // to refuse by size.
    received_.append(bytes, std::min(count, room()));
    return judgeRequest(received_);
}

std::string comeForwardRequest(std::string_view token)
{
    if (!isAcceptableToken(token))
        return std::string(kComeForwardRequest);
    std::string request(kWords);
    request += ' ';
    request += token;
    request += '\n';
    return request;
}

std::string launchToken(const LaunchTokens& tokens, bool onWayland)
{
    const std::string& first = onWayland ? tokens.wayland : tokens.x11;
    const std::string& second = onWayland ? tokens.x11 : tokens.wayland;
    for (const std::string* token : {&first, &second})
        if (isAcceptableToken(*token))
            return *token;
    // comeForwardRequest turns an empty token into the plain request.
    return {};
}

} // namespace darken
