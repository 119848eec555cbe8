#include "RirizOdu/Core/AudioCorePlaceholder.h"

#include <cstdarg>
#include <cstdio>

cAudioCorePlaceholder::cAudioCorePlaceholder(const char *name, UWORD numberOfParameters)
    : cAudioObject(name, numberOfParameters, false)
{
}

cAudioCorePlaceholder::~cAudioCorePlaceholder() = default;

void cAudioCorePlaceholder::PackageStatus() { mMessage.SetLength(0); }

void cAudioCorePlaceholder::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    // A change of one of its own parameters (a client's command) goes on to
    // its listeners as it came, unless the unit is silent; it is not held.
    if (message.mMethod >= PARAMETER_BASE && UWORD(message.mMethod - PARAMETER_BASE) < GetNumberOfParameters())
    {
        if (GetInformSwitch())
            InformOtherObjects(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

tNetObjectPtr<cAudioCorePlaceholder> MakeAudioCorePlaceholder(const char *name, UWORD numberOfParameters)
{
    return MakeNetObject<cAudioCorePlaceholder>(name, numberOfParameters);
}

sAudioObjectName::sAudioObjectName(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(mText, sizeof(mText), format, arguments);
    va_end(arguments);
}
