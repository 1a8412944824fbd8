#include "tools/pack/Midi.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Glimmerstep::Pack {
namespace {

constexpr unsigned kProgramChange = 0xc0;
constexpr unsigned kPitchBend = 0xe0;
constexpr unsigned kSystemExclusive = 0xf0;
constexpr unsigned kMetaEvent = 0xff;
constexpr unsigned kSetTempo = 0x51;
constexpr unsigned kDefaultMicrosecondsPerBeat = 500'000;
/// abc2midi lets each track run on for a few ticks, so lengths are cut back to this fraction of a beat.
constexpr unsigned kStepsPerBeat = 4;

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool isAtEnd() const { return m_bytes.empty(); }

    Reader take(size_t count) {
        if (count > m_bytes.size())
            throw std::runtime_error("the MIDI file is cut short");
        const Reader part(m_bytes.substr(0, count));
        m_bytes.remove_prefix(count);
        return part;
    }

    unsigned number(size_t byteCount) {
        unsigned value = 0;
        for (const unsigned char byte : take(byteCount).m_bytes)
            value = value << 8 | byte;
        return value;
    }

    /// Seven bits a byte, the top bit saying that more follow.
    unsigned variableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80)
                return value;
        }
    }

    Reader chunk() {
        take(4);
        return take(number(4));
    }

private:
    std::string_view m_bytes;
};

/// Microseconds per beat, by the tick at which they take effect.
using Tempos = std::map<unsigned, unsigned>;

/// Returns the track's last tick. abc2midi writes every status byte, so running status is not supported.
unsigned readTrack(Reader track, Tempos& tempos) {
    unsigned tick = 0;
    while (!track.isAtEnd()) {
        tick += track.variableNumber();
        const unsigned status = track.number(1);
        if (status < kSystemExclusive) {
            track.take(status >= kProgramChange && status < kPitchBend ? 1 : 2);
            continue;
        }
        const bool isTempo = status == kMetaEvent && track.number(1) == kSetTempo;
        Reader data = track.take(track.variableNumber());
        if (isTempo)
            tempos[tick] = data.number(3);
    }
    return tick;
}

} // namespace

double tuneSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.chunk();
    header.take(4); // The format and the number of tracks.
    const unsigned ticksPerBeat = header.number(2);

    Tempos tempos{{0, kDefaultMicrosecondsPerBeat}};
    unsigned end = 0;
    while (!file.isAtEnd())
        end = std::max(end, readTrack(file.chunk(), tempos));
    end -= end % (ticksPerBeat / kStepsPerBeat);

    double seconds = 0;
    for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
        const unsigned start = std::min(change->first, end);
        seconds += (end - start) * (change->second / 1e6) / ticksPerBeat;
        end = start;
    }
    return seconds;
}

} // namespace Glimmerstep::Pack
