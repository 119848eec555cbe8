// What both dynamics graphs share for their band meters: a net object that
// the metering repeater feeds one level per band (methods 0x100 to 0x103,
// s16 in 1/256 dB) and that keeps the last level of each band. Levels arrive
// on the dispatch thread and are read on the GUI thread; LevelsChanged is
// emitted on the dispatch thread (connect queued). Owned through
// tNetObjectPtr.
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

    explicit cDynamicsBandMeterNetObject(const char *name);

    void EntrypointMessage(cJTNetMessage &message) override;
    // NO_SIGNAL for a band beyond the last.
    SWORD GetLevel(int band) const;

signals:
    void LevelsChanged();

private:
    std::array<std::atomic<SWORD>, DynamicsFormProtocol::BANDS> mLevels;
};
