#include "RirizOdu/Core/PreampModel.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/PreampModelCoefficients.h"
#include "RirizOdu/Core/StorageRegion.h"

namespace PreampModelDetail
{
namespace P = PreampModelProtocol;

// The order settings are told to listeners in: the bytes, then the words.
const UWORD INFORM_ORDER[P::NUMBER_OF_PARAMETERS] = {
    P::P_MODE,        P::P_IN,   P::P_STAGE1_VALVE_TYPE, P::P_STAGE2_VALVE_TYPE, P::P_HI_DRIVE,
    P::P_HARMONIC_GAIN, P::P_STAGE2_BIAS, P::P_HF, P::P_OUT_TRIM, P::P_TUBE_STAGE_TYPE, P::P_TUBE_STAGE_DRIVE};

// Status offsets of the version 1 fields, after the version byte.
struct sStatusField
{
    UWORD mParameter;
    int mOffset;
};
const sStatusField STATUS_FIELDS[] = {
    {P::P_MODE, 1},          {P::P_IN, 2},      {P::P_STAGE1_VALVE_TYPE, 3}, {P::P_HARMONIC_GAIN, 4},
    {P::P_STAGE2_VALVE_TYPE, 6}, {P::P_HI_DRIVE, 7}, {P::P_STAGE2_BIAS, 8},  {P::P_HF, 10},
    {P::P_OUT_TRIM, 12},     {P::P_TUBE_STAGE_TYPE, 14}, {P::P_TUBE_STAGE_DRIVE, 16},
};
constexpr int VERSION_1_FIELDS = 9;

constexpr UWORD DEFAULT_TUBE_STAGE_TYPE = 0x8000;
constexpr UWORD DEFAULT_OUT_TRIM = 0x7A00;
constexpr UWORD NEUTRAL_GAIN = 0x8000;
constexpr UWORD ENGAGED_HARMONIC_GAIN = 0x7AE8;
constexpr UWORD SINGLE_STAGE_DRIVE = 0x0080;
} // namespace PreampModelDetail

cPreampModel::cPreampModel(const char *name, cPreampModelDriver &driver, cNonVolatileStorageManager &storage)
    : cAudioObject(name, PreampModelProtocol::NUMBER_OF_PARAMETERS, false), mDriver(driver)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mMode = AllocateStorageRegion<UBYTE>(storage);
    mIn = AllocateStorageRegion<UBYTE>(storage);
    mStage1ValveType = AllocateStorageRegion<UBYTE>(storage);
    mHarmonicGain = AllocateStorageRegion<UWORD>(storage);
    mStage2ValveType = AllocateStorageRegion<UBYTE>(storage);
    mHiDrive = AllocateStorageRegion<UBYTE>(storage);
    mStage2Bias = AllocateStorageRegion<UWORD>(storage);
    mHF = AllocateStorageRegion<UWORD>(storage);
    mOutTrim = AllocateStorageRegion<UWORD>(storage);
    mTubeStageType = AllocateStorageRegion<UWORD>(storage);
    mTubeStageDrive = AllocateStorageRegion<UWORD>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
        UpdatePreampModel();
    else
    {
        LoadDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    SetChanged(false);
    SetRecallFilter(false);
}

cPreampModel::~cPreampModel() = default;

void cPreampModel::Field(UWORD parameter, UBYTE *&byte, UWORD *&word) const
{
    namespace P = PreampModelProtocol;
    byte = nullptr;
    word = nullptr;
    switch (parameter)
    {
    case P::P_MODE: byte = mMode; break;
    case P::P_IN: byte = mIn; break;
    case P::P_STAGE1_VALVE_TYPE: byte = mStage1ValveType; break;
    case P::P_HARMONIC_GAIN: word = mHarmonicGain; break;
    case P::P_STAGE2_VALVE_TYPE: byte = mStage2ValveType; break;
    case P::P_HI_DRIVE: byte = mHiDrive; break;
    case P::P_STAGE2_BIAS: word = mStage2Bias; break;
    case P::P_HF: word = mHF; break;
    case P::P_OUT_TRIM: word = mOutTrim; break;
    case P::P_TUBE_STAGE_TYPE: word = mTubeStageType; break;
    case P::P_TUBE_STAGE_DRIVE: word = mTubeStageDrive; break;
    default: break;
    }
}

UWORD cPreampModel::Value(UWORD parameter) const
{
    UBYTE *byte;
    UWORD *word;
    Field(parameter, byte, word);
    return byte ? *byte : word ? *word : 0;
}

void cPreampModel::PutValue(UWORD parameter, UWORD value)
{
    UBYTE *byte;
    UWORD *word;
    Field(parameter, byte, word);
    if (byte)
        *byte = UBYTE(value);
    else if (word)
        *word = value;
}

sPreampModelSettings cPreampModel::GetSettings() const
{
    sPreampModelSettings s;
    s.mMode = *mMode;
    s.mIn = *mIn;
    s.mStage1ValveType = *mStage1ValveType;
    s.mHarmonicGain = *mHarmonicGain;
    s.mStage2ValveType = *mStage2ValveType;
    s.mHiDrive = *mHiDrive;
    s.mStage2Bias = *mStage2Bias;
    s.mHF = *mHF;
    s.mOutTrim = *mOutTrim;
    s.mTubeStageType = *mTubeStageType;
    s.mTubeStageDrive = *mTubeStageDrive;
    return s;
}

void cPreampModel::UpdatePreampModel()
{
    bool unhandled = false;
    const PreampModelCoefficients::tWords words = PreampModelCoefficients::Calculate(GetSettings(), &unhandled);
    // A mode this build does not know is kept as sent and silenced with the
    // neutral words; it is written at every apply, so it is only noted.
    if (unhandled)
        TRACE("Unhandled Mode: %d", int(*mMode));
    mDriver.WriteWords(words);
}

// One setting in mMessage, as its parameter carries it.
void cPreampModel::SendSetting(UWORD parameter)
{
    const bool byte = PreampModelProtocol::IsByteParameter(parameter);
    mMessage.SetLength(byte ? 1 : 2);
    if (byte)
        mMessage.SetDataBufferUBYTE(UBYTE(Value(parameter)), 0);
    else
        mMessage.SetDataBufferUWORD(Value(parameter), 0);
}

void cPreampModel::InformObjectsOfNewSettings()
{
    mMessage.mSource = GetHandle();
    for (const UWORD parameter : PreampModelDetail::INFORM_ORDER)
    {
        SendSetting(parameter);
        InformAll(parameter);
    }
}

void cPreampModel::LoadDefaults()
{
    MarkChanged();
    *mMode = 0;
    *mIn = 0;
    *mStage1ValveType = 0;
    *mHarmonicGain = PreampModelDetail::NEUTRAL_GAIN;
    *mStage2ValveType = 0;
    *mHiDrive = 0;
    *mStage2Bias = 0;
    *mHF = PreampModelDetail::NEUTRAL_GAIN;
    *mOutTrim = PreampModelDetail::DEFAULT_OUT_TRIM;
    *mTubeStageType = PreampModelDetail::DEFAULT_TUBE_STAGE_TYPE;
    *mTubeStageDrive = 0;
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::LoadDefaultsByCurrentType()
{
    if (*mMode > 2)
    {
        TRACE("Unhandled PreampModel Type: %d", int(*mMode));
        *mMode = 0;
    }
    MarkChanged();
    *mIn = 0;
    *mStage1ValveType = 0;
    *mHarmonicGain = *mMode == 0 ? PreampModelDetail::NEUTRAL_GAIN : PreampModelDetail::ENGAGED_HARMONIC_GAIN;
    *mStage2ValveType = 0;
    *mHiDrive = 0;
    *mStage2Bias = 0;
    *mHF = PreampModelDetail::NEUTRAL_GAIN;
    *mOutTrim = PreampModelDetail::DEFAULT_OUT_TRIM;
    *mTubeStageType = PreampModelDetail::DEFAULT_TUBE_STAGE_TYPE;
    *mTubeStageDrive = *mMode == 2 ? PreampModelDetail::SINGLE_STAGE_DRIVE : 0;
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::PackageStatus()
{
    mMessage.SetLength(PreampModelProtocol::STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(PreampModelProtocol::CURRENT_VERSION, 0);
    for (const PreampModelDetail::sStatusField &f : PreampModelDetail::STATUS_FIELDS)
    {
        if (PreampModelProtocol::IsByteParameter(f.mParameter))
            mMessage.SetDataBufferUBYTE(UBYTE(Value(f.mParameter)), UWORD(f.mOffset));
        else
            mMessage.SetDataBufferUWORD(Value(f.mParameter), UWORD(f.mOffset));
    }
}

void cPreampModel::SetStatus(const cJTNetMessage &message)
{
    namespace P = PreampModelProtocol;
    const UBYTE version = message.GetLength() < 1 ? 0 : message.GetDataBufferUBYTE(0);
    if (version != P::VERSION_1 && version != P::VERSION_2)
    {
        ERR_TRACE("Mismatched version numbers: %d", int(version));
        return;
    }
    const UWORD needed = version == P::VERSION_1 ? P::STATUS_LENGTH_V1 : P::STATUS_LENGTH;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s - status version %d too short (%d bytes)", GetName(), int(version), int(message.GetLength()));
        return;
    }
    bool changed = false;
    const int fields = version == P::VERSION_1 ? PreampModelDetail::VERSION_1_FIELDS
                                               : int(sizeof PreampModelDetail::STATUS_FIELDS /
                                                     sizeof PreampModelDetail::STATUS_FIELDS[0]);
    for (int i = 0; i < fields; ++i)
    {
        const PreampModelDetail::sStatusField &f = PreampModelDetail::STATUS_FIELDS[i];
        const UWORD value = P::IsByteParameter(f.mParameter) ? message.GetDataBufferUBYTE(UWORD(f.mOffset))
                                                              : message.GetDataBufferUWORD(UWORD(f.mOffset));
        changed = changed || value != Value(f.mParameter);
        PutValue(f.mParameter, value);
    }
    if (version == P::VERSION_1)
    {
        // An older show has no single stage: its fields return to their
        // defaults without counting as a change.
        *mTubeStageType = PreampModelDetail::DEFAULT_TUBE_STAGE_TYPE;
        *mTubeStageDrive = 0;
    }
    if (changed)
    {
        InformObjectsOfNewSettings();
        UpdatePreampModel();
    }
    MarkChanged();
}

void cPreampModel::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PreampModelProtocol::P_MODE || sourceMethod > PreampModelProtocol::P_LAST)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendSetting(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}

void cPreampModel::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    if (method < PreampModelProtocol::P_MODE || method > PreampModelProtocol::P_LAST)
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    const bool byte = PreampModelProtocol::IsByteParameter(method);
    if (message.GetLength() < (byte ? 1u : 2u))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    PutValue(method, byte ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0));
    MarkChanged();
    UpdatePreampModel();
    InformOtherObjects(message);
}

cPreampModelDriver::cPreampModelDriver(const char *name, cFPGAInputProc *processor,
                                       const sPreAmpModelAddressList *addresses, cNonVolatileStorageManager &storage)
    : mProcessor(processor), mAddresses(addresses)
{
    mAudioObject = new cPreampModel(name, *this, storage);
}

cPreampModelDriver::~cPreampModelDriver() { DestroyAudioObject(); }

cPreampModel *cPreampModelDriver::GetUnit() const { return static_cast<cPreampModel *>(mAudioObject); }

void cPreampModelDriver::Reset()
{
    if (cPreampModel *unit = GetUnit())
        unit->LoadDefaults();
}

void cPreampModelDriver::SetRecallFilter(bool safe)
{
    if (cPreampModel *unit = GetUnit())
        unit->SetRecallFilter(safe);
}

void cPreampModelDriver::WriteWords(const PreampModelCoefficients::tWords &words)
{
    if (!mProcessor || !mAddresses)
        return;
    for (const int index : PreampModelCoefficients::WRITE_ORDER)
        mProcessor->WriteCoefficientMemory(mAddresses->mEntries[index], words[size_t(index)]);
}
