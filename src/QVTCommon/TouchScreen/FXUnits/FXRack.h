// The user interface's FX rack: the rack's 16 FX unit models "FX Unit 01"
// to "FX Unit 16", made together with the UI manager holder's point manager
// and kept for the holder's life. The holder links them to the rack's FX
// engine under the rack's object-name prefix and has them re-check their
// dual-mono insert state after each mixer or input configuration change.
// GUI thread. A QObject only so that the holder can keep it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"

#include <QObject>

#include <array>

class cAudioSendReceivePointManager;
class cFXUnit;

class cFXRack : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_FX_UNITS = FXUnitProtocol::NUMBER_OF_FX_UNITS;

    // Makes the units (they register as net objects: the caller holds the
    // dispatch lock or no dispatch thread runs yet).
    explicit cFXRack(cAudioSendReceivePointManager *points, QObject *parent = nullptr);
    ~cFXRack() override;

    // Queues every unit's links, units 1 to 16 in order.
    void CreateAssignments(const char *prefix);
    // Takes in the rack's configurations again, then each unit's dual-mono
    // state again; a unit whose state changed says so. GUI thread, not under
    // the point manager's patch lock.
    void ReCheckIfDualMonoInsert();

    // Unit 0 to 15; past 15 traced and null.
    cFXUnit *GetFXUnit(UBYTE n) const;

private:
    std::array<tNetObjectPtr<cFXUnit>, NUMBER_OF_FX_UNITS> mUnits;
};
