/*
 * Finds clips by path, reads their length from the file and plays them through the audio device.
 * An `AudioSource` holds a voice from `play` until `stop`, even past the clip's end, and letting
 * go of it is what ends the sound. Volume and pause are passed on to that voice when there is one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "platform/Files.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

/// Every Ogg page's header counts the samples so far, so the last one holds the length. Nothing is decoded.
std::optional<std::int64_t> oggLength(std::string_view bytes) {
    // The size is given because the view would otherwise end before the zero byte, which is the
    // version field of an Ogg page.
    constexpr std::string_view kPageStart("OggS\0", 5);
    constexpr std::size_t kCountOffset = 6;
    constexpr std::size_t kCountSize = 8;
    const std::size_t page = bytes.rfind(kPageStart);
    // The first test also ensures that `rfind` has found something. A file that could not be read
    // arrives here empty and fails it.
    if (!bytes.starts_with(kPageStart) || page + kCountOffset + kCountSize > bytes.size())
        return std::nullopt;
    std::uint64_t count = 0;
    // The count is stored lowest byte first: 0x44, 0xAC and six zeros make 68 + 172 * 256 = 44100,
    // one second. The cast to an unsigned byte keeps values from 0x80 up from turning negative.
    for (std::size_t i = 0; i < kCountSize; ++i)
        count |= std::uint64_t{static_cast<std::uint8_t>(bytes[page + kCountOffset + i])} << (8 * i);
    const auto length = static_cast<std::int64_t>(count);
    // Ogg marks a page on which no packet ends with a count of -1, which gives no length either.
    return length > 0 ? std::optional(length) : std::nullopt;
}

class OggClip : public AudioClip {
public:
    OggClip(std::string file, std::int64_t length) : m_file(std::move(file)), m_length(length) {}

    static AudioClipPtr open(std::string_view path) {
        const std::optional<std::filesystem::path> file = resources().find(path, ".ogg");
        if (!file)
            return nullptr;
        const std::optional<std::int64_t> length = oggLength(Platform::readFile(*file).value_or(""));
        return length ? std::make_shared<OggClip>(file->string(), *length) : nullptr;
    }

    std::int64_t lengthInSamples() const override { return m_length; }
    std::string file() const override { return m_file; }

private:
    std::string m_file;
    std::int64_t m_length;
};

struct LoadedClips {
    std::map<std::string, AudioClipPtr, std::less<>> byPath;
};

} // namespace

AudioClipPtr loadAudioClip(std::string_view path) {
    auto& clips = Runtime::singleton<LoadedClips>().byPath;
    const auto known = clips.find(path);
    // A failed lookup is stored as null too, so a path is searched for only once.
    return known != clips.end() ? known->second : clips.emplace(path, OggClip::open(path)).first->second;
}

void AudioSource::setClip(AudioClipPtr clip) {
    // Otherwise the old clip would sound on while `clip` already names the new one.
    stop();
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // Kept even without a voice, so the next `play` starts at this volume.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice)
        m_voice->setVolume(m_volume);
}

void AudioSource::play() {
    // Frees the old voice before the device is asked for a new one, so the two never overlap. It
    // also means that a source without a clip falls silent.
    stop();
    if (m_clip)
        m_voice = audioDevice().play(*m_clip, m_volume, m_loops);
}

void AudioSource::stop() {
    m_voice.reset();
}

void AudioSource::pause() {
    if (m_voice)
        m_voice->setPaused(true);
}

void AudioSource::unPause() {
    if (m_voice)
        m_voice->setPaused(false);
}

bool AudioSource::isPlaying() const {
    return m_voice && m_voice->isPlaying();
}

std::int64_t AudioSource::positionInSamples() const {
    return m_voice ? m_voice->position() : 0;
}

} // namespace Engine
