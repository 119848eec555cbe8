#include "QVTCommon/SoftSettingFactory.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <vector>

cSoftSetting *cSoftSettingFactoryBase::FromJTNetMessage(const cJTNetMessage &message) const
{
    const UWORD length = message.GetLength();
    if (length < cSoftSetting::BASE_SIZE)
    {
        ERR_TRACE("Soft setting of %d bytes is too short", int(length));
        return new cUnusedSoftSetting;
    }
    const UBYTE *data = message.GetDataBuffer();
    if (data[0] == 0)
    {
        if (data[1] != cSoftSetting::BASE_VERSION)
        {
            ERR_TRACE("Version number mismatch, Version  = %d", int(data[1]));
            return new cUnusedSoftSetting;
        }
        return new cUnusedSoftSetting(data[2]);
    }
    return new cSoftSetting(std::vector<UBYTE>(data, data + length));
}
