// Names and parameters of a mix channel's graphic EQ and of its relay, for
// every client that links to them. b is a graphic band (0..27), p a band of
// the parametric mode (0..11).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace GraphicEQProtocol
{
// Mix-type text, one-based mix number, side ("Left", "Right" or empty).
constexpr const char *UNIT_NAME = "Graphic EQ, %s Channel %02d %s";
constexpr const char *INTERMEDIATE_NAME = "Graphic EQ, Mix Channel %02d - Intermediate";

constexpr int NUMBER_OF_BANDS = 28;
constexpr int NUMBER_OF_PEQ_BANDS = 12;
constexpr int NUMBER_OF_PEQ_SECTIONS = 18;

// Types: 0..3 graphic characters, 4 the twelve-band parametric mode.
constexpr UBYTE TYPE_PARAMETRIC = 4;

constexpr UWORD UNIT_PARAMETERS = 159;
constexpr UWORD P_BYPASS = 0x1000;
constexpr UWORD P_FULL_SETTINGS = 0x1001; // 1088 bytes
constexpr UWORD P_TYPE = 0x1002;
constexpr UWORD P_BAND_COEFFICIENTS = 0x1003; // u8 band, five u32 words (sent only)
constexpr UWORD P_BAND_FADER_AND_WORDS = 0x1004; // + b: u16 fader, five u32 words
constexpr UWORD P_BAND_FADER = 0x1020;           // + b
constexpr UWORD P_ALLOW_FULL_RANGE = 0x103C;
constexpr UWORD P_LPF_TYPE = 0x103D;
constexpr UWORD P_HPF_TYPE = 0x103E;
constexpr UWORD P_PEQ_BAND_DATA = 0x103F; // + p: 91 bytes
constexpr UWORD P_PEQ_GAIN = 0x104B;
constexpr UWORD P_PEQ_FREQUENCY = 0x1057;
constexpr UWORD P_PEQ_WIDTH = 0x1063;
constexpr UWORD P_PEQ_TYPE = 0x106F;
constexpr UWORD P_PEQ_Q_TYPE = 0x107B;
constexpr UWORD P_PEQ_BYPASS = 0x1087;
constexpr UWORD P_PEQ_RANGE = 0x1093; // + p: u16 lower, u16 upper, u8 0 (sent only)

// The relay numbers every parameter from 0x1003 on one higher than the
// unit, with a graph-invalidate parameter between.
constexpr UWORD INTERMEDIATE_PARAMETERS = 160;
constexpr UWORD I_GRAPH_INVALIDATE = 0x1004;
constexpr UWORD I_BAND_FADER_AND_WORDS = 0x1005;
constexpr UWORD I_BAND_FADER = 0x1021;
constexpr UWORD I_LPF_TYPE = 0x103E;
constexpr UWORD I_HPF_TYPE = 0x103F;
constexpr UWORD I_PEQ_BAND_DATA = 0x1040;
constexpr UWORD I_PEQ_GAIN = 0x104C;
constexpr UWORD I_PEQ_FREQUENCY = 0x1058;
constexpr UWORD I_PEQ_WIDTH = 0x1064;
constexpr UWORD I_PEQ_TYPE = 0x1070;
constexpr UWORD I_PEQ_Q_TYPE = 0x107C;
constexpr UWORD I_PEQ_BYPASS = 0x1088;
constexpr UWORD I_PEQ_RANGE = 0x1094;

constexpr UWORD BAND_COEFFICIENTS_LENGTH = 21;
constexpr UWORD BAND_FADER_AND_WORDS_LENGTH = 22;
constexpr UWORD PEQ_BAND_DATA_LENGTH = 91;

// Full settings: bypass, type, 28 x (fader, five words), HPF type, LPF type,
// 12 x (gain word, frequency, width, type, Q type, bypass), 18 x five words.
constexpr UWORD FULL_SETTINGS_LENGTH = 1088;
constexpr int FS_BYPASS = 0;
constexpr int FS_TYPE = 1;
constexpr int FS_BANDS = 2;
constexpr int FS_HPF_TYPE = 618;
constexpr int FS_LPF_TYPE = 619;
constexpr int FS_PEQ_BANDS = 620;
constexpr int FS_PEQ_SECTIONS = 728;

// Status v2: version, 28 x (fader, five words), bypass, type, 12 parametric
// bands (raw gain), 18 sections, HPF type, LPF type. Version 1 ends after
// the type.
constexpr UBYTE GEQ_VERSION1 = 1;
constexpr UBYTE GEQ_VERSION2 = 2;
constexpr UBYTE CURRENT_GEQ_VERSION = GEQ_VERSION2;
constexpr UWORD STATUS_LENGTH = 1089;
constexpr UWORD STATUS_V1_LENGTH = 619;
constexpr int ST_BANDS = 1;
constexpr int ST_BYPASS = 617;
constexpr int ST_TYPE = 618;
constexpr int ST_PEQ_BANDS = 619;
constexpr int ST_PEQ_SECTIONS = 727;
constexpr int ST_HPF_TYPE = 1087;
constexpr int ST_LPF_TYPE = 1088;
} // namespace GraphicEQProtocol
