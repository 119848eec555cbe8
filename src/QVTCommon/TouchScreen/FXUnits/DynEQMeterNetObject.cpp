/*
 * Takes in the band gains for the FX dynamic-EQ graph on top of the dynamics form's meter object,
 * which does the storing and cycle counting. This layer settles the band count, filters out short
 * messages and masks what the graph reads.
 */
#include "QVTCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"

static_assert(FXControlUnitProtocol::M_DYN_EQ_GRAPH_BAND_GAIN == DynamicsFormProtocol::M_BAND_METER,
              "the FX graph's meter methods are the band meters' methods");
static_assert(FXControlUnitProtocol::DYN_EQ_GRAPH_BANDS == DynamicsFormProtocol::BANDS,
              "one method per band of the graph");
static_assert(cDynamicsDynEQMeterNetObject::VALUE_OFFSET == 4608, "-4608 on the wire is the graph's 0 dB");

namespace DynEQMeterNetObjectDetail
{
UBYTE BandsOf(UBYTE numberOfBands)
{
    return numberOfBands >= 1 && numberOfBands <= FXControlUnitProtocol::DYN_EQ_GRAPH_BANDS
               ? numberOfBands
               : UBYTE(FXControlUnitProtocol::DYN_EQ_GRAPH_BANDS);
}
} // namespace DynEQMeterNetObjectDetail

// The base is constructed before mNumberOfBands exists, so the count is bounded separately for
// each.
cDynEQMeterNetObject::cDynEQMeterNetObject(const char *name, UBYTE numberOfBands, cDynEQWidget *widget)
    : cDynamicsDynEQMeterNetObject(name, FXControlUnitProtocol::DYN_EQ_GRAPH_METER_PARAMETERS,
                                   DynEQMeterNetObjectDetail::BandsOf(numberOfBands), HOLD_OFF_CYCLES),
      mNumberOfBands(DynEQMeterNetObjectDetail::BandsOf(numberOfBands)), mWidget(widget)
{
    if (mNumberOfBands != numberOfBands)
        ERR_TRACE("%s: %d bands asked, %d taken", GetName(), int(numberOfBands), int(mNumberOfBands));
}

void cDynEQMeterNetObject::EntrypointMessage(cJTNetMessage &message)
{
    // Clearing the two low bits matches the four band methods at once: 0x102 becomes 0x100, while
    // 0x104 stays as it is and goes to the base unchecked.
    const bool bandGain = (message.mMethod & ~UWORD(0x3)) == FXControlUnitProtocol::M_DYN_EQ_GRAPH_BAND_GAIN;
    if (bandGain && message.GetLength() < 2)
    {
        TRACE("%s: band gain %d of %d bytes dropped", GetName(), int(message.mMethod & 0xFF),
              int(message.GetLength()));
        return;
    }
    cDynamicsDynEQMeterNetObject::EntrypointMessage(message);
}

SWORD cDynEQMeterNetObject::GetMeterValue(UBYTE band) const
{
    // On a graph of two bands, band 2 reads 0 whatever the base holds for it.
    if (IsHoldingOff() || band >= mNumberOfBands)
        return 0;
    return cDynamicsDynEQMeterNetObject::GetMeterValue(band);
}
