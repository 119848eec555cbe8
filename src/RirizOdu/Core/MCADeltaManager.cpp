/*
 * Unpacks a delta message and hands the same DCA index, mix and gain to each registered mixer,
 * then relays the message to its own listeners. A mixer whose pointer is null is skipped.
 */
#include "RirizOdu/Core/MCADeltaManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/MixMixer.h"

const char *const cMCADeltaManager::OBJECT_NAME = RackObjectNames::MCA_DELTA_MANAGER;

cMCADeltaManager::cMCADeltaManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cMCADeltaManager::~cMCADeltaManager() = default;

void cMCADeltaManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < PARAM_DELTA || method >= PARAM_DELTA + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before anything is unpacked, so a short message reaches neither mixers nor
    // listeners.
    if (message.GetLength() < DELTA_LENGTH)
    {
        ERR_TRACE("MCA delta of %d bytes refused", int(message.GetLength()));
        return;
    }
    // The parameter number carries the DCA: 0x1005 is DCA 5. The range check above keeps the
    // difference below NUMBER_OF_PARAMETERS.
    const UBYTE dca = UBYTE(method - PARAM_DELTA);
    const sChannelStripKey mix = {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    const GAIN delta = UWORDToGain(message.GetDataBufferUWORD(2));
    if (mInputMixer)
        mInputMixer->SetMCASendDelta(dca, mix, delta);
    if (mFXReturnMixer)
        mFXReturnMixer->SetMCASendDelta(dca, mix, delta);
    if (mMixMixer)
        mMixMixer->SetMCASendDelta(dca, mix, delta);
    InformOtherObjects(message);
}
