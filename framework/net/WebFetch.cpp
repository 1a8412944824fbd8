#include "framework/net/WebFetch.h"

#include "engine/core/Runtime.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zumbrel {

namespace {

constexpr int kFirstErrorStatus = 400;

struct StatusName {
    int status;
    const char* name;
};

// clang-format off
constexpr StatusName kStatusNames[] = {
    {100, "Continue"}, {101, "SwitchingProtocols"}, {102, "Processing"}, {103, "EarlyHints"}, {200, "OK"},
    {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"}, {204, "NoContent"},
    {205, "ResetContent"}, {206, "PartialContent"}, {207, "MultiStatus"}, {208, "AlreadyReported"}, {226, "IMUsed"},
    {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
    {305, "UseProxy"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"},
    {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"}, {405, "MethodNotAllowed"},
    {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"}, {409, "Conflict"},
    {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"}, {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"}, {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {423, "Locked"},
    {424, "FailedDependency"}, {425, "TooEarly"}, {426, "UpgradeRequired"}, {428, "PreconditionRequired"},
    {429, "TooManyRequests"}, {431, "RequestHeaderFieldsTooLarge"}, {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"}, {506, "VariantAlsoNegotiates"},
    {507, "InsufficientStorage"}, {508, "LoopDetected"}, {510, "NotExtended"}, {511, "NetworkAuthenticationRequired"}};
// clang-format on

} // namespace

WebFetch::WebFetch(Platform::HttpRequest request) : m_transfer(Engine::platform().http().start(std::move(request))) {}

std::string WebFetch::error() const {
    const Platform::HttpResponse& response = m_transfer->response;
    if (response.error.empty() && response.status >= kFirstErrorStatus)
        return fmt::format("{} {}", response.status, httpStatusName(response.status));
    return response.error;
}

std::string httpStatusName(int status) {
    const auto* known = std::ranges::find(kStatusNames, status, &StatusName::status);
    return known == std::end(kStatusNames) ? std::to_string(status) : known->name;
}

} // namespace Zumbrel
