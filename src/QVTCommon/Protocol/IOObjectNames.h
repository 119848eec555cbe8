// The names under which rack and surface register the net objects of their
// physical I/O: preamps, digital input and output pairs, and the objects
// that hold polarity, scene-safe and stereo-link switches. Peers find them
// by these exact names (printf formats, "%02d" counts from 01), quirks
// included: the second rack slot's and the second surface port's analogue
// inputs have no comma after the slot, and the rack's option-slot digital
// outputs are written with a small "port". Whoever builds such a name, on
// the rack, the surface or the user interface, takes it from here.
#pragma once

#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"

namespace IOObjectNames
{
// Rack.
inline constexpr char RACK_LOCAL_ANALOGUE_INPUT[] = "RirizOdu Analogue Input, Number %02d";
inline constexpr char RACK_STROND_ANALOGUE_INPUT[] = "RirizOdu Strond Analogue Input, Number %02d";
inline constexpr char RACK_STROND_DIGITAL_INPUT[] = "RirizOdu Strond Digital Input, Number %02d";
inline constexpr char RACK_STROND_DIGITAL_OUTPUT[] = "RirizOdu Strond Digital Output, Number %02d";
inline constexpr int RACK_OPTION_SLOTS = 3;
inline constexpr const char *RACK_SLOT_ANALOGUE_INPUT[RACK_OPTION_SLOTS] = {
    "RirizOdu Port B Strond Analogue Input, Slot 1, Number %02d",
    "RirizOdu Port B Strond Analogue Input, Slot 2 Number %02d",
    "RirizOdu Port B Strond Analogue Input, Slot 3, Number %02d"};
inline constexpr const char *RACK_SLOT_DIGITAL_INPUT[RACK_OPTION_SLOTS] = {
    "RirizOdu Port B Strond Digital Input, Slot 1, Number %02d",
    "RirizOdu Port B Strond Digital Input, Slot 2, Number %02d",
    "RirizOdu Port B Strond Digital Input, Slot 3, Number %02d"};
inline constexpr const char *RACK_SLOT_DIGITAL_OUTPUT[RACK_OPTION_SLOTS] = {
    "RirizOdu port B Strond Digital Output, Slot 1, Number %02d",
    "RirizOdu port B Strond Digital Output, Slot 2, Number %02d",
    "RirizOdu port B Strond Digital Output, Slot 3, Number %02d"};
inline constexpr char RACK_OUTPUT_POLARITY[] = "Output Socket Polarity";
inline constexpr char RACK_SCENE_SAFE_MANAGER[] = "Scene safe manager";
// The rack's own remote I/O link object, under its older name.
inline constexpr const char *RACK_STROND_LINK = StrondLinkProtocol::RACK_LINK_NAME;

// Surface.
inline constexpr char SURFACE_LOCAL_ANALOGUE_INPUT[] = "Surface Analogue Input, Number %02d";
inline constexpr char SURFACE_LOCAL_DIGITAL_INPUT[] = "Surface Digital Input, Number %02d";
inline constexpr char SURFACE_AES_SAMPLE_RATE[] = "Surface AES Sample Rate";
inline constexpr char SURFACE_STROND_ANALOGUE_INPUT[] = "Surface Strond Analogue Input, Number %02d";
inline constexpr char SURFACE_STROND_DIGITAL_INPUT[] = "Surface Strond Digital Input, Number %02d";
inline constexpr char SURFACE_STROND_DIGITAL_OUTPUT[] = "Surface Strond Digital Output, Number %02d";
inline constexpr int SURFACE_IO_PORTS = 2;
inline constexpr const char *SURFACE_PORT_ANALOGUE_INPUT[SURFACE_IO_PORTS] = {
    "Surface Port B Strond Analogue Input, Slot 4, Number %02d",
    "Surface Port B Strond Analogue Input, Slot 5 Number %02d"};
inline constexpr const char *SURFACE_PORT_DIGITAL_INPUT[SURFACE_IO_PORTS] = {
    "Surface Port B Strond Digital Input, Slot 4, Number %02d",
    "Surface Port B Strond Digital Input, Slot 5, Number %02d"};
inline constexpr const char *SURFACE_PORT_DIGITAL_OUTPUT[SURFACE_IO_PORTS] = {
    "Surface Port B Strond Digital Output, Slot 4, Number %02d",
    "Surface Port B Strond Digital Output, Slot 5, Number %02d"};
inline constexpr char SURFACE_OUTPUT_POLARITY[] = "Surface Output Socket Polarity";
inline constexpr char SURFACE_SCENE_SAFE_MANAGER[] = "Surface Scene Safe Manager";

// Either side: an AES option card in I/O port n (1 to 5).
inline constexpr char AES_OPTION_CARD[] = "Port B Plus AES Option Card, %02d";
} // namespace IOObjectNames

// The scene managers that copy/paste/reset and the editor address by name
// (the rack's is reached with the rack's object-name prefix before it).
namespace IOObjectNames
{
inline constexpr const char *RACK_SCENE_MANAGER = SceneManagerProtocol::RACK_OBJECT_NAME;
inline constexpr const char *SURFACE_SCENE_MANAGER = SceneManagerProtocol::SURFACE_OBJECT_NAME;
} // namespace IOObjectNames
