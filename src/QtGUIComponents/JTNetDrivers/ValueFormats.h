// The standard value formats that widgets and FX control units pass around
// by reference.
#pragma once

// Declares shared constant format objects, each of which needs one definition in a single source
// file. The forward declaration is enough to pass them by reference or pointer; code that calls
// into a format needs the full class. Static initialisers in other source files should not count
// on these objects being constructed yet.
class cJTCCFormat;

// The extern matters: a const object at namespace scope is otherwise private to its source file,
// so the defining file has to see these declarations or repeat the extern.
extern const cJTCCFormat CC_FORMAT_NO_UNITS;
extern const cJTCCFormat CC_FORMAT_RAW_PLUS_1;
extern const cJTCCFormat CC_FORMAT_DONT_INTERPRET;
extern const cJTCCFormat CC_FORMAT_GAIN_DB_1DP;
extern const cJTCCFormat CC_FORMAT_GAIN_DB_2DP;
extern const cJTCCFormat CC_FORMAT_PADDED_GAIN_DB;
extern const cJTCCFormat CC_FORMAT_GAIN_DB_FORCE_ZERO_1DP;
extern const cJTCCFormat CC_FORMAT_GAIN_DB_NO_UNITS_1DP;
extern const cJTCCFormat CC_FORMAT_GAIN_DB_1DP_COMPACT;
extern const cJTCCFormat CC_FORMAT_GAIN_DB_SUB_40_1DP;
extern const cJTCCFormat CC_FORMAT_TIME_SEC;
extern const cJTCCFormat CC_FORMAT_TIME_SEC_INVERTED;
extern const cJTCCFormat CC_FORMAT_TIME_SEC_DOUBLED;
extern const cJTCCFormat CC_FORMAT_FREQ_HZ;
extern const cJTCCFormat CC_FORMAT_FREQ_HZ_COMPACT;
extern const cJTCCFormat CC_FORMAT_DELAY_SAMPLES_2DP;
extern const cJTCCFormat CC_FORMAT_TEMP_C;
extern const cJTCCFormat CC_FORMAT_TEMP_F;
extern const cJTCCFormat CC_FORMAT_DOUBLED_VALUE;
extern const cJTCCFormat CC_FORMAT_TIME_8_DOT_8_1DP;
extern const cJTCCFormat CC_FORMAT_RAW_DIV_10_1DP;
extern const cJTCCFormat CC_FORMAT_RAW_DIV_100_2DP;
extern const cJTCCFormat CC_FORMAT_RAW_DIV_1000_3DP;
extern const cJTCCFormat CC_FORMAT_RAW_DIV_10000_4DP;
extern const cJTCCFormat CC_FORMAT_RAW_OFFSET;
extern const cJTCCFormat CC_FORMAT_RAW_OFFSET_DIV_10_1DP;
extern const cJTCCFormat CC_FORMAT_RAW_OFFSET_DIV_100_2DP;
extern const cJTCCFormat CC_FORMAT_RAW_HEX;
extern const cJTCCFormat CC_FORMAT_RAW_HEX_SHIFTED_1;
extern const cJTCCFormat CC_FORMAT_PERCENTAGE;
