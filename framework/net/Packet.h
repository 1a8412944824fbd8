#pragma once

#include "framework/encoding/Json.h"

#include <functional>
#include <memory>

namespace Zumbrel {

/// A request or a reply. It travels as a JSON object; a subclass lists its own fields with JSON_FIELDS_AFTER.
struct Packet {
    /// The protocol id; 0 means none.
    int pid = 0;

    virtual ~Packet() = default;

    int protocol() const { return pid; }
    void setProtocol(int protocol) { pid = protocol; }

    virtual void writeFields(Json::Writer writer) const { writer.fields<Json::NoFields>(*this, "pid", pid); }
    virtual void readFields(const Json::Reader& reader) { reader.fields<Json::NoFields>(*this, "pid", pid); }
};

/// Client to server: the base of every request.
struct C2S : Packet {};

/// Server to client: the base of every reply.
struct S2C : Packet {
    /// The `error` of an exchange that brought no usable reply.
    static constexpr int kTransportError = -1;

    int error = 0;
    JSON_FIELDS_AFTER(Packet, error)

    bool isSuccess() const { return error == 0; }

    static std::unique_ptr<S2C> createError(int error) {
        auto reply = std::make_unique<S2C>();
        reply->error = error;
        return reply;
    }
};

/// The reply is null when nothing knows how to read it, and lives only as long as the call.
using ReplyCallback = std::function<void(const S2C* reply)>;

/// Throws Json::Error unless the text is a JSON object that fits a `T`.
template <class T>
T readPacket(std::string_view text) {
    std::optional<T> packet = Json::read<std::optional<T>>(text);
    if (!packet)
        throw Json::Error("The packet is null");
    return *std::move(packet);
}

} // namespace Zumbrel
