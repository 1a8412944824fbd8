/*
 * Posts a packet to the server and turns whatever comes back into one reply for the callback. The
 * settings choose between a routine on the host, a blocking call and a background transfer. All
 * three end in the same success or error handling, where the text is checked, decrypted if need be
 * and parsed by protocol.
 */
#include "framework/net/RealServer.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "platform/Services.h"

namespace Zumbrel {

namespace {

constexpr int kStatusOk = 200;

} // namespace

void RealServer::process(int protocolType, const std::string& packet, Component& host, ReplyCallback callback) {
    Platform::HttpRequest request = createRequest(makePacketData(packet));
    RequestState state{protocolType, std::move(callback)};
    if (!m_isHttps)
        processHttp(std::move(request), host, std::move(state));
    else if (m_isHttpsAsync)
        asyncProcessHttps(std::move(request), std::move(state));
    else
        syncProcessHttps(request, state);
}

std::string RealServer::makePacketData(const std::string& packet) const {
    // With encryption on, the body is still JSON: an object that wraps the encrypted packet.
    return m_isCrypt ? Json::write(PacketData{encrypt(packet)}) : packet;
}

Platform::HttpRequest RealServer::createRequest(std::string body) const {
    return {.url = getUrl(),
            .method = Platform::HttpRequest::Method::Post,
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(body)};
}

void RealServer::processHttp(Platform::HttpRequest request, Component& host, RequestState state) {
    host.startRoutine(coWaitForHttp(WebFetch(std::move(request)), std::move(state)));
}

// The fetch and the state are taken by value so that they live in the coroutine across its waits;
// references could outlast what they point to.
Routine RealServer::coWaitForHttp(WebFetch fetch, RequestState state) {
    while (!fetch.isDone())
        co_await nextFrame();
    if (const std::string error = fetch.error(); !error.empty())
        recvError(error, state.callback);
    else
        recvSuccess(state.protocolType, fetch.text(), state.callback);
}

void RealServer::syncProcessHttps(const Platform::HttpRequest& request, const RequestState& state) {
    // Blocks until the response is there, so the callback runs before `process` returns.
    recvResponse(platform().http().perform(request), state);
}

void RealServer::asyncProcessHttps(Platform::HttpRequest request, RequestState state) {
    // Finished transfers are dropped when the next one starts, which keeps the list from growing
    // with every request.
    std::erase_if(m_transfers, [](const auto& transfer) { return transfer->isDone; });
    // The handler captures `this`, so the server must still exist when it runs. Exceptions,
    // including those from the reply callback, are logged here.
    auto onDone = [this, state = std::move(state)](const Platform::HttpResponse& response) {
        logExceptions([&] { recvResponse(response, state); });
    };
    m_transfers.push_back(platform().http().start(std::move(request), std::move(onDone)));
}

void RealServer::recvResponse(const Platform::HttpResponse& response, const RequestState& state) {
    // A transport error is looked at first, as the status means something only when a response
    // arrived. A 404 without such an error is reported by its status.
    if (!response.error.empty())
        recvError(response.error, state.callback);
    else if (response.status != kStatusOk)
        recvError(response.status, state.callback);
    else
        recvSuccess(state.protocolType, response.body, state.callback);
}

void RealServer::recvSuccess(int protocol, std::string text, const ReplyCallback& callback) {
    // The limit applies to the text as received, before decryption; the check for emptiness
    // applies to the decrypted text.
    if (text.size() > kLongestReply)
        return recvError("text is too long", callback);
    if (m_isCrypt)
        text = decrypt(text);
    Console::info("recv success : text {0}", text);
    if (text.empty())
        return recvError("text is empty", callback);

    std::unique_ptr<S2C> reply;
    try {
        // A protocol without a parser gives null, which is passed on as it is and not treated as
        // an error.
        reply = m_protocolParser.fromJson(protocol, text);
    } catch (const Json::Error& error) {
        return recvError(error.what(), callback);
    }
    // Called outside the `try`, so a Json::Error thrown by the callback itself does not call it a
    // second time with an error reply. The reply is freed on return.
    if (callback)
        callback(reply.get());
}

void RealServer::recvError(int status, const ReplyCallback& callback) {
    recvError("statusCode " + httpStatusName(status), callback);
}

void RealServer::recvError(const std::string& error, const ReplyCallback& callback) {
    Console::info("post error : {0}", error);
    // The error text goes only to the log; the callback sees just the code -1. The temporary reply
    // lasts until the call is over.
    if (callback)
        callback(S2C::createError(S2C::kTransportError).get());
}

} // namespace Zumbrel
