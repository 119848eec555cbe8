/*
 * Formats a printf argument list into a fixed member buffer, cutting overlong names.
 */
#include "RirizOdu/Core/AudioObjectName.h"

#include <cstdarg>
#include <cstdio>

sAudioObjectName::sAudioObjectName(const char *format, ...)
{
    // vsnprintf takes the list by va_list, and every va_start must be matched by va_end in the
    // same function, so keep both if a return is added.
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(mText, sizeof(mText), format, arguments);
    va_end(arguments);
}
