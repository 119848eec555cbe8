// The rack's audio core: creates, names, links and owns every audio object
// of the rack in one fixed order (the order fixes the layout of the rack's
// non-volatile store), and destroys them in a fixed order.
//
// Create and delete under the dispatch lock, as part of the rack root's
// construction and teardown.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cDSPManager;
class cEthernetSwitchSetup;
class cNonVolatileStorageManager;
class cStageBoxMacAddressManager;
class cStageBoxSceneSafesOrRecallFilter;
class cStrondStatusManager;
class cUSBManager;

class cAudioCoreDM
{
public:
    static constexpr UBYTE AUDIO_CORE_READY_PIN = 73;

    // `slotLinks` points at the three option-card slot status managers.
    // `usbManager`, `dspManager`, `macAddressManager`, the status managers
    // and `ethernetSwitch` may be null (no board, no Ethernet switch).
    cAudioCoreDM(cUSBManager *usbManager, cDSPManager *dspManager, cNonVolatileStorageManager &storage,
                 const cStageBoxSceneSafesOrRecallFilter &sceneFilter, cStageBoxMacAddressManager *macAddressManager,
                 cStrondStatusManager *rackLink, cStrondStatusManager **slotLinks, bool mainBoardIs17,
                 cEthernetSwitchSetup *ethernetSwitch);
    virtual ~cAudioCoreDM();
    cAudioCoreDM(const cAudioCoreDM &) = delete;
    cAudioCoreDM &operator=(const cAudioCoreDM &) = delete;

    // Lets the option-card manager create the net objects of the cards in
    // the three slots; the rack root calls it last in its start-up.
    void CreateNetObjects(cNonVolatileStorageManager &storage);

private:
    cUSBManager *mUSBManager;
};
