#include "Constants/FaderMeterLookups.h"

#include "Common/Misc/FaderLookup.h"
#include "Common/Misc/VUMeterLookup.h"

// All constant-initialised: usable from any other static initialiser.
const cFaderLookup FADER_LOOKUP(255);
const cFaderLookup FADER_LOOKUP_TO_0DB(196);

const short ECHO_VU_METER_LEVELS[NUMBER_OF_ECHO_VU_METER_LEVELS] = {
    -32767, -16640, -11520, -7680, -6400, -5120, -4480, -3840, -3712, -3584, -3496, -3412, -3328,
    -3240,  -3156,  -3072,  -2944, -2816, -2728, -2644, -2560, -2472, -2388, -2304, -2176, -2048,
    -1960,  -1876,  -1792,  -1704, -1620, -1536, -1408, -1280, -1192, -1108, -1024, -936,  -852,
    -768,   -640,   -512,   -424,  -340,  -256,  -168,  -84,   0,     84,    168,   256,   340,
    424,    512,    640,    768,   896,   1024,  1152,  1280,  1408,  1536,  1664};

const cVUMeterLookup ECHO_VU_METER_LOOKUP(ECHO_VU_METER_LEVELS, NUMBER_OF_ECHO_VU_METER_LEVELS - 1);
