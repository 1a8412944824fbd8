/*
 * Ties SDL's handles and subsystems to C++ lifetimes. One deleter serves four kinds of handle, the
 * pointer's type choosing the matching SDL call, and a subsystem object pairs a successful start
 * with one stop.
 */
#include "engine/draw/Sdl.h"

#include "engine/draw/Sprite.h"

#include <SDL.h>

namespace Engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SdlSubsystem::SdlSubsystem(Kind kind, const char* driver)
    : m_flag(kind == Kind::Video ? SDL_INIT_VIDEO : SDL_INIT_AUDIO) {
    // SDL would turn signals into events, and a program that reads no events could then not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    const char* driverHint = kind == Kind::Video ? SDL_HINT_VIDEODRIVER : SDL_HINT_AUDIODRIVER;
    if (driver)
        SDL_SetHintWithPriority(driverHint, driver, SDL_HINT_OVERRIDE);
    m_isRunning = SDL_InitSubSystem(m_flag) == 0;
    // The choice of driver holds for this start alone; left set, it would steer later ones too.
    SDL_ResetHint(driverHint);
}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts of a subsystem, so a quit after a failed start could end one that
    // another owner still uses.
    if (m_isRunning)
        SDL_QuitSubSystem(m_flag);
}

// Freeing the surface leaves the pixels alone, as SDL did not allocate them.
SdlPtr<SDL_Surface> surfaceOver(const Pixels& pixels) {
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                                                  pixels.width, pixels.height, 32, pixels.pitch(),
                                                                  SDL_PIXELFORMAT_RGBA32));
}

} // namespace Engine
