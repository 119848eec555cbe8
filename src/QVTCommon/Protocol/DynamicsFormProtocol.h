// The net objects a multiband dynamics (Kiv6) control form makes under its
// name ("<host>: Unit: %d"): one control driver per parameter point, the
// meter drivers, the two graphs' band meter objects and the side-chain
// popup's list drivers. Peers, the surface and tests find them by these
// names; the graph meter objects take the repeater's levels at 0x100 + band.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"

#include <cstdio>
#include <string>

namespace DynamicsFormProtocol
{
// The form's own prefix: the host form's name and the unit number + 1.
inline constexpr char FORM_NAME_FORMAT[] = "%s: Unit: %d";
// The control of parameter point p is "<form> Dyn ParamControl <p + 1>".
inline constexpr char PARAM_CONTROL_FORMAT[] = "%s Dyn ParamControl %d";
inline constexpr char MBC_METER_OBJECT_FORMAT[] = "%s Meter Netobject";
inline constexpr char DYN_EQ_METER_OBJECT_FORMAT[] = "%s DynEQ Meter Netobject";
inline constexpr char MBC_GR_METER_FORMAT[] = "%s Pravel MBC %d GR Meter";
inline constexpr char MBC_THRESHOLD_METER_FORMAT[] = "%s Pravel Thresh Meter %d";
inline constexpr char DYN_EQ_THRESHOLD_METER_FORMAT[] = "%s PravDyn4 Threshold Meter %d";
inline constexpr char LEFT_IN_METER_FORMAT[] = "%s Left In Meter";
inline constexpr char LEFT_OUT_METER_FORMAT[] = "%s Left Out Meter";
inline constexpr char RIGHT_IN_METER_FORMAT[] = "%s Right In Meter";
inline constexpr char RIGHT_OUT_METER_FORMAT[] = "%s Right Out Meter";
inline constexpr char LINK_CONTROL_FORMAT[] = "%s Pravel Link TFT Control";
inline constexpr char RELATIVE_CONTROL_FORMAT[] = "%s Pravel Rel TFT Control";
// The side-chain popup's list drivers, under the form's name.
inline constexpr const char *SIDE_CHAIN_TYPE_LIST_FORMAT = SideChainSelectProtocol::TYPE_LIST_FORMAT;
inline constexpr const char *SIDE_CHAIN_CHANNEL_LIST_FORMAT = SideChainSelectProtocol::CHANNEL_LIST_FORMAT;

// A graph's band meter object: four levels (s16, 1/256 dB), one a band,
// on methods of their own; it has no parameters, so a request to be
// informed of one is refused.
constexpr UWORD BAND_METER_PARAMETERS = 0;
constexpr UWORD M_BAND_METER = 0x100; // + band, s16
constexpr int BANDS = 4;

// Meter types of a unit's meters (cMeteringUtility::GetParamPoint with the
// unit number): per band from the first, then the unit's in and out.
constexpr SLONG METER_MBC_THRESHOLD = 43;
constexpr SLONG METER_MBC_GAIN_REDUCTION = 47;
constexpr SLONG METER_DYN_EQ_THRESHOLD = 51;
constexpr SLONG METER_DYN_EQ_BAND = 55;
constexpr SLONG METER_INPUT = 59;
constexpr SLONG METER_OUTPUT = 60;

inline std::string Named(const char *format, const char *prefix)
{
    char name[160];
    std::snprintf(name, sizeof name, format, prefix != nullptr ? prefix : "");
    return name;
}

inline std::string Named(const char *format, const char *prefix, int number)
{
    char name[160];
    std::snprintf(name, sizeof name, format, prefix != nullptr ? prefix : "", number);
    return name;
}

inline std::string FormName(const char *host, int unit) { return Named(FORM_NAME_FORMAT, host, unit + 1); }
inline std::string ParamControlName(const std::string &form, int point)
{
    return Named(PARAM_CONTROL_FORMAT, form.c_str(), point + 1);
}
} // namespace DynamicsFormProtocol
