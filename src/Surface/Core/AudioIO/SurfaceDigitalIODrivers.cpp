/*
 * Creates the digital input and output objects of the surface: the local input pairs, and the
 * pairs on an expander link, which the base classes build from a name format and a channel count.
 * The local pairs have no converter control of their own, so their driver passes a bypass request
 * on to the preamp driver.
 */
#include "Surface/Core/AudioIO/SurfaceDigitalIODrivers.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/AudioIO/SurfaceMicPreDriver.h"

#include <cstdio>
#include <string>

namespace SurfaceDigitalIODriversDetail
{
// The format must take exactly one int. A name longer than 95 characters is cut to fit, not
// written past the buffer.
std::string NumberedPairName(const char *format, int number)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}
} // namespace SurfaceDigitalIODriversDetail

// ------------------------------------------------------------ local inputs

cSurfaceDigitalInputDriver::cSurfaceDigitalInputDriver(cSurfaceMicPreDriver *micPre,
                                                       cNonVolatileStorageManager &storage)
    : mMicPre(micPre)
{
    // Objects are numbered from 0 but named from 1, so input 0 carries the number 1 in its name.
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        mInputs[n] = MakeNetObject<cPX40DigitalInput>(
            storage, this, UWORD(n),
            SurfaceDigitalIODriversDetail::NumberedPairName(IOObjectNames::SURFACE_LOCAL_DIGITAL_INPUT, n + 1).c_str());
}

cSurfaceDigitalInputDriver::~cSurfaceDigitalInputDriver()
{
    // The inputs were given a pointer to this driver, so they are deleted while it is still whole.
    for (auto &input : mInputs)
        input.reset();
}

// The preamp driver is told whether the converter is on, the opposite of bypass: bypass true on
// input 0 calls EnableAESInASRC(false). Other numbers are traced and change nothing.
void cSurfaceDigitalInputDriver::SetSRCBypass(UWORD number, bool bypass)
{
    if (number == 0)
        mMicPre->EnableAESInASRC(!bypass);
    else if (number == 1)
        mMicPre->EnableAESInBSRC(!bypass);
    else
        ERR_TRACE("SetSRCBypass out of range");
}

// The number counts from 0. One out of range is traced and gives null, so callers must check the
// result.
cPX40DigitalInput *cSurfaceDigitalInputDriver::GetPX40DigitalInput(UWORD number) const
{
    if (number < NUMBER_OF_INPUTS)
        return mInputs[number].get();
    ERR_TRACE("Invalid Port Number %d", int(number));
    return nullptr;
}

// ------------------------------------------------------------ expander pairs

cSurfaceStrondDigitalInputDriver::cSurfaceStrondDigitalInputDriver(cStrondDriverBase *link,
                                                                   cNonVolatileStorageManager &storage,
                                                                   const char *nameFormat, UWORD channels)
    : cStrondDigitalInputDriverBase(link)
{
    // The count is in channels, not pairs: the surface's own link passes 32 and an option slot's
    // link 128.
    CreatePairs(storage, nameFormat, channels);
}

cSurfaceStrondDigitalOutputDriver::cSurfaceStrondDigitalOutputDriver(cStrondDriverBase *link,
                                                                     cNonVolatileStorageManager &storage,
                                                                     const char *nameFormat, UWORD channels)
    : cStrondDigitalOutputDriverBase(link)
{
    // Takes the same channel count as the inputs of its link, with the output name format.
    CreatePairs(storage, nameFormat, channels);
}
