/*
 * Holds the wedge and IEM gains and mutes and the PFL trims in non-volatile storage and keeps the
 * monitor outputs in step with them. A parameter message updates the stored value, drives the
 * output through the driver and is then forwarded to other objects. A mute overrides its gain
 * without erasing it, and a PFL trim is worked out afresh from the stored trim, the DCA link's
 * state and talkback. Whether talkback is on is held only in memory and arrives through a
 * parameter link.
 */
#include "RirizOdu/Core/MonitorMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/MonitorMixerDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <algorithm>

const char *const cMonitorMixer::OBJECT_NAME = RackObjectNames::MONITOR_MIXER;

cMonitorMixer::cMonitorMixer(cMonitorMixerDriver &driver, cNonVolatileStorageManager &storage,
                             cDCALevelsAndMutesLink *dcaLevelsAndMutes)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver), mDCALevelsAndMutes(dcaLevelsAndMutes)
{
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetMonitorMixer(this);
    // The settings live in these regions, so no method that reads or writes them may run before
    // this block is done. The two sentinels are allocated first and last so that they enclose the
    // settings.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mWedgeGain = AllocateStorageRegion<SWORD>(storage);
    mWedgeMute = AllocateStorageRegion<UBYTE>(storage);
    mIEMGain = AllocateStorageRegion<SWORD>(storage);
    mIEMMute = AllocateStorageRegion<UBYTE>(storage);
    mPFLTrims = AllocateStorageRegion<SWORD>(storage, NUMBER_OF_PFL_TRIMS);
    mDimOnTalkback = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    // On a mismatch the stored values cannot be relied on and are replaced. The sentinels are
    // stamped after the defaults, so they mark a block whose settings have all been set.
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        SetDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // Sent in both cases, since stored settings that were accepted have not reached the driver
    // yet.
    SetWedgeAndIEMGains();
    SetAllPFLTrims();
    // The patch bay knows when talkback is on.
    RequestParameterLink(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_TALKING, OBJECT_NAME,
                         PARAM_TALKBACK_ACTIVE, true, false);
}

cMonitorMixer::~cMonitorMixer()
{
    // Takes back the pointer handed over in the constructor, which must not be used once this
    // object is gone.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetMonitorMixer(nullptr);
}

void cMonitorMixer::SetDefaults()
{
    *mWedgeGain = 0;
    *mWedgeMute = 0;
    *mIEMGain = 0;
    *mIEMMute = 0;
    std::fill(mPFLTrims, mPFLTrims + NUMBER_OF_PFL_TRIMS, SWORD(0));
    *mDimOnTalkback = 0;
}

void cMonitorMixer::Reset()
{
    // Leaves mTalkbackActive alone, as it mirrors another object's state and is not a setting.
    // With dim on talkback cleared, it no longer lowers the trims.
    SetDefaults();
    SetWedgeAndIEMGains();
    SetAllPFLTrims();
}

void cMonitorMixer::WriteWedge()
{
    // The stored gain survives a mute, so unmuting brings back the last gain set, even one that
    // arrived while muted.
    if (*mWedgeMute)
        mDriver.SilenceWedge();
    else
        mDriver.SetWedgeGain(*mWedgeGain);
}

void cMonitorMixer::WriteIEM()
{
    if (*mIEMMute)
        mDriver.SilenceIEM();
    else
        mDriver.SetIEMGain(*mIEMGain);
}

void cMonitorMixer::SetWedgeAndIEMGains()
{
    WriteWedge();
    WriteIEM();
}

void cMonitorMixer::SetPFLTrim(UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PFL_TRIMS)
        return;
    // A trim is heard only while PFLs are what the bus listens to.
    int trim = mDCALevelsAndMutes && mDCALevelsAndMutes->IsPFLTrimActive(pafl) ? mPFLTrims[pafl] : 0;
    // The dim needs both the stored option and live talkback, and it applies even when the trim
    // itself is inactive: the result is then 0 - TALKBACK_DIM. Working in int lets the sum fall
    // below the range of a GAIN before the clamp.
    if (*mDimOnTalkback && mTalkbackActive)
        trim -= TALKBACK_DIM;
    // A trim near off would wrap round to a loud gain: it stays off.
    mDriver.SetPFLTrimAtten(pafl, GAIN(std::max(trim, int(cCoeffLookup::OFF))));
}

void cMonitorMixer::SetAllPFLTrims()
{
    for (UBYTE pafl = 0; pafl < NUMBER_OF_PFL_TRIMS; ++pafl)
        SetPFLTrim(pafl);
}

void cMonitorMixer::ChangeMute(UBYTE *mute, bool muted, UWORD parameter)
{
    // Compares truth values, so a stored byte other than 0 or 1 still counts as muted. Without a
    // change nothing is written or published.
    if ((*mute != 0) == muted)
        return;
    *mute = muted ? 1 : 0;
    // The pointer itself tells which output to refresh, so callers must pass mWedgeMute or
    // mIEMMute and not the address of a copy.
    if (mute == mWedgeMute)
        WriteWedge();
    else
        WriteIEM();
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(*mute, 0);
    Publish(parameter, mInformMessage);
}

void cMonitorMixer::ControlMonitorChannels(bool wedge, bool iem)
{
    // Neither switch: the outputs stay as they are.
    if (!wedge && !iem)
        return;
    // A switch that is on means not muted, hence the inversion. Wedge on with IEM off unmutes the
    // wedge and mutes the IEM.
    ChangeMute(mWedgeMute, !wedge, PARAM_WEDGE_MUTE);
    ChangeMute(mIEMMute, !iem, PARAM_IEM_MUTE);
}

bool cMonitorMixer::LongEnough(const cJTNetMessage &message, int needed) const
{
    if (message.GetLength() >= needed)
        return true;
    ERR_TRACE("Monitor mixer parameter 0x%04X of %d bytes refused", int(message.mMethod), int(message.GetLength()));
    return false;
}

void cMonitorMixer::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < PARAM_WEDGE_GAIN || method >= PARAM_WEDGE_GAIN + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Decides both the length required and how the data is read. A new gain parameter has to be
    // listed here, or its value would arrive as 0.
    const bool gain = method == PARAM_WEDGE_GAIN || method == PARAM_IEM_GAIN ||
                      (method >= PARAM_PFL_TRIM && method < PARAM_PFL_TRIM + NUMBER_OF_PFL_TRIMS);
    if (!LongEnough(message, gain ? 2 : 1))
        return;
    // Read only after the length check. For a gain, on stays false; for a switch, value stays 0.
    const GAIN value = gain ? UWORDToGain(message.GetDataBufferUWORD(0)) : 0;
    const bool on = !gain && message.GetDataBufferUBYTE(0) != 0;
    switch (method)
    {
    case PARAM_WEDGE_GAIN:
        *mWedgeGain = value;
        // While muted the new gain is only stored; sending it now would make the output audible
        // again. WriteWedge sends it on unmuting.
        if (!*mWedgeMute)
            mDriver.SetWedgeGain(value);
        break;
    case PARAM_WEDGE_MUTE:
        *mWedgeMute = on ? 1 : 0;
        WriteWedge();
        break;
    case PARAM_IEM_GAIN:
        *mIEMGain = value;
        if (!*mIEMMute)
            mDriver.SetIEMGain(value);
        break;
    case PARAM_IEM_MUTE:
        *mIEMMute = on ? 1 : 0;
        WriteIEM();
        break;
    case PARAM_DIM_ON_TALKBACK:
        *mDimOnTalkback = on ? 1 : 0;
        // The option affects each bus, so all trims are worked out again. If talkback is already
        // on, the dim takes effect immediately.
        SetAllPFLTrims();
        break;
    case PARAM_TALKBACK_ACTIVE:
        mTalkbackActive = on;
        SetAllPFLTrims();
        break;
    default:
        // Whatever has no case above is taken as a PFL trim. A parameter added to the accepted
        // range needs its own case, or it would index mPFLTrims wrongly.
        mPFLTrims[method - PARAM_PFL_TRIM] = value;
        SetPFLTrim(UBYTE(method - PARAM_PFL_TRIM));
        break;
    }
    // Reached only for messages that were long enough and have been applied, so refused ones are
    // not passed on.
    InformOtherObjects(message);
}

bool cMonitorMixer::FillValue(UWORD parameter, cJTNetMessage &message) const
{
    const auto word = [&message](GAIN gain) {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(gain), 0);
    };
    const auto byte = [&message](UBYTE value) {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
    };
    if (parameter >= PARAM_PFL_TRIM && parameter < PARAM_PFL_TRIM + NUMBER_OF_PFL_TRIMS)
    {
        word(mPFLTrims[parameter - PARAM_PFL_TRIM]);
        return true;
    }
    switch (parameter)
    {
    case PARAM_WEDGE_GAIN:
        word(*mWedgeGain);
        return true;
    case PARAM_WEDGE_MUTE:
        byte(*mWedgeMute);
        return true;
    case PARAM_IEM_GAIN:
        word(*mIEMGain);
        return true;
    case PARAM_IEM_MUTE:
        byte(*mIEMMute);
        return true;
    case PARAM_DIM_ON_TALKBACK:
        byte(*mDimOnTalkback);
        return true;
    // Talkback state ends up here too: it is accepted as input but not answered from this object.
    // The message is left untouched, and UpdateNewObject hands the request to the base class.
    default:
        return false;
    }
}

void cMonitorMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // On success mMessage already holds the value, and SendReply, which is given no message, is
    // called only after that.
    if (!FillValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
