#include "RirizOdu/Core/AudioCoreDM.h"

#include "QVTCommon/USBManager.h"

cAudioCoreDM::cAudioCoreDM(cUSBManager *usbManager, cDSPManager *, cNonVolatileStorageManager &,
                           const cStageBoxSceneSafesOrRecallFilter &, cStageBoxMacAddressManager *,
                           cStrondStatusManager *, cStrondStatusManager **, bool, cEthernetSwitchSetup *)
    : mUSBManager(usbManager)
{
    if (mUSBManager != nullptr)
        mUSBManager->USBSetPortPin(AUDIO_CORE_READY_PIN, true);
}

cAudioCoreDM::~cAudioCoreDM() = default;

void cAudioCoreDM::CreateNetObjects(cNonVolatileStorageManager &) {}
