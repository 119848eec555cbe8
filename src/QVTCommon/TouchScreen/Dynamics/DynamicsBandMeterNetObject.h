// What both dynamics graphs share for their band meters: a net object that
// the metering repeater feeds one level per band (methods 0x100 to 0x103,
// s16 in 1/256 dB). It keeps the last level of each band as it came and
// the graph's value of it (the level plus the graph's offset, in 16 bits),
// and asks for a repaint at most once per four meter messages, and only
// when a value changed since the last request: meters arrive far faster
// than a graph can usefully redraw. A graph that wants otherwise says, at
// construction, how many parameters the object has, how many messages make
// one refresh cycle and how many cycles after construction only count down
// before the first request; a message too short for its level is traced,
// dropped and not counted. Messages arrive on the dispatch thread
// and values are read on the GUI thread, so everything shared is atomic;
// RepaintWanted is emitted on the dispatch thread (connect queued). Owned
// through tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"

#include <QObject>

#include <array>
#include <atomic>

class cDynamicsBandMeterNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr SWORD NO_SIGNAL = -32767;
    // Meter messages per repaint request.
    static constexpr int MESSAGES_PER_REPAINT = 4;

    cDynamicsBandMeterNetObject(const char *name, SWORD valueOffset);

    void EntrypointMessage(cJTNetMessage &message) override;
    // One band's meter message; a band beyond the last is traced and dropped.
    void MeterValue(cJTNetMessage &message, UBYTE band);
    // The level as it came; NO_SIGNAL before the first and for a band beyond
    // the last.
    SWORD GetLevel(int band) const;
    // The level plus the offset; 0 before the first and beyond the last.
    SWORD GetMeterValue(UBYTE band) const;

signals:
    void RepaintWanted();

protected:
    cDynamicsBandMeterNetObject(const char *name, SWORD valueOffset, UWORD parameters, int messagesPerCycle,
                                int holdOffCycles);
    // Refresh cycles still to be ignored.
    int GetHoldOff() const { return mHoldOff.load(); }

private:
    const SWORD mValueOffset;
    const int mMessagesPerCycle;
    std::atomic<int> mHoldOff;
    std::array<std::atomic<SWORD>, DynamicsFormProtocol::BANDS> mLevels;
    std::array<std::atomic<SWORD>, DynamicsFormProtocol::BANDS> mValues;
    std::atomic<bool> mChanged{false};
    std::atomic<int> mMessageCount{0};
};
