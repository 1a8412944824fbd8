#pragma once

#include "platform/Http.h"

namespace Zumbrel {

/// A web request that a routine watches frame by frame. It is abandoned with its last copy.
class WebFetch {
public:
    explicit WebFetch(Platform::HttpRequest request);
    explicit WebFetch(std::string url) : WebFetch(Platform::HttpRequest{.url = std::move(url)}) {}

    bool isDone() const { return m_transfer->isDone; }
    float progress() const { return m_transfer->progress; }
    /// Empty unless the exchange failed or the reply has a status of 400 or more.
    std::string error() const;
    const std::string& text() const { return m_transfer->response.body; }

private:
    std::shared_ptr<const Platform::HttpTransfer> m_transfer;
};

/// The standard name of an HTTP status as one word, such as "NotFound"; its number when it has none.
std::string httpStatusName(int status);

} // namespace Zumbrel
