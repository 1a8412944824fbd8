#pragma once

/// The names under which the scenes are registered and loaded.
namespace Glimmerstep::eScene {

inline constexpr const char* Logo = "Logo";
inline constexpr const char* Login = "Login";
inline constexpr const char* Intro = "Intro";
inline constexpr const char* Lobby = "Lobby";
inline constexpr const char* WorldMap = "WorldMap";
inline constexpr const char* LoadStage = "LoadStage";
inline constexpr const char* Play = "Play";
inline constexpr const char* LoadData = "LoadData";
inline constexpr const char* FieldEditor = "FieldEditor";

} // namespace Glimmerstep::eScene
