// The names under which the surface registers the net objects that the
// touch screen and the editor link to by name ("%02d"/"%d" count from 01/1).
// Whoever registers or seeks one of these objects takes the name from here.
#pragma once

namespace SurfaceObjectNames
{
inline constexpr char MCA_ACTIVATION_MANAGER[] = "MCA Activation Manager";
inline constexpr char MOTOR_FADER[] = "Control Surface Motor Fader %02d";
inline constexpr char PSU_STATUS[] = "Surface PSU Status";
inline constexpr char ROLE_SCENE_SAFE_MANAGER[] = "Surface Role Scene Safe Manager %d";
inline constexpr char SCENE_MANAGER[] = "Surface Scene Manager";
} // namespace SurfaceObjectNames
