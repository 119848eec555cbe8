// The rack's hardware-facing managers, scene services and remote I/O status
// managers, as far as this program's rack carries them: each registers its
// net object under the name the protocol gives it, with its parameter count, and holds
// what it is constructed with. Without a board none of them has anything to
// drive, and none of them keeps state in the rack's store yet.
//
// Create and delete under the dispatch lock, from the rack root only. The
// net objects are owned through tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/USBManager.h"

#include <memory>
#include <string>

class cAudioCoreDM;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
class cStrondStatusManagerParent;
class cZKBox;

// ------------------------------------------------------------ hardware

// Reads the main board's hardware id once, at construction.
class cVodAzuvHardwareDiscovery : public cUSBDriverBase
{
public:
    explicit cVodAzuvHardwareDiscovery(cUSBManager *link);
    bool USBSetup() override { return false; }
    void USBReturn() override { mRead = true; }
    UBYTE GetMainBoardHardwareId() const { return mMainBoardHardwareId; }

private:
    bool mRead = false;
    UBYTE mMainBoardHardwareId = 0;
};

// ------------------------------------------------------------ remote I/O
