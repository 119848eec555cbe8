/*
 * Stores the incoming band levels for a graph and limits how often it is asked to repaint.
 * EntrypointMessage picks the band, and MeterValue stores its level and value, then counts the
 * message towards a refresh cycle shared by all bands.
 */
#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

cDynamicsBandMeterNetObject::cDynamicsBandMeterNetObject(const char *name, SWORD valueOffset)
    : cDynamicsBandMeterNetObject(name, valueOffset, DynamicsFormProtocol::BAND_METER_PARAMETERS, MESSAGES_PER_REPAINT,
                                  0)
{
}

cDynamicsBandMeterNetObject::cDynamicsBandMeterNetObject(const char *name, SWORD valueOffset, UWORD parameters,
                                                         int messagesPerCycle, int holdOffCycles)
    : QObject(nullptr), cNetObject(name, parameters), mValueOffset(valueOffset),
      mMessagesPerCycle(messagesPerCycle > 0 ? messagesPerCycle : 1), mHoldOff(holdOffCycles > 0 ? holdOffCycles : 0)
{
    setObjectName(QString::fromLatin1(name));
    for (auto &level : mLevels)
        level.store(NO_SIGNAL);
    // A first value of exactly 0 therefore does not count as a change.
    for (auto &value : mValues)
        value.store(0);
}

void cDynamicsBandMeterNetObject::EntrypointMessage(cJTNetMessage &message)
{
    // Computed as int so that a method below the range turns negative: 0x102 gives band 2, 0x0FF
    // gives -1.
    const int band = int(message.mMethod) - int(DynamicsFormProtocol::M_BAND_METER);
    if (band < 0 || band >= DynamicsFormProtocol::BANDS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    MeterValue(message, UBYTE(band));
}

void cDynamicsBandMeterNetObject::MeterValue(cJTNetMessage &message, UBYTE band)
{
    if (band >= DynamicsFormProtocol::BANDS)
    {
        ERR_TRACE("%s: band meter %d out of range", GetName(), int(band));
        return;
    }
    if (message.GetLength() < 2)
    {
        ERR_TRACE("%s: band meter %d of %d bytes dropped", GetName(), int(band), int(message.GetLength()));
        return;
    }
    const SWORD level = message.GetDataBufferSWORD(0);
    mLevels[band].store(level);
    // The sum wraps at 16 bits: with an offset of 4608, level -32767 gives -28159, but 30000 gives
    // -30928.
    const SWORD value = SWORD(UWORD(level) + UWORD(mValueOffset));
    if (mValues[band].exchange(value) != value)
        mChanged.store(true);
    // Only the dispatch thread counts, so the read-modify-writes need no loop.
    const int count = mMessageCount.load() + 1;
    // With four messages per cycle, counts 1 to 3 return below; the fourth resets the counter and
    // goes on.
    mMessageCount.store(count >= mMessagesPerCycle ? 0 : count);
    if (count < mMessagesPerCycle)
        return;
    // A change seen while holding off is kept for the first cycle after.
    const int holdOff = mHoldOff.load();
    // With a hold-off of 2 and four messages per cycle, messages 4 and 8 only count down, and
    // message 12 is the first that can emit.
    if (holdOff > 0)
        mHoldOff.store(holdOff - 1);
    else if (mChanged.exchange(false))
        emit RepaintWanted();
}

SWORD cDynamicsBandMeterNetObject::GetLevel(int band) const
{
    if (band < 0 || band >= DynamicsFormProtocol::BANDS)
        return NO_SIGNAL;
    return mLevels[size_t(band)].load();
}

SWORD cDynamicsBandMeterNetObject::GetMeterValue(UBYTE band) const
{
    if (band >= DynamicsFormProtocol::BANDS)
        return 0;
    return mValues[band].load();
}
