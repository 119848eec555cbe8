/*
 * Screens band meter messages before the base class counts them, and converts a stored reduction
 * into the factor the painted curve uses.
 */
#include "QVTCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"

#include <cmath>

static_assert(FXControlUnitProtocol::M_MBC_GRAPH_GAIN_REDUCTION == DynamicsFormProtocol::M_BAND_METER,
              "the FX graph's meter methods are the band meters' methods");
static_assert(FXControlUnitProtocol::MBC_GRAPH_BANDS == DynamicsFormProtocol::BANDS,
              "one method per band of the largest graph");

// Any count other than 3 becomes MBC_GRAPH_BANDS. The choice is spelled out twice because the base
// is built before mBandCount has a value.
cMultiBCompMeterNetObject::cMultiBCompMeterNetObject(const char *name, UBYTE bands)
    : cDynamicsMultiBCompMeterNetObject(name, FXControlUnitProtocol::MBC_GRAPH_METER_PARAMETERS,
                                        bands == 3 ? 3 : FXControlUnitProtocol::MBC_GRAPH_BANDS, HOLD_OFF_CYCLES),
      mBandCount(bands == 3 ? 3 : FXControlUnitProtocol::MBC_GRAPH_BANDS)
{
}

void cMultiBCompMeterNetObject::EntrypointMessage(cJTNetMessage &message)
{
    // Signed arithmetic makes a method below the first meter method a negative band, so it skips
    // the length test and still reaches the base class.
    const int band = int(message.mMethod) - int(FXControlUnitProtocol::M_MBC_GRAPH_GAIN_REDUCTION);
    if (band >= 0 && band < FXControlUnitProtocol::MBC_GRAPH_BANDS && message.GetLength() < 2)
    {
        TRACE("%s: band meter %d of %d bytes dropped", GetName(), band, int(message.GetLength()));
        return;
    }
    cDynamicsMultiBCompMeterNetObject::EntrypointMessage(message);
}

SWORD cMultiBCompMeterNetObject::GetGainReduction(UBYTE band) const { return GetMeterValue(band); }

double cMultiBCompMeterNetObject::GetMeterGain(UBYTE band) const
{
    if (IsHoldingOff())
        return ZERO_GAIN;
    // 5120 is 256 steps per dB times the 20 of an amplitude ratio: -1536 is -6 dB, and 10^-0.3
    // gives about 0.5.
    return std::pow(10.0, double(GetGainReduction(band)) / 5120.0);
}
