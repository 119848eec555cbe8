#include "QVTCommon/SoftSettings/SoftSetting.h"

#include "JTNet/Core/JTNetMessage.h"

#include <cstring>
#include <utility>

cSoftSetting::cSoftSetting(std::vector<UBYTE> bytes) : mBytes(std::move(bytes))
{
    if (mBytes.size() < BASE_SIZE)
        mBytes.resize(BASE_SIZE, 0);
}

cSoftSetting *cSoftSetting::CreateNewCopy() const
{
    return new cSoftSetting(*this);
}

void cSoftSetting::SetLengthAndPackMessage(cJTNetMessage &message) const
{
    message.SetLength(GetSizeofData());
    memcpy(message.GetDataBuffer(), mBytes.data(), mBytes.size());
}

cUnusedSoftSetting::cUnusedSoftSetting(UBYTE ledColour) : cSoftSetting({0, BASE_VERSION, ledColour, 1})
{
}

cSoftSetting *cUnusedSoftSetting::CreateNewCopy() const
{
    return new cUnusedSoftSetting(GetLEDColour());
}
