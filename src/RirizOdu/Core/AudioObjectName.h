// The name of one of the rack's audio objects, made from a printf format.
#pragma once

// printf into a net-object name (63 characters and the NUL, cut beyond).
struct sAudioObjectName
{
    char mText[64] = {};
    sAudioObjectName(const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    const char *c_str() const { return mText; }
};
