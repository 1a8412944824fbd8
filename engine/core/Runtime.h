#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Services;
}

namespace Engine {

class AudioDevice;

/// One run of the game. It owns every object, routine, tween and singleton, and destroying it leaves nothing
/// behind. While it lives it is its thread's current run, which `world()`, `frameTime()` and their like reach.
class Runtime {
public:
    struct Options {
        std::filesystem::path resourceFolder;
        std::uint64_t seed = 0;
        /// When set, the wall clock starts here and moves with the frames.
        std::optional<DateTime> virtualClock;
        LogSink logSink;
    };

    /// The platform and the sound device must outlive the run.
    Runtime(Platform::Services& platform, AudioDevice& audio, Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();
    static bool exists();

    enum class Drawing { On, Off };
    /// Runs one frame that took `realSeconds`. Leaving the drawing out changes nothing else.
    void step(float realSeconds, Drawing drawing = Drawing::On);

    /// Tells the components that the app went to the background or came back. Repeats are ignored.
    void setPaused(bool isPaused);
    bool isPaused() const { return m_isPaused; }

    /// Asks whoever drives the frames to stop and call `quit`.
    void requestQuit() { m_isQuitRequested = true; }
    /// The player closes the window. A guard that answers false keeps the run going, and may ask first.
    void requestClose() {
        if (!m_closeGuard || m_closeGuard())
            requestQuit();
    }
    /// Only one guard is kept; an empty one lets the window close.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    /// Asks to stop because the game cannot go on. The player is shown `message`, and the exit status is not 0.
    void fail(std::string message);
    bool isQuitRequested() const { return m_isQuitRequested; }
    const std::optional<std::string>& failure() const { return m_failure; }
    /// Tells the components, once, that the app is ending.
    void quit();

    /// This run's one `T`, made on first use. Singletons are destroyed after the scene, newest first.
    template <class T>
    static T& singleton() {
        static const std::size_t slot = nextSingletonSlot();
        Runtime& runtime = current();
        void* instance = runtime.findSingleton(slot);
        return *static_cast<T*>(instance ? instance : runtime.addSingleton(slot, std::make_shared<T>()));
    }

    /// What the accessors of the engine's own parts hand out.
    struct Parts;
    Parts& parts() { return *m_parts; }

private:
    static std::size_t nextSingletonSlot();
    void* findSingleton(std::size_t slot) const { return slot < m_slots.size() ? m_slots[slot] : nullptr; }
    void* addSingleton(std::size_t slot, std::shared_ptr<void> instance);

    std::unique_ptr<Parts> m_parts;
    std::vector<void*> m_slots;
    std::vector<std::shared_ptr<void>> m_singletons;
    std::optional<std::string> m_failure;
    std::function<bool()> m_closeGuard;
    bool m_isPaused = false;
    bool m_isQuitRequested = false;
    bool m_hasQuit = false;
};

/// The outside services of the current run.
Platform::Services& platform();

} // namespace Engine
