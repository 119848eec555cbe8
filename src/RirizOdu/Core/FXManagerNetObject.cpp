#include "RirizOdu/Core/FXManagerNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "RirizOdu/Core/FXGlobalTapTempo.h"
#include "RirizOdu/Core/FXManagerDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <algorithm>
#include <cstring>

const SWORD cFXManagerNetObject::MIX_BALANCE_GAINS[NUMBER_OF_BALANCES] = {
    0,     -25,   -51,   -102,  -128,  -204,  -256,  -307,  -332,  -358,  -409,  -460,  -512,  -563,  -614,
    -665,  -716,  -768,  -793,  -832,  -896,  -960,  -1024, -1088, -1152, -1280, -1536, -1792, -2048, -2304,
    -2560, -2816, -3072, -3328, -3584, -3840, -4096, -4352, -4608, -4864, -5120, -5632, -6144, -7680, -32767};

namespace FXManagerNetObjectDetail
{
constexpr const char *DEFAULT_NAME = "Empty Rack";

bool IsValueParameter(UWORD method)
{
    return method >= FXManagerProtocol::P_FIRST_VALUE &&
           method < FXManagerProtocol::P_FIRST_VALUE + FXManagerProtocol::NUMBER_OF_VALUES;
}

bool IsRangeParameter(UWORD method)
{
    return method >= FXManagerProtocol::P_FIRST_RANGE &&
           method < FXManagerProtocol::P_FIRST_RANGE + FXManagerProtocol::NUMBER_OF_VALUES;
}

// The bytes of a status of each version.
UWORD StatusLength(UBYTE version)
{
    switch (version)
    {
    case 1:
        return FXManagerProtocol::STATUS_VERSION_1_LENGTH;
    case 2:
        return FXManagerProtocol::STATUS_VERSION_2_LENGTH;
    case 3:
        return FXManagerProtocol::STATUS_VERSION_3_LENGTH;
    default:
        return FXManagerProtocol::STATUS_VERSION_4_LENGTH;
    }
}

// The balance is kept as it came; only the gains it stands for are read
// from the table, at the nearest end for a balance beyond it.
UWORD BalanceTableIndex(UWORD balance)
{
    if (balance < cFXManagerNetObject::NUMBER_OF_BALANCES)
        return balance;
    ERR_TRACE("Wet/dry balance %u beyond the table, gains of %d taken", unsigned(balance),
              cFXManagerNetObject::NUMBER_OF_BALANCES - 1);
    return cFXManagerNetObject::NUMBER_OF_BALANCES - 1;
}
} // namespace FXManagerNetObjectDetail

cFXManagerNetObject::cFXManagerNetObject(const char *name, cFXManagerDriver *driver, cDSPM5637x *dsp, UBYTE fxNum,
                                         cFXGlobalTapTempo *tapTempo, cNonVolatileStorageManager &storage,
                                         cMonitorManager *monitorManager)
    : cAudioObject(name, FXManagerProtocol::NUMBER_OF_PARAMETERS, true)
    , mDriver(driver)
    , mGlobalTapTempo(tapTempo)
    , mMonitorManager(monitorManager)
    , mDSP(dsp)
    , mFXNum(fxNum)
    , mClock(MonotonicMs)
    , mPEQMailboxAddr(cFXManagerDriver::PEQ_MAILBOX_ADDR)
{
    CalculateScrubbingAccessLogic();
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mProgramType = AllocateStorageRegion<ULONG>(storage);
    mParameterValues = AllocateStorageRegion<UWORD>(storage, NUMBER_OF_PARAMETERS);
    mProgramName = AllocateStorageRegion<char>(storage, FXManagerProtocol::NAME_BYTES);
    mWetDryBalance = AllocateStorageRegion<UWORD>(storage);
    mWetGain = AllocateStorageRegion<SWORD>(storage);
    mDryGain = AllocateStorageRegion<SWORD>(storage);
    mStatusVersion = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, name))
        ResetStorage();
    // What the store holds is taken as any outside value is.
    if (*mProgramType >= cFXProgramDefine::NUMBER_OF_PROGRAMS)
    {
        ERR_TRACE("%s - stored program %u out of range", GetName(), unsigned(*mProgramType));
        *mProgramType = IFX_EMPTY_RACK;
    }
    mProgramName[FXManagerProtocol::NAME_CHARACTERS] = 0;
    for (int i = 0; i < NUMBER_OF_PARAMETERS; ++i)
    {
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(*mProgramType, ULONG(i));
        mParameterValues[i] = cFXProgramDefine::RangeLimitValue(mParameterValues[i], type.mMin, type.mMax);
        mParameterUpdateRequested[i] = true;
    }
    mLastGlobalTapMs = mGlobalTapTempo ? mGlobalTapTempo->GetGlobalMs() : 0;
    const ULONG peqBase = mDriver ? mDriver->GetPEQCoeffBase() : 0;
    for (int band = 0; band < NUMBER_OF_PEQ_BANDS; ++band)
        mPEQBandAddress[band] = peqBase + 5u * ULONG(band);
    for (UBYTE band = 0; band < NUMBER_OF_PEQ_BANDS; ++band)
        RefreshFXPEQBand(band);
    SetChanged(false);
    CreateAssignments();
    RestoreWetDry();
}

cFXManagerNetObject::~cFXManagerNetObject()
{
    ReleaseScrubbingAccess(mFXNum);
}

void cFXManagerNetObject::ResetStorage()
{
    *mProgramType = IFX_EMPTY_RACK;
    std::fill(mParameterValues, mParameterValues + NUMBER_OF_PARAMETERS, UWORD(0));
    std::memset(mProgramName, 0, FXManagerProtocol::NAME_BYTES);
    std::strncpy(mProgramName, FXManagerNetObjectDetail::DEFAULT_NAME, FXManagerProtocol::NAME_CHARACTERS);
    *mWetDryBalance = DEFAULT_BALANCE;
    *mDryGain = DEFAULT_DRY_GAIN;
    *mWetGain = MIX_BALANCE_GAINS[NUMBER_OF_BALANCES - 1 - DEFAULT_BALANCE];
    *mStatusVersion = FXManagerProtocol::STATUS_VERSION_FRESH;
    *mBeginSentinel = SENTINEL_BEGINNING;
    *mEndSentinel = SENTINEL_END;
}

void cFXManagerNetObject::CreateAssignments()
{
    namespace Monitor = MonitorManagerProtocol;
    RequestParameterLink(Monitor::OBJECT_NAME, UWORD(Monitor::PARAM_SOURCE + 0), GetName(),
                         FXManagerProtocol::P_LISTEN_SOURCE_0, true, false);
    RequestParameterLink(Monitor::OBJECT_NAME, UWORD(Monitor::PARAM_SOURCE + 1), GetName(),
                         FXManagerProtocol::P_LISTEN_SOURCE_1, true, false);
}

UWORD cFXManagerNetObject::GetStoredParameterValue(int index) const
{
    return index >= 0 && index < NUMBER_OF_PARAMETERS ? mParameterValues[index] : 0;
}

// Wet and dry

void cFXManagerNetObject::WriteGainsUnlessBypassed()
{
    if (mDriver && !mDriver->IsWetDryBypassed())
    {
        mDriver->WriteY(mDriver->GetDryGainAddr(), cFXManagerDriver::GainWord(*mDryGain));
        mDriver->WriteY(mDriver->GetWetGainAddr(), cFXManagerDriver::GainWord(*mWetGain));
    }
}

void cFXManagerNetObject::RestoreWetDry() { WriteGainsUnlessBypassed(); }

void cFXManagerNetObject::GetWetDryGains(SWORD &dry, SWORD &wet, UBYTE) const
{
    dry = *mDryGain;
    wet = *mWetGain;
}

void cFXManagerNetObject::SetWetDry(const cJTNetMessage &message)
{
    MarkChanged();
    *mWetDryBalance = message.GetDataBufferUWORD(0);
    WriteGainsUnlessBypassed();
}

void cFXManagerNetObject::SetWetGain(const cJTNetMessage &message)
{
    MarkChanged();
    *mWetGain = UWORDToGain(message.GetDataBufferUWORD(0));
    WriteGainsUnlessBypassed();
}

void cFXManagerNetObject::SetDryGain(const cJTNetMessage &message)
{
    MarkChanged();
    *mDryGain = UWORDToGain(message.GetDataBufferUWORD(0));
    WriteGainsUnlessBypassed();
}

// Messages

void cFXManagerNetObject::SetProgramName(const cJTNetMessage &message, int offset)
{
    // The name lies within the payload and is cut at 18 characters.
    const int available = std::max(0, int(message.GetLength()) - offset);
    const int limit = std::min(available, FXManagerProtocol::NAME_CHARACTERS);
    int length = 0;
    while (length < limit && message.GetDataBufferUBYTE(offset + length) != 0)
        ++length;
    std::memset(mProgramName, 0, FXManagerProtocol::NAME_BYTES);
    std::memcpy(mProgramName, message.GetDataBuffer() + offset, size_t(length));
}

void cFXManagerNetObject::SetParameterFromMessage(cJTNetMessage &message)
{
    const int index = message.mMethod - FXManagerProtocol::P_FIRST_VALUE;
    MarkChanged();
    const UWORD value = message.GetDataBufferUWORD(0);
    if (value != mParameterValues[index])
    {
        mParameterValues[index] = value;
        mParameterUpdateRequested[index] = true;
    }
    if (ForceParameterIntoRange(index))
    {
        // The correction reaches the sender too.
        message.SetDataBufferUWORD(mParameterValues[index], 0);
        message.mConnectionId = INVALID_CONNECTION_ID;
    }
    InformOtherObjects(message);
}

void cFXManagerNetObject::ExtractMonitorSourceInfoFromMessage(const cJTNetMessage &message, int bus)
{
    const UBYTE point = message.GetDataBufferUBYTE(0);
    mMonitorListenSourcePoint[bus] = point;
    mMonitorListenFXNum[bus] = (point & 0xFC) == 0x0C && message.GetLength() >= 2 ? message.GetDataBufferUBYTE(1) : 0;
}

void cFXManagerNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    if (method < FXManagerProtocol::P_PROGRAM_TYPE || method > FXManagerProtocol::P_STATUS)
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    const bool wordParameter = FXManagerNetObjectDetail::IsValueParameter(method) ||
                               (method >= FXManagerProtocol::P_WET_DRY_BALANCE &&
                                method <= FXManagerProtocol::P_DRY_GAIN);
    const bool settable = wordParameter || method == FXManagerProtocol::P_PROGRAM_NAME ||
                          method == FXManagerProtocol::P_LISTEN_SOURCE_0 ||
                          method == FXManagerProtocol::P_LISTEN_SOURCE_1;
    if (settable && message.GetLength() < (wordParameter ? 2 : 1))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    if (FXManagerNetObjectDetail::IsValueParameter(method))
    {
        SetParameterFromMessage(message);
        return;
    }
    switch (method)
    {
    case FXManagerProtocol::P_PROGRAM_NAME:
        MarkChanged();
        SetProgramName(message, 0);
        InformOtherObjects(message);
        return;
    case FXManagerProtocol::P_WET_DRY_BALANCE:
        SetWetDry(message);
        InformOtherObjects(message);
        return;
    case FXManagerProtocol::P_WET_GAIN:
        SetWetGain(message);
        InformOtherObjects(message);
        return;
    case FXManagerProtocol::P_DRY_GAIN:
        SetDryGain(message);
        InformOtherObjects(message);
        return;
    case FXManagerProtocol::P_LISTEN_SOURCE_0:
    case FXManagerProtocol::P_LISTEN_SOURCE_1:
        ExtractMonitorSourceInfoFromMessage(message, method - FXManagerProtocol::P_LISTEN_SOURCE_0);
        return;
    case FXManagerProtocol::P_STATUS:
        SetStatus(message, message.mConnectionId, message.mSource);
        return;
    default:
        ERR_TRACE("FXManager control parameters setting - NYI");
        ERR_TRACE("Method 0x%X, Length 0x%X", method, message.GetLength());
        InformOtherObjects(message);
        return;
    }
}

// Values for listeners

void cFXManagerNetObject::PackageRange(int index)
{
    const sIFXParameterType type = cFXProgramDefine::GetParameterType(*mProgramType, ULONG(index));
    mMessage.SetLength(FXManagerProtocol::RANGE_LENGTH);
    mMessage.SetDataBufferUWORD(type.mMin, 0);
    mMessage.SetDataBufferUWORD(type.mMax, 2);
    mMessage.SetDataBufferUBYTE(0, 4);
}

void cFXManagerNetObject::PackageParameter(UWORD parameter)
{
    if (FXManagerNetObjectDetail::IsValueParameter(parameter))
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mParameterValues[parameter - FXManagerProtocol::P_FIRST_VALUE], 0);
        return;
    }
    if (FXManagerNetObjectDetail::IsRangeParameter(parameter))
    {
        PackageRange(parameter - FXManagerProtocol::P_FIRST_RANGE);
        return;
    }
    switch (parameter)
    {
    case FXManagerProtocol::P_PROGRAM_TYPE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(UWORD(*mProgramType), 0);
        return;
    case FXManagerProtocol::P_PROGRAM_NAME:
        mMessage.SetLength(FXManagerProtocol::NAME_BYTES);
        std::memcpy(mMessage.GetDataBuffer(), mProgramName, FXManagerProtocol::NAME_BYTES);
        return;
    case FXManagerProtocol::P_WET_DRY_BALANCE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(*mWetDryBalance, 0);
        return;
    case FXManagerProtocol::P_WET_GAIN:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(*mWetGain), 0);
        return;
    case FXManagerProtocol::P_DRY_GAIN:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(*mDryGain), 0);
        return;
    default:
        PackageStatus();
        return;
    }
}

void cFXManagerNetObject::InformParameter(UWORD parameter)
{
    PackageParameter(parameter);
    InformAll(parameter);
}

void cFXManagerNetObject::InformOtherObjectsOfNewFXParameterSetting(int index)
{
    if (index < 0 || index >= NUMBER_OF_PARAMETERS)
        return;
    InformParameter(UWORD(FXManagerProtocol::P_FIRST_RANGE + index));
    InformParameter(UWORD(FXManagerProtocol::P_FIRST_VALUE + index));
}

void cFXManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    const bool known = sourceMethod >= FXManagerProtocol::P_PROGRAM_TYPE &&
                       sourceMethod <= FXManagerProtocol::P_STATUS &&
                       sourceMethod != FXManagerProtocol::P_LISTEN_SOURCE_0 &&
                       sourceMethod != FXManagerProtocol::P_LISTEN_SOURCE_1;
    if (!known)
    {
        ERR_TRACE("IFX Method %X undefined at this level", sourceMethod);
        return;
    }
    PackageParameter(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}

// Status

void cFXManagerNetObject::PackageStatus()
{
    using namespace FXManagerProtocol;
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(*mStatusVersion, STATUS_VERSION);
    mMessage.SetDataBufferUWORD(UWORD(*mProgramType), STATUS_PROGRAM_TYPE);
    std::memcpy(mMessage.GetDataBuffer() + STATUS_NAME, mProgramName, NAME_BYTES);
    for (int i = 0; i < NUMBER_OF_VALUES / 2; ++i)
    {
        mMessage.SetDataBufferUWORD(mParameterValues[i], STATUS_VALUES_0 + 2 * i);
        mMessage.SetDataBufferUWORD(mParameterValues[i + NUMBER_OF_VALUES / 2], STATUS_VALUES_24 + 2 * i);
    }
    mMessage.SetDataBufferUWORD(*mWetDryBalance, STATUS_BALANCE);
    mMessage.SetDataBufferUWORD(GainToUWORD(*mWetGain), STATUS_WET_GAIN);
    mMessage.SetDataBufferUWORD(GainToUWORD(*mDryGain), STATUS_DRY_GAIN);
}

void cFXManagerNetObject::SetStatus(const cJTNetMessage &message)
{
    SetStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cFXManagerNetObject::SetStatus(const cJTNetMessage &message, UWORD connectionId, UWORD handle)
{
    using namespace FXManagerProtocol;
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - empty status", GetName());
        return;
    }
    UBYTE version = message.GetDataBufferUBYTE(STATUS_VERSION);
    if (version < 1 || version > STATUS_VERSION_LATEST)
    {
        ERR_TRACE("SetStatus unhandled version number: %d", int(version));
        return;
    }
    if (message.GetLength() < FXManagerNetObjectDetail::StatusLength(version))
    {
        ERR_TRACE("%s - status version %d too short (%d bytes)", GetName(), int(version), message.GetLength());
        return;
    }
    // A copy: informing reuses the object's buffers, and the listeners of
    // the whole status hear it as it came.
    const cJTNetMessage received(message);
    ULONG program = received.GetDataBufferUWORD(STATUS_PROGRAM_TYPE);
    if (program >= cFXProgramDefine::NUMBER_OF_PROGRAMS)
    {
        ERR_TRACE("%s - status program %u out of range", GetName(), unsigned(program));
        program = IFX_EMPTY_RACK;
        version = std::min<UBYTE>(version, STATUS_VERSION_FRESH);
    }
    const bool programChanged = program != *mProgramType;
    if (programChanged)
        mProgramLoadRequested = true;
    *mProgramType = program;
    SetProgramName(received, STATUS_NAME);

    auto take = [this, programChanged](int index, UWORD value) {
        if (programChanged || value != mParameterValues[index])
        {
            mParameterValues[index] = value;
            mParameterUpdateRequested[index] = true;
        }
    };
    for (int i = 0; i < NUMBER_OF_VALUES / 2; ++i)
        take(i, received.GetDataBufferUWORD(STATUS_VALUES_0 + 2 * i));
    *mWetDryBalance = version == 1 ? DEFAULT_BALANCE : received.GetDataBufferUWORD(STATUS_BALANCE);
    for (int i = NUMBER_OF_VALUES / 2; i < NUMBER_OF_VALUES; ++i)
        take(i, version >= 3 ? received.GetDataBufferUWORD(STATUS_VALUES_24 + 2 * (i - NUMBER_OF_VALUES / 2)) : 0);
    for (int i = 0; i < NUMBER_OF_VALUES; ++i)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, ULONG(i));
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(parameter);
        UWORD limited = cFXProgramDefine::RangeLimitValue(mParameterValues[i], type.mMin, type.mMax);
        if (parameter.mType == IFX_PARAM_FILTER_TYPE && limited != mParameterValues[i])
            limited = type.mMin;
        if (limited != mParameterValues[i])
        {
            mParameterValues[i] = limited;
            mParameterUpdateRequested[i] = true;
        }
    }
    if (version == STATUS_VERSION_LATEST)
    {
        *mWetGain = UWORDToGain(received.GetDataBufferUWORD(STATUS_WET_GAIN));
        *mDryGain = UWORDToGain(received.GetDataBufferUWORD(STATUS_DRY_GAIN));
    }
    else
    {
        const UWORD balance = FXManagerNetObjectDetail::BalanceTableIndex(*mWetDryBalance);
        *mDryGain = MIX_BALANCE_GAINS[balance];
        *mWetGain = MIX_BALANCE_GAINS[NUMBER_OF_BALANCES - 1 - balance];
    }
    *mStatusVersion = STATUS_VERSION_LATEST;
    WriteGainsUnlessBypassed();

    mMessage = received;
    mMessage.mConnectionId = connectionId;
    mMessage.mSource = handle;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = P_STATUS;
    InformOtherObjects(mMessage);
    InformParameter(P_PROGRAM_TYPE);
    InformParameter(P_PROGRAM_NAME);
    for (int i = 0; i < NUMBER_OF_VALUES; ++i)
        InformOtherObjectsOfNewFXParameterSetting(i);
    InformParameter(P_WET_DRY_BALANCE);
    InformParameter(P_WET_GAIN);
    InformParameter(P_DRY_GAIN);

    MarkChanged();
    if (cFXTapUtility::HasGlobalLockParameter(program))
    {
        const UBYTE lock = cFXProgramDefine::GetParameterIndex(program, IFX_PARAM_LOCK_GLOBAL, IFX_SUB_NULL);
        if (IsGlobalLockOn(mParameterValues[lock]))
        {
            mParameterUpdateRequested[lock] = true;
            UpdateFXGlobalTapTempo(program);
        }
    }
}
