/*
 * Passes brightness messages from the network object to the driver that owns it. The driver
 * creates the object under a given name, EntrypointMessage unpacks the three words on the dispatch
 * thread, and DestroyDriver ends the link.
 */
#include "IPController/Common/IPCtlrBrightnessNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"

namespace IPCtlrBrightnessNetObjectDetail
{
constexpr UWORD BRIGHTNESS_PARAMETERS = 1;
// Three words.
constexpr int BRIGHTNESS_PAYLOAD = 6;
} // namespace IPCtlrBrightnessNetObjectDetail

cIPCtlrBrightnessDriverBase::cIPCtlrBrightnessDriverBase(const char *name)
{
    if (name != nullptr && name[0] != '\0')
        mNetObject = MakeNetObject<cIPCtlrBrightnessNetObject>(name, this);
}

cIPCtlrBrightnessDriverBase::~cIPCtlrBrightnessDriverBase()
{
    // The derived part is already gone here, and with it its SetBrightnessValue. This call serves
    // drivers that have not yet deleted the object themselves.
    DestroyDriver();
}

void cIPCtlrBrightnessDriverBase::DestroyDriver()
{
    // Holding the dispatch lock keeps a message from being handled while its object is deleted.
    cSyscallPollLocker lock;
    mNetObject.reset();
}

cIPCtlrBrightnessNetObject::cIPCtlrBrightnessNetObject(const char *name, cIPCtlrBrightnessDriverBase *driver)
    : cNetObject(name, IPCtlrBrightnessNetObjectDetail::BRIGHTNESS_PARAMETERS, false, false), mDriver(driver)
{
}

cIPCtlrBrightnessNetObject::~cIPCtlrBrightnessNetObject() = default;

void cIPCtlrBrightnessNetObject::SetBrightnessValue(UWORD first, UWORD second, UWORD third)
{
    if (mDriver != nullptr)
        mDriver->SetBrightnessValue(first, second, third);
}

void cIPCtlrBrightnessNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != NRUnitObjectsProtocol::P_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Five bytes are refused; six give the words at offsets 0, 2 and 4. Longer messages pass and
    // the rest is ignored.
    if (message.GetLength() < IPCtlrBrightnessNetObjectDetail::BRIGHTNESS_PAYLOAD)
    {
        ERR_TRACE("Brightness message of %u bytes, %d expected", unsigned(message.GetLength()),
                  IPCtlrBrightnessNetObjectDetail::BRIGHTNESS_PAYLOAD);
        return;
    }
    SetBrightnessValue(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), message.GetDataBufferUWORD(4));
}
