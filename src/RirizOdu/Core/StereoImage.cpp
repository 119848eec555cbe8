#include "RirizOdu/Core/StereoImage.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/RackConfiguration.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cmath>

namespace StereoImageDetail
{
constexpr SWORD GAIN_OFF = -32767;
constexpr SWORD EQUAL_SUM_GAIN = -1541;

// A gain and whether its coefficient is taken negated.
struct sImageGain
{
    SWORD mGain;
    bool mNegate;
};
} // namespace StereoImageDetail

cStereoImage::cStereoImage(const char *name, cStereoImageDriver &driver, UBYTE channel,
                           cNonVolatileStorageManager &storage)
    : cAudioObject(name, 2, false), mDriver(driver), mChannel(channel)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mWidth = AllocateStorageRegion<UWORD>(storage);
    mMode = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    mStereo = IsRackInputStereo(channel);
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
        UpdateDriver();
    else
    {
        LoadDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    SetChanged(false);
    SetRecallFilter(false);
}

cStereoImage::~cStereoImage() = default;

void cStereoImage::UpdateDriver()
{
    if (mStereo)
        mDriver.SetStereoImage(*mWidth, *mMode);
    else
        mDriver.SetStereoImage(DEFAULT_WIDTH, DEFAULT_MODE);
}

void cStereoImage::LoadDefaults()
{
    MarkChanged();
    *mWidth = DEFAULT_WIDTH;
    *mMode = DEFAULT_MODE;
    UpdateDriver();
    InformObjectsOfNewSettings();
}

void cStereoImage::InformObjectsOfNewSettings()
{
    mMessage.mSource = GetHandle();
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(*mWidth, 0);
    InformAll(P_WIDTH);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(*mMode, 0);
    InformAll(P_MODE);
}

void cStereoImage::NewInputStereoConfiguration()
{
    const bool stereo = IsRackInputStereo(mChannel);
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    LoadDefaults();
}

void cStereoImage::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(STEREO_IMAGE_VERSION1, 0);
    mMessage.SetDataBufferUWORD(*mWidth, 1);
    mMessage.SetDataBufferUBYTE(*mMode, 3);
}

void cStereoImage::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STEREO_IMAGE_VERSION1)
    {
        ERR_TRACE("Invalid version %d", message.GetLength() < 1 ? -1 : int(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), int(message.GetLength()));
        return;
    }
    // Kept as sent: the driver limits what it cannot write, and a scene
    // gives back what it was given.
    const UWORD width = message.GetDataBufferUWORD(1);
    const UBYTE mode = message.GetDataBufferUBYTE(3);
    if (width != *mWidth || mode != *mMode)
    {
        *mWidth = width;
        *mMode = mode;
        UpdateDriver();
        InformObjectsOfNewSettings();
    }
    MarkChanged();
}

void cStereoImage::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_WIDTH)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(*mWidth, 0);
    }
    else if (sourceMethod == P_MODE)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(*mMode, 0);
    }
    else
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}

void cStereoImage::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    if (method != P_WIDTH && method != P_MODE)
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    const int length = method == P_WIDTH ? 2 : 1;
    if (int(message.GetLength()) < length)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    MarkChanged();
    if (method == P_WIDTH)
        *mWidth = message.GetDataBufferUWORD(0);
    else
        *mMode = message.GetDataBufferUBYTE(0);
    UpdateDriver();
    InformOtherObjects(message);
}

cStereoImageDriver::cStereoImageDriver(const char *name, bool left, cNonVolatileStorageManager &storage,
                                       UBYTE channel, cFPGAInputProc *processor, UWORD ownGainAddress,
                                       UWORD partnerGainAddress)
    : mLeft(left), mProcessor(processor), mOwnGainAddress(ownGainAddress), mPartnerGainAddress(partnerGainAddress)
{
    mAudioObject = new cStereoImage(name, *this, channel, storage);
}

cStereoImageDriver::~cStereoImageDriver() { DestroyAudioObject(); }

cStereoImage *cStereoImageDriver::GetUnit() const { return static_cast<cStereoImage *>(mAudioObject); }

SWORD cStereoImageDriver::DirectGain(int width)
{
    const double w = width < 0 ? 0 : width > MAXIMUM_WIDTH ? MAXIMUM_WIDTH : width;
    return SWORD(std::trunc(5120.0 * std::log10((1.0 + std::sin(w * M_PI / 200.0)) / 2.0)));
}

SWORD cStereoImageDriver::CrossGain(int width)
{
    if (width >= MAXIMUM_WIDTH)
        return StereoImageDetail::GAIN_OFF;
    const double w = width < 0 ? 0 : width;
    return SWORD(std::trunc(5120.0 * std::log10((1.0 - std::sin(w * M_PI / 200.0)) / 2.0)));
}

SWORD cStereoImageDriver::SideGain(int width)
{
    if (width <= 0)
        return StereoImageDetail::GAIN_OFF;
    const int w = width > MAXIMUM_WIDTH ? MAXIMUM_WIDTH : width;
    return SWORD(std::trunc(-18432.0 * (MAXIMUM_WIDTH - w) / 99.0));
}

void cStereoImageDriver::SetStereoImage(int width, int mode)
{
    using StereoImageDetail::sImageGain;
    // A stored width or mode beyond the tables is written every time the
    // unit applies, so these are notes, not errors.
    if (width > MAXIMUM_WIDTH)
    {
        TRACE("Width is %d, max allowed is %d", width, MAXIMUM_WIDTH);
        width = MAXIMUM_WIDTH;
    }
    ULONG own = 0;
    ULONG partner = 0;
    if (mode < 0 || mode >= NUMBER_OF_MODES)
        TRACE("Invalid stereo image mode %d", mode);
    else
    {
        const SWORD d = DirectGain(width);
        const SWORD x = CrossGain(width);
        const SWORD s = SideGain(width);
        const SWORD off = StereoImageDetail::GAIN_OFF;
        const SWORD sum = StereoImageDetail::EQUAL_SUM_GAIN;
        // Own and partner gain of the left channel, then of the right.
        const sImageGain table[NUMBER_OF_MODES][4] = {
            {{d, false}, {x, false}, {d, false}, {x, false}},
            {{x, false}, {d, false}, {x, false}, {d, false}},
            {{d, true}, {x, false}, {d, false}, {x, true}},
            {{x, false}, {d, true}, {x, true}, {d, false}},
            {{sum, false}, {sum, false}, {sum, false}, {sum, false}},
            {{0, false}, {off, false}, {off, false}, {0, false}},
            {{off, false}, {0, false}, {0, false}, {off, false}},
            {{0, false}, {s, false}, {s, true}, {0, false}},
        };
        const sImageGain *gains = table[mode] + (mLeft ? 0 : 2);
        own = ULONG(COEFF_LOOKUP.GetCoeffS3d24(gains[0].mGain, gains[0].mNegate)) & ~0xFu;
        partner = ULONG(COEFF_LOOKUP.GetCoeffS3d24(gains[1].mGain, gains[1].mNegate)) & ~0xFu;
    }
    if (!mProcessor)
        return;
    mProcessor->WriteCoefficientMemory(mOwnGainAddress, own);
    mProcessor->WriteCoefficientMemory(mPartnerGainAddress, partner);
}

void cStereoImageDriver::Reset()
{
    if (cStereoImage *unit = GetUnit())
        unit->LoadDefaults();
}

void cStereoImageDriver::NewInputStereoConfiguration()
{
    if (cStereoImage *unit = GetUnit())
        unit->NewInputStereoConfiguration();
}

void cStereoImageDriver::SetIsStereo(bool stereo)
{
    if (cStereoImage *unit = GetUnit())
        unit->SetIsStereo(stereo);
}

void cStereoImageDriver::SetRecallFilter(bool safe)
{
    if (cStereoImage *unit = GetUnit())
        unit->SetRecallFilter(safe);
}
