/*
 * Compares the bytes received so far with the equally long beginning of the one fixed request.
 */
#include "platform_base/ComeForwardRequest.h"

RequestVerdict judgeRequest(std::string_view received)
{
    if (received.size() > kComeForwardRequest.size() ||
        kComeForwardRequest.substr(0, received.size()) != received)
        return RequestVerdict::Refused;
    // No bytes at all count as Incomplete.
    return received.size() == kComeForwardRequest.size() ? RequestVerdict::ComeForward
                                                         : RequestVerdict::Incomplete;
}
