#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

struct PixelRect;
struct Pixels;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running, if it can be started.
class SdlSubsystem {
public:
    enum class Kind { Video, Audio };

    /// With no `driver`, SDL picks the system's own.
    explicit SdlSubsystem(Kind kind, const char* driver = nullptr);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool isRunning() const { return m_isRunning; }

private:
    unsigned m_flag;
    bool m_isRunning = false;
};

/// A surface that reads from `pixels`, which must outlive it.
SdlPtr<SDL_Surface> surfaceOver(const Pixels& pixels);
/// The image in `bytes`, in a format with no palette and no colour key, or null.
SdlPtr<SDL_Surface> decodeSurface(std::span<const std::uint8_t> bytes);
/// A copy of a part of such a surface.
Pixels readPixels(const SDL_Surface& surface, const PixelRect& area);

} // namespace Engine
