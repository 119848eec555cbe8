#include "RirizOdu/Core/DirectOutput.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <algorithm>

namespace DirectOutputDetail
{
constexpr GAIN LOWEST_SUM = -32766;

// Either part off: off; a sum below the lowest gain: off.
GAIN SumOfGains(GAIN a, GAIN b)
{
    if (a == cDirectOutput::GAIN_OFF || b == cDirectOutput::GAIN_OFF)
        return cDirectOutput::GAIN_OFF;
    const int sum = int(a) + int(b);
    if (sum < LOWEST_SUM)
        return cDirectOutput::GAIN_OFF;
    return GAIN(std::min(sum, 32767));
}

GAIN ApplyDeadBand(GAIN gain)
{
    return gain >= -cDirectOutput::DEAD_BAND && gain <= cDirectOutput::DEAD_BAND ? GAIN(0) : gain;
}

void QueueLink(const char *source, UWORD sourceParameter, const char *destination, UWORD destinationParameter,
               bool remove)
{
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source, destination);
        return;
    }
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(source) || !command.SetDestinationPath(destination))
        return;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = 1;
    command.mRemove = remove ? 255 : 0;
    gSystemBuilder->AddLinkCommandToList(command, false);
}
} // namespace DirectOutputDetail

void QueueDirectOutputLink(const char *source, UWORD sourceParameter, const char *destination,
                           UWORD destinationParameter, bool remove)
{
    DirectOutputDetail::QueueLink(source, sourceParameter, destination, destinationParameter, remove);
}

// ---------------------------------------------------------------------------
// The direct output

cDirectOutput::cDirectOutput(const char *name, cDirectOutputDriver *driver, UBYTE channel,
                             cNonVolatileStorageManager &storage)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver), mChannel(channel)
{
    mBeginningSentinel = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mTrim = static_cast<GAIN *>(storage.AllocateBBSRAM(sizeof(GAIN)));
    mEndSentinel = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mBeginningSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, name))
    {
        UpdateDriverTrim();
    }
    else
    {
        *mTrim = 0;
        MarkChanged();
        UpdateDriverTrim();
        InformTrim();
        *mBeginningSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    mPickOffPoint = DEFAULT_PICK_OFF_POINT;
    UpdateDriverSource();
    mStereo = ReadStereoFlag(mChannel);
    CreateAssignments(false);
    // Silent until the first trim update.
    if (mDriver)
        mDriver->SetTrim(GAIN_OFF);
    SetChanged(false);
}

cDirectOutput::~cDirectOutput() = default;

bool cDirectOutput::ReadStereoFlag(UBYTE channel)
{
    return gZKIdentification && channel / 2 < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS &&
           gZKIdentification->GetInputConfiguration().mStereo[channel / 2] != 0;
}

UBYTE cDirectOutput::FollowedChannel() const
{
    return mStereo ? UBYTE(mChannel & ~1u) : mChannel;
}

void cDirectOutput::CreateAssignments(bool remove)
{
    const UBYTE c = FollowedChannel();
    // The input mixer parameters a direct output follows.
    const char *const mixer = InputMixerProtocol::OBJECT_NAME;
    DirectOutputDetail::QueueLink(mixer, InputMixerProtocol::MainGain(c), GetName(), M_FADER_GAIN, remove);
    DirectOutputDetail::QueueLink(mixer, InputMixerProtocol::MainMute(c), GetName(), M_MUTE, remove);
    DirectOutputDetail::QueueLink(mixer, InputMixerProtocol::TotalGain(c), GetName(), P_TOTAL_GAIN, remove);
}

void cDirectOutput::NewInputStereoConfiguration()
{
    const bool stereo = ReadStereoFlag(mChannel);
    if (stereo == mStereo)
        return;
    CreateAssignments(true);
    mStereo = stereo;
    CreateAssignments(false);
}

GAIN cDirectOutput::TrimGain() const
{
    GAIN gain = *mTrim;
    if (mFollowMute && mMuted)
        gain = GAIN_OFF;
    else if (mFollowTotalGain)
        gain = mMuted ? GAIN_OFF : DirectOutputDetail::SumOfGains(*mTrim, mTotalGain);
    else if (mFollowFader)
        gain = DirectOutputDetail::SumOfGains(*mTrim, mFaderGain);
    return DirectOutputDetail::ApplyDeadBand(gain);
}

void cDirectOutput::UpdateDriverTrim()
{
    if (!mTrimWritesEnabled || !mDriver)
        return;
    mDriver->SetTrim(TrimGain());
}

void cDirectOutput::SetSource(UBYTE point)
{
    mPickOffPoint = point;
    UpdateDriverSource();
}

void cDirectOutput::UpdateDriverSource()
{
    if (mDriver)
        mDriver->SetSource(mPickOffPoint);
}

void cDirectOutput::SetTrim(GAIN trim)
{
    *mTrim = trim;
    MarkChanged();
    UpdateDriverTrim();
}

void cDirectOutput::Reset()
{
    SetTrim(0);
    InformTrim();
}

void cDirectOutput::InformTrim()
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
    InformAll(P_TRIM);
}

void cDirectOutput::NewPreAmpGain(GAIN gain)
{
    if (mSkipNextPreampGain)
    {
        // The first gain after start-up only sets the reference.
        mSkipNextPreampGain = false;
    }
    else if (mPreampCompensation)
    {
        // Worked out wide, then held within the trim's range.
        const int trim = int(*mTrim) + (int(mPreviousPreampGain) - int(gain));
        *mTrim = GAIN(std::max(int(TRIM_MIN), std::min(int(TRIM_MAX), trim)));
        InformTrim();
        UpdateDriverTrim();
    }
    mPreviousPreampGain = gain;
}

void cDirectOutput::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(DIRECT_OUTPUT_VERSION, 0);
    mMessage.SetDataBufferSWORD(*mTrim, 1);
}

void cDirectOutput::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < STATUS_LENGTH || message.GetDataBufferUBYTE(0) != DIRECT_OUTPUT_VERSION)
    {
        ERR_TRACE("Direct output version mismatch (%s, %d bytes)", GetName(), message.GetLength());
        return;
    }
    const GAIN trim = message.GetDataBufferSWORD(1);
    if (trim != *mTrim)
    {
        *mTrim = trim;
        UpdateDriverTrim();
        InformTrim();
    }
    MarkChanged();
}

void cDirectOutput::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    const bool word = method == P_TRIM || method == P_TOTAL_GAIN || method == M_FADER_GAIN || method == M_PREAMP_GAIN;
    const bool byte = (method >= P_PICK_OFF_POINT && method <= P_FOLLOW_TOTAL_GAIN && method != P_TRIM) ||
                      method == M_MUTE;
    if ((word && message.GetLength() < 2) || (byte && message.GetLength() < 1))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    auto flag = [&]() { return message.GetDataBufferUBYTE(0) != 0; };
    auto gain = [&]() { return UWORDToGain(message.GetDataBufferUWORD(0)); };
    switch (method)
    {
    case P_PICK_OFF_POINT:
        SetSource(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        break;
    case P_TRIM:
        SetTrim(gain());
        InformOtherObjects(message);
        break;
    case P_FOLLOW_FADER:
        mFollowFader = flag();
        UpdateDriverTrim();
        break;
    case P_FOLLOW_MUTE:
        mFollowMute = flag();
        mTrimWritesEnabled = true;
        UpdateDriverTrim();
        break;
    case P_PREAMP_COMPENSATION:
        mPreampCompensation = flag();
        break;
    case P_FOLLOW_TOTAL_GAIN:
        mFollowTotalGain = flag();
        UpdateDriverTrim();
        break;
    case P_TOTAL_GAIN:
        mTotalGain = gain();
        if (mFollowTotalGain)
            UpdateDriverTrim();
        break;
    case M_FADER_GAIN:
        mFaderGain = gain();
        if (mFollowFader)
            UpdateDriverTrim();
        break;
    case M_MUTE:
        mMuted = flag();
        if (mFollowMute || mFollowTotalGain)
            UpdateDriverTrim();
        break;
    case M_PREAMP_GAIN:
        NewPreAmpGain(gain());
        break;
    default:
        cAudioObject::EntrypointMessage(message);
        break;
    }
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_PICK_OFF_POINT:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mPickOffPoint, 0);
        break;
    case P_TRIM:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
        break;
    case P_FOLLOW_FADER:
    case P_FOLLOW_MUTE:
    case P_PREAMP_COMPENSATION:
    case P_FOLLOW_TOTAL_GAIN:
    {
        const bool value = sourceMethod == P_FOLLOW_FADER  ? mFollowFader
                           : sourceMethod == P_FOLLOW_MUTE ? mFollowMute
                           : sourceMethod == P_PREAMP_COMPENSATION ? mPreampCompensation
                                                                   : mFollowTotalGain;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
        break;
    }
    default:
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------------------
// The driver

cDirectOutputDriver::cDirectOutputDriver(const char *name, UBYTE channel, cNonVolatileStorageManager &storage,
                                         cFPGAInputProc *processor, UWORD trimAddress)
    : mProcessor(processor), mTrimAddress(trimAddress)
{
    mUnit = new cDirectOutput(name, this, channel, storage);
    mAudioObject = mUnit;
}

cDirectOutputDriver::~cDirectOutputDriver()
{
    DestroyAudioObject();
    mUnit = nullptr;
}

ULONG cDirectOutputDriver::TrimWord(GAIN gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(DirectOutputDetail::ApplyDeadBand(gain), false)) & ~ULONG(0xF);
}

void cDirectOutputDriver::SetTrim(GAIN gain)
{
    if (mProcessor && mTrimAddress != cFPGAAudioProc::INVALID_ADDRESS)
        mProcessor->WriteCoefficientMemory(mTrimAddress, TrimWord(gain));
}

void cDirectOutputDriver::SetSource(UBYTE point)
{
    if (mProcessor)
        mProcessor->SetDirectOutSourcePoint(eInputChannelSourcePoint(point));
}

void cDirectOutputDriver::Reset()
{
    if (mUnit)
        mUnit->Reset();
}

void cDirectOutputDriver::SetRecallFilter(bool safe)
{
    if (mUnit)
        mUnit->SetRecallFilter(safe);
}

void cDirectOutputDriver::NewInputStereoConfiguration()
{
    if (mUnit)
        mUnit->NewInputStereoConfiguration();
}
