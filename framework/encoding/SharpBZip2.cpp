/*
 * Packs and unpacks whole buffers in memory through the bzlib streaming interface. Both directions
 * share one loop: the caller sets up a zeroed stream, then hands it over with the step function
 * that drives it and the function that frees it. The Base64 overload decodes first and then takes
 * the same path.
 */
#include "framework/encoding/SharpBZip2.h"

#include "framework/encoding/Base64.h"

#include <bzlib.h>
#include <fmt/format.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Zumbrel::SharpBZip2 {

namespace {

constexpr int kBlockSize = 3; // In units of 100,000 bytes.
constexpr std::size_t kChunkSize = 16384;

// In bzlib negative codes are failures, while BZ_OK is 0 and positive codes such as BZ_STREAM_END
// report progress, so those pass.
void check(int result) {
    if (result < BZ_OK)
        throw std::runtime_error(fmt::format("bzip2 failed with error {}", result));
}

/// Feeds all of the input to a stream that has been set up, and collects what `step` makes of it.
Bytes pump(bz_stream& stream, std::span<const std::uint8_t> input, int (*step)(bz_stream*), int (*end)(bz_stream*)) {
    // The stream must already be initialised here, because `end` runs on every way out, including
    // a throw from `check`.
    const std::unique_ptr<bz_stream, int (*)(bz_stream*)> ender(&stream, end);
    stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(input.data())); // Only ever read.
    stream.avail_in = static_cast<unsigned>(input.size());

    Bytes output;
    std::array<char, kChunkSize> chunk;
    while (true) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        const int result = step(&stream);
        check(result);
        // `next_out` has moved past the last byte written, so only the filled part of the chunk is
        // copied.
        output.insert(output.end(), chunk.data(), stream.next_out);
        if (result == BZ_STREAM_END)
            return output;
        // With the input used up and room left in the chunk, another step could bring nothing new.
        // A truncated stream ends here with an error instead of looping forever.
        if (stream.avail_in == 0 && stream.avail_out > 0)
            check(BZ_UNEXPECTED_EOF);
    }
}

} // namespace

Bytes Compress(std::span<const std::uint8_t> data) {
    bz_stream stream{};
    check(BZ2_bzCompressInit(&stream, kBlockSize, 0, 0));
    return pump(
        stream, data, [](bz_stream* running) { return BZ2_bzCompress(running, BZ_FINISH); }, BZ2_bzCompressEnd);
}

Bytes Decompress(std::span<const std::uint8_t> data) {
    bz_stream stream{};
    check(BZ2_bzDecompressInit(&stream, 0, 0));
    return pump(stream, data, BZ2_bzDecompress, BZ2_bzDecompressEnd);
}

std::string Decompress(std::string_view base64) {
    const std::optional<std::string> compressed = Base64::decode(base64);
    if (!compressed)
        throw std::runtime_error("The compressed text is not Base64");
    const Bytes text = Decompress(Bytes(compressed->begin(), compressed->end()));
    return {text.begin(), text.end()};
}

} // namespace Zumbrel::SharpBZip2
