#include "RirizOdu/Core/AudioCorePlaceholder.h"

#include "Common/Misc/NonVolatileStorageManager.h"

#include <cstdarg>
#include <cstdio>

cAudioCorePlaceholder::cAudioCorePlaceholder(const char *name, UWORD numberOfParameters,
                                             cNonVolatileStorageManager *storage, qint64 regionSize)
    : cAudioObject(name, numberOfParameters, false)
{
    if (storage && regionSize > 0)
    {
        mRegion = storage->AllocateBBSRAM(regionSize);
        mRegionSize = regionSize;
    }
}

cAudioCorePlaceholder::~cAudioCorePlaceholder() { Unregister(); }

void cAudioCorePlaceholder::PackageStatus() { mMessage.SetLength(0); }

std::unique_ptr<cAudioCorePlaceholder> MakeAudioCorePlaceholder(const char *name, UWORD numberOfParameters,
                                                                cNonVolatileStorageManager *storage,
                                                                qint64 regionSize)
{
    return std::make_unique<cAudioCorePlaceholder>(name, numberOfParameters, storage, regionSize);
}

sAudioObjectName::sAudioObjectName(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(mText, sizeof(mText), format, arguments);
    va_end(arguments);
}
