/*
 * Mirrors one flag per input from the rack object. The constructor presets the flags before it
 * requests the links, and every value that then arrives is stored, reported through the callback
 * and forwarded to the objects linked to this one.
 */
#include "Surface/Core/PreAmpOptionDiscovery/PreAmpOptionDiscovery.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"

cPreAmpOptionDiscovery::cPreAmpOptionDiscovery(const std::string &rackPrefix, tInputChanged inputChanged)
    : cNetObject(OBJECT_NAME, NUMBER_OF_INPUTS), mInputChanged(std::move(inputChanged))
{
    for (bool &flag : mTrimOnSurface)
        flag = true;
    CreateAssignments(rackPrefix);
}

cPreAmpOptionDiscovery::~cPreAmpOptionDiscovery() = default;

void cPreAmpOptionDiscovery::CreateAssignments(const std::string &rackPrefix)
{
    const std::string rack = rackPrefix + RACK_OBJECT_NAME;
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        RequestParameterLink(rack, UWORD(P_FIRST_INPUT + n), OBJECT_NAME, UWORD(P_FIRST_INPUT + n), true, false);
}

bool cPreAmpOptionDiscovery::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    return input < NUMBER_OF_INPUTS && mTrimOnSurface[input];
}

void cPreAmpOptionDiscovery::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // Parameter 0x1005, for instance, is input 5; methods outside the 128 input parameters belong
    // to the base class.
    if (method < P_FIRST_INPUT || method >= P_FIRST_INPUT + NUMBER_OF_INPUTS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    const UBYTE input = UBYTE(method - P_FIRST_INPUT);
    mTrimOnSurface[input] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // The flag is already stored here, so a callback that calls GetInputPreAmpTrimOnSurface gets
    // the new value.
    if (mInputChanged)
        mInputChanged(input);
    InformOtherObjects(message);
}
