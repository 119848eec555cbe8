/*
 * Keeps the rack's DCA records and shared PAFL settings in non-volatile storage and passes each
 * change on to the registered mixers. A parameter write enters at EntrypointMessage, is checked
 * and stored by a Set method, goes to the mixers through the Tell methods and is then announced to
 * other objects. Listens also flow the other way: mixers ask for cancels, and SetPAFLActiveLEDS
 * polls them to light the indications and bring back stashed output listens. MIDI and scene recall
 * change the same records by their own paths. Records are changed before anyone is told, because
 * the Tell methods read them.
 */
#include "RirizOdu/Core/DCALevelsAndMutes.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/FXSendMixer.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MonitorMixerLink.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstring>

// These records lie directly in the store, so a changed member or padding would make existing
// stores read wrongly.
static_assert(sizeof(sDCAAttributes) == 18, "the stored DCA record is 18 bytes");
static_assert(cDCALevelsAndMutes::NUMBER_OF_DCAS == 32, "the scene records are the DCAs");
// FillValue hands parameters below ADD_MODE to the base class's FillRecordValue, so both
// numberings must agree up to that point.
static_assert(cDCALevelsAndMutes::NUMBER_OF_PAFLS == cDCALevelsAndMutes::RECORD_PAFLS &&
                  DCALevelsAndMutesProtocol::GAIN == cDCALevelsAndMutes::PARAM_RECORD_GAIN &&
                  DCALevelsAndMutesProtocol::MUTE == cDCALevelsAndMutes::PARAM_RECORD_MUTE &&
                  DCALevelsAndMutesProtocol::PAFL_STATE == cDCALevelsAndMutes::PARAM_RECORD_PAFL &&
                  DCALevelsAndMutesProtocol::PAFL_STATE_TWIN == cDCALevelsAndMutes::PARAM_RECORD_PAFL_TWIN &&
                  DCALevelsAndMutesProtocol::ADD_MODE == cDCALevelsAndMutes::PARAM_RECORD_END,
              "the DCA parameters begin with the record parameters");

namespace DCALevelsAndMutes
{
// A fresh region: DCAs from 25 on hold 0 dB whatever is asked of them.
void WriteDefaults(sDCAAttributes *dcas, UBYTE *addModes, UBYTE *inputAFL, UBYTE *outputAFL,
                   UBYTE *sipBus)
{
    // The index counts from zero: 24 starts free, while 25 to 31 start forced, which makes seven
    // forced DCAs.
    for (int n = 0; n < cDCALevelsAndMutes::NUMBER_OF_DCAS; ++n)
    {
        dcas[n].Reset();
        dcas[n].mForceTo0dB = n >= cDCALevelsAndMutes::FIRST_FORCED_DCA ? 1 : 0;
    }
    // Add mode starts off, so a new listen replaces the old ones. Input listens start as PFL (0)
    // and output listens as AFL (1).
    for (int b = 0; b < cDCALevelsAndMutes::NUMBER_OF_PAFLS; ++b)
    {
        addModes[b] = 0;
        inputAFL[b] = 0;
        outputAFL[b] = 1;
    }
    *sipBus = 0;
}
} // namespace DCALevelsAndMutes

void sDCAAttributes::Reset()
{
    mGain.mGain = 0;
    mGain.mTarget = 0;
    mGain.mDelta = 0;
    mMute = 0;
    memset(mPAFL, 0, sizeof(mPAFL));
    mForceTo0dB = 0;
}

cDCALevelsAndMutes::cDCALevelsAndMutes(cNonVolatileStorageManager &storage,
                                       const cStageBoxSceneSafesOrRecallFilter &safesFilter,
                                       const cStageBoxSceneSafesOrRecallFilter &updateFilter,
                                       const sMixerConfigurationSettings &configuration)
    : cSceneRecordsObject(DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::NUMBER_OF_PARAMETERS,
                          "DCA", DCALevelsAndMutesProtocol::STATUS_LENGTH, FILTER_LEVEL, safesFilter.mDCAs,
                          updateFilter.mDCAs),
      mConfiguration(configuration)
{
    // The sentinels are requested first and last, with the settings between them. Adding, resizing
    // or reordering a request here changes the layout that existing stores were written with.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mRecords = AllocateStorageRegion<sDCAAttributes>(storage, NUMBER_OF_DCAS);
    mAddModes = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_PAFLS);
    mInputAFLModes = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_PAFLS);
    mOutputAFLModes = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_PAFLS);
    mSIPBus = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                     DCALevelsAndMutesProtocol::OBJECT_NAME))
    {
        // The sentinels are set only after the defaults, so a start cut short during the defaults
        // still fails the check next time and writes them again.
        DCALevelsAndMutes::WriteDefaults(mRecords, mAddModes, mInputAFLModes, mOutputAFLModes, mSIPBus);
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cDCALevelsAndMutes::~cDCALevelsAndMutes() = default;

// Caps the configured count at the array size, so loops up to this number stay inside the per-bus
// arrays.
UBYTE cDCALevelsAndMutes::NumberOfPAFLs() const
{
    return mConfiguration.mNumberOfPAFLs < NUMBER_OF_PAFLS ? mConfiguration.mNumberOfPAFLs : UBYTE(NUMBER_OF_PAFLS);
}

UBYTE cDCALevelsAndMutes::GetSoloInPlacePAFLIndex() const
{
    // A store written by another build may hold anything: the mixers index
    // their arrays with it.
    return *mSIPBus < NUMBER_OF_PAFLS ? *mSIPBus : UBYTE(0);
}

// Sorts by dynamic type: an FX mixer takes the FX return slot, anything else the input slot, and a
// later mixer of the same kind replaces the earlier one. The cast sees only the type built so far,
// so an FX mixer must register from its own constructor or later, not from cMixer's.
void cDCALevelsAndMutes::RegisterMixer(cMixer *mixer)
{
    if (dynamic_cast<cFXMixer *>(mixer) != nullptr)
        mFXReturnMixer = mixer;
    else
        mInputMixer = mixer;
}

// Clears a slot only if it still holds this mixer, so one that was already replaced cannot remove
// its successor.
void cDCALevelsAndMutes::UnregisterMixer(cMixer *mixer)
{
    if (mInputMixer == mixer)
        mInputMixer = nullptr;
    if (mFXReturnMixer == mixer)
        mFXReturnMixer = nullptr;
}

// ---------------------------------------------------------------------------
// Telling the mixers

void cDCALevelsAndMutes::TellGain(UBYTE dca)
{
    // This is the current gain, not the target. During a fade GainStepped calls here again, so the
    // mixers follow the fade instead of jumping to its end.
    const GAIN gain = mRecords[dca].mGain.mGain;
    if (mInputMixer)
        mInputMixer->SetDCAGroupGain(dca, gain);
    if (mFXReturnMixer)
        mFXReturnMixer->SetDCAGroupGain(dca, gain);
    if (mFXSendMixer)
        mFXSendMixer->SetDCAGroupGain(dca, gain);
    if (mMixMixer)
        mMixMixer->SetDCAGroupGain(dca, gain);
}

void cDCALevelsAndMutes::TellMute(UBYTE dca)
{
    const bool mute = mRecords[dca].mMute != 0;
    if (mInputMixer)
        mInputMixer->SetDCAGroupMute(dca, mute);
    if (mFXReturnMixer)
        mFXReturnMixer->SetDCAGroupMute(dca, mute);
    if (mFXSendMixer)
        mFXSendMixer->SetDCAGroupMute(dca, mute);
    if (mMixMixer)
        mMixMixer->SetDCAGroupMute(dca, mute);
}

// Neither index is checked here; callers pass a DCA below NUMBER_OF_DCAS and a bus below
// NUMBER_OF_PAFLS.
void cDCALevelsAndMutes::TellPAFL(UBYTE dca, UBYTE pafl)
{
    const bool on = mRecords[dca].mPAFL[pafl] != 0;
    if (mInputMixer)
        mInputMixer->SetDCAGroupPAFLState(dca, pafl, on);
    if (mFXReturnMixer)
        mFXReturnMixer->SetDCAGroupPAFLState(dca, pafl, on);
    if (mFXSendMixer)
        mFXSendMixer->SetDCAGroupPAFLState(dca, pafl, on);
    if (mMixMixer)
        mMixMixer->SetDCAGroupPAFLState(dca, pafl, on);
}

void cDCALevelsAndMutes::TellMixersOfSettings()
{
    const UBYTE buses = NumberOfPAFLs();
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
    {
        TellGain(UBYTE(n));
        TellMute(UBYTE(n));
        for (int b = 0; b < buses; ++b)
            TellPAFL(UBYTE(n), UBYTE(b));
    }
    // The FX returns follow the input AFL mode and the FX sends the output mode. The mix mixer
    // takes both, as it has groups on the input side and mixes on the output side.
    for (int b = 0; b < buses; ++b)
    {
        const bool inputAFL = mInputAFLModes[b] != 0;
        const bool outputAFL = mOutputAFLModes[b] != 0;
        if (mInputMixer)
            mInputMixer->SetAFLMode(inputAFL, UBYTE(b));
        if (mMixMixer)
        {
            mMixMixer->SetInputAFLMode(inputAFL, UBYTE(b));
            mMixMixer->SetOutputAFLMode(outputAFL, UBYTE(b));
        }
        if (mFXReturnMixer)
            mFXReturnMixer->SetAFLMode(inputAFL, UBYTE(b));
        if (mFXSendMixer)
            mFXSendMixer->SetAFLMode(outputAFL, UBYTE(b));
    }
    // Comes last because it asks the mixers what is active, which depends on the keys they were
    // given above.
    SetAllPAFLActiveLEDS();
}

// The FX send mixer is left out here; SetSIPStateParameter tells it separately.
void cDCALevelsAndMutes::SoloInPlaceChangedForInputSide()
{
    if (mInputMixer)
        mInputMixer->SoloInPlaceStateChanged();
    if (mFXReturnMixer)
        mFXReturnMixer->SoloInPlaceStateChanged();
    if (mMixMixer)
        mMixMixer->SoloInPlaceStateChanged();
}

// ---------------------------------------------------------------------------
// Messages

void cDCALevelsAndMutes::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = DCALevelsAndMutesProtocol;
    const UWORD method = message.mMethod;
    if (method >= P::GAIN && method < P::GAIN + P::NUMBER_OF_PARAMETERS)
    {
        // Each test gives only the upper bound of a block, so the protocol's blocks must stay in
        // ascending order. Subtracting the block's start then gives the DCA, bus or key index,
        // which the block's size keeps in range.
        if (method < P::MUTE)
            SetDCAGain(message, UBYTE(method - P::GAIN));
        else if (method < P::PAFL_STATE)
            SetDCAMute(message, UBYTE(method - P::MUTE));
        else if (method < P::PAFL_STATE_TWIN)
            SetDCAPAFL(message, UWORD(method - P::PAFL_STATE), false);
        else if (method < P::ADD_MODE)
            SetDCAPAFL(message, UWORD(method - P::PAFL_STATE_TWIN), true);
        else if (method < P::PAFL_ACTIVE)
        {
            if (!HasPayload(message, 1))
                return;
            mAddModes[method - P::ADD_MODE] = message.GetDataBufferUBYTE(0) ? 1 : 0;
            InformOtherObjects(message);
        }
        else if (method < P::CLEAR)
        {
            // Output only: a write changes nothing.
        }
        else if (method < P::INPUT_AFL_MODE)
        {
            // A clear needs no payload. ClearPAFLs does not refresh the indication itself, so that
            // follows here.
            const UBYTE pafl = UBYTE(method - P::CLEAR);
            ClearPAFLs(pafl);
            SetPAFLActiveLEDS(pafl);
            InformOtherObjects(message);
        }
        else if (method < P::OUTPUT_AFL_MODE)
            SetAFLModeParameter(message, UBYTE(method - P::INPUT_AFL_MODE), false);
        else if (method < P::FORCE_TO_0DB)
            SetAFLModeParameter(message, UBYTE(method - P::OUTPUT_AFL_MODE), true);
        else if (method < P::SIP_STATE)
            SetForceTo0dB(message, UBYTE(method - P::FORCE_TO_0DB));
        else if (method == P::SIP_STATE)
            SetSIPStateParameter(message);
        else
            SetSIPBusParameter(message);
        return;
    }
    if (!EntrypointStoreMessage(message))
        cNetObject::EntrypointMessage(message);
}

// Sets a level, with an optional fade time in a second word. Two or three bytes of payload change
// the level at once; four or more can start a fade.
void cDCALevelsAndMutes::SetDCAGain(const cJTNetMessage &message, UBYTE dca)
{
    if (!HasPayload(message, 2))
        return;
    const UWORD word = message.GetDataBufferUWORD(0);
    // The fade time is a whole word: a third byte alone is no time.
    const UWORD frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : UWORD(0);
    sDCAAttributes &record = mRecords[dca];
    // A forced DCA ignores the write. If 0 dB was asked for, the control already shows the right
    // value and gets no answer.
    if (record.mForceTo0dB)
    {
        // The control springs back to 0 dB.
        if (word != GainToUWORD(0))
            InformWord(DCALevelsAndMutesProtocol::Gain(dca), GainToUWORD(0));
        return;
    }
    record.mGain.SetGain(UWORDToGain(word), frames);
    mTrackingFilters[dca].Set(FILTER_LEVEL);
    TellGain(dca);
    // MIDI gets the requested word, which is where a fade will end, while TellGain above passes on
    // the current level.
    if (mMIDIManager)
        mMIDIManager->SendDCAGain(dca, word);
    if (frames > 0)
        mFadeActive = true;
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::SetDCAMute(const cJTNetMessage &message, UBYTE dca)
{
    if (!HasPayload(message, 1))
        return;
    const bool mute = message.GetDataBufferUBYTE(0) != 0;
    mRecords[dca].mMute = mute ? 1 : 0;
    mTrackingFilters[dca].Set(FILTER_MUTE);
    TellMute(dca);
    if (mMIDIManager)
        mMIDIManager->SendDCAMute(dca, mute);
    InformOtherObjects(message);
}

// Mix groups count as input side here, along with inputs and FX returns. A DCA without such
// members returns false, so its key leaves the output listens alone.
bool cDCALevelsAndMutes::HasInputSideMembers(UBYTE dca) const
{
    return (mInputMixer && mInputMixer->AreAnyInputsInDCAGroup(dca)) ||
           (mFXReturnMixer && mFXReturnMixer->AreAnyInputsInDCAGroup(dca)) ||
           (mMixMixer && mMixMixer->AreAnyGroupsInDCAGroup(dca));
}

void cDCALevelsAndMutes::StashOutputPAFLs(UBYTE pafl)
{
    // Stashing twice would replace the saved listens with the ones already cleared, so only the
    // first call on a bus acts until the flag is reset.
    if (mStashed[pafl])
        return;
    mStashed[pafl] = true;
    if (mMixMixer)
        mMixMixer->StashAndClearMixPAFLS(pafl);
    if (mFXSendMixer)
        mFXSendMixer->StashAndClearMixPAFLS(pafl);
}

void cDCALevelsAndMutes::SetDCAPAFL(const cJTNetMessage &message, UWORD index, bool twin)
{
    if (!HasPayload(message, 1))
        return;
    // Keys are numbered bus by bus within each DCA: index 3 * NUMBER_OF_PAFLS is DCA 3 on bus 0,
    // and the next index is DCA 3 on bus 1.
    const UBYTE dca = UBYTE(index / NUMBER_OF_PAFLS);
    const UBYTE pafl = UBYTE(index % NUMBER_OF_PAFLS);
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (IsSIPBus(pafl))
    {
        // Solo in place owns the bus: the key springs back.
        InformByte(message.mMethod, 0);
        return;
    }
    const bool on = value != 0;
    sDCAAttributes &record = mRecords[dca];
    // Only a real change on a configured bus acts. Repeating "on" for a lit key therefore does not
    // clear the other listens.
    if (pafl < NumberOfPAFLs() && on != (record.mPAFL[pafl] != 0))
    {
        // The order matters: stash first, or the clear would drop the output listens before they
        // are saved; set this key last, or the clear would take it too. With add mode off and DCA
        // 5 lit, pressing DCA 3 first turns DCA 5 off and then stores DCA 3.
        if (on)
        {
            if (HasInputSideMembers(dca))
                StashOutputPAFLs(pafl);
            if (!mAddModes[pafl])
                ClearPAFLs(pafl);
        }
        record.mPAFL[pafl] = on ? 1 : 0;
        TellPAFL(dca, pafl);
        SetPAFLActiveLEDS(pafl);
    }
    InformOtherObjects(message);
    // The same key exists in two parameter blocks, so the block that was not written is told as
    // well and both show one state.
    InformByte(UWORD(twin ? message.mMethod - PAFL_TWIN_OFFSET : message.mMethod + PAFL_TWIN_OFFSET), value);
}

// Forcing moves the level to 0 dB at once. Releasing only lifts the lock: the level stays at 0 dB
// until something sets it.
void cDCALevelsAndMutes::SetForceTo0dB(const cJTNetMessage &message, UBYTE dca)
{
    if (!HasPayload(message, 1))
        return;
    sDCAAttributes &record = mRecords[dca];
    record.mForceTo0dB = message.GetDataBufferUBYTE(0) ? 1 : 0;
    // A fade under way would carry the DCA away from 0 dB again.
    if (record.mForceTo0dB && (record.mGain.mGain != 0 || record.mGain.mTarget != 0))
    {
        record.mGain.SetGain(0, 0);
        TellGain(dca);
        if (mMIDIManager)
            mMIDIManager->SendDCAGain(dca, GainToUWORD(0));
        InformWord(DCALevelsAndMutesProtocol::Gain(dca), GainToUWORD(0));
    }
    InformOtherObjects(message);
}

// The mode is stored for any bus, but mixers hear of it only for configured ones.
void cDCALevelsAndMutes::SetAFLModeParameter(const cJTNetMessage &message, UBYTE pafl, bool output)
{
    if (!HasPayload(message, 1))
        return;
    const bool afl = message.GetDataBufferUBYTE(0) != 0;
    (output ? mOutputAFLModes : mInputAFLModes)[pafl] = afl ? 1 : 0;
    if (pafl < NumberOfPAFLs())
    {
        if (output)
        {
            if (mFXSendMixer)
                mFXSendMixer->SetAFLMode(afl, pafl);
            if (mMixMixer)
                mMixMixer->SetOutputAFLMode(afl, pafl);
        }
        else
        {
            if (mInputMixer)
                mInputMixer->SetAFLMode(afl, pafl);
            if (mFXReturnMixer)
                mFXReturnMixer->SetAFLMode(afl, pafl);
            if (mMixMixer)
                mMixMixer->SetInputAFLMode(afl, pafl);
        }
        // IsPFLTrimActive works from the stored mode, so the trim is refreshed only after the mode
        // has changed.
        if (mMonitorMixer)
            mMonitorMixer->SetPFLTrim(pafl);
    }
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::SetSIPStateParameter(const cJTNetMessage &message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (value > SOLO_IN_PLACE_SOLOING)
    {
        ERR_TRACE("Solo in place state %d refused", int(value));
        return;
    }
    // An unchanged state is neither echoed nor passed on, but the indications below are still
    // refreshed.
    if (value != mSIPState)
    {
        mSIPState = eSoloInPlaceState(value);
        InformOtherObjects(message);
        // These calls carry no state, and mixers can read it back through GetSoloInPlaceState, so
        // mSIPState has to be set before them.
        SoloInPlaceChangedForInputSide();
        if (mFXSendMixer)
            mFXSendMixer->SoloInPlaceStateChanged();
        const UBYTE pafl = GetSoloInPlacePAFLIndex();
        // Any change of state, including to off, drops the DCA keys on the solo bus.
        for (int n = 0; n < NUMBER_OF_DCAS; ++n)
        {
            if (!mRecords[n].mPAFL[pafl])
                continue;
            mRecords[n].mPAFL[pafl] = 0;
            // The mixers' copies go too, or members would go on listening.
            TellPAFL(UBYTE(n), pafl);
            InformDCAKeyOff(UBYTE(n), pafl);
        }
    }
    SetAllPAFLActiveLEDS();
}

void cDCALevelsAndMutes::SetSIPBusParameter(const cJTNetMessage &message)
{
    if (!HasPayload(message, 1))
        return;
    const UBYTE bus = message.GetDataBufferUBYTE(0);
    // A refused bus is answered with the one in use, so the sender's control returns to it.
    if (bus >= NUMBER_OF_PAFLS)
    {
        ERR_TRACE("Solo in place bus %d refused", int(bus));
        InformByte(DCALevelsAndMutesProtocol::SIP_BUS, GetSoloInPlacePAFLIndex());
        return;
    }
    if (bus != GetSoloInPlacePAFLIndex())
    {
        // Moving from bus 0 to 1 while soloing announces "off" with bus 0 still in force, then
        // stores 1. When merely enabled, the state stays and the mixers are told after the move.
        if (mSIPState == SOLO_IN_PLACE_SOLOING)
        {
            // The solo ends on the old bus before the bus moves.
            mSIPState = SOLO_IN_PLACE_OFF;
            InformByte(DCALevelsAndMutesProtocol::SIP_STATE, SOLO_IN_PLACE_OFF);
            SoloInPlaceChangedForInputSide();
        }
        *mSIPBus = bus;
        if (mSIPState == SOLO_IN_PLACE_ENABLED)
            SoloInPlaceChangedForInputSide();
    }
    InformOtherObjects(message);
}

// Used by a mixer that changes the solo state itself: the other input-side mixers are told and the
// caller is skipped.
void cDCALevelsAndMutes::SetSoloInPlaceState(eSoloInPlaceState state, const cNetObject *caller)
{
    if (state == mSIPState)
        return;
    mSIPState = state;
    InformByte(DCALevelsAndMutesProtocol::SIP_STATE, UBYTE(state));
    const cNetObject *input = mInputMixer;
    const cNetObject *fxReturn = mFXReturnMixer;
    const cNetObject *mix = mMixMixer;
    // Null is tested on its own because it would match an unregistered mixer's empty slot. For a
    // null or unknown caller only the state change is announced.
    if (caller == nullptr || (caller != input && caller != fxReturn && caller != mix))
        return;
    if (mInputMixer && caller != input)
        mInputMixer->SoloInPlaceStateChanged();
    if (mMixMixer && caller != mix)
        mMixMixer->SoloInPlaceStateChanged();
    if (mFXReturnMixer && caller != fxReturn)
        mFXReturnMixer->SoloInPlaceStateChanged();
}

// ---------------------------------------------------------------------------
// PAFL across mixers

void cDCALevelsAndMutes::CancelPAFLs(bool inputSide, UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    if (inputSide)
        StashOutputPAFLs(pafl);
    if (!mAddModes[pafl])
        ClearPAFLs(pafl);
}

// Forgets the stash without restoring it, so SetPAFLActiveLEDS will not bring those listens back
// later.
void cDCALevelsAndMutes::CancelPAFLOverride(UBYTE pafl)
{
    if (pafl < NUMBER_OF_PAFLS)
        mStashed[pafl] = false;
}

// Clears one bus everywhere. Callers refresh the indication afterwards, and a caller that wants to
// keep output listens must stash them beforehand.
void cDCALevelsAndMutes::ClearPAFLs(UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    bool ended = false;
    // Clearing the solo bus ends the solo but leaves solo in place enabled. The mixers learn of it
    // through the "ended" argument below.
    if (pafl < NumberOfPAFLs() && mSIPState == SOLO_IN_PLACE_SOLOING && pafl == GetSoloInPlacePAFLIndex())
    {
        mSIPState = SOLO_IN_PLACE_ENABLED;
        InformByte(DCALevelsAndMutesProtocol::SIP_STATE, SOLO_IN_PLACE_ENABLED);
        ended = true;
    }
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
    {
        if (!mRecords[n].mPAFL[pafl])
            continue;
        mRecords[n].mPAFL[pafl] = 0;
        InformDCAKeyOff(UBYTE(n), pafl);
    }
    if (mInputMixer)
        mInputMixer->CancelPAFLs(pafl, false, ended);
    if (mFXReturnMixer)
        mFXReturnMixer->CancelPAFLs(pafl, false, ended);
    if (mFXSendMixer)
        mFXSendMixer->CancelPAFLs(pafl, false);
    if (mMixMixer)
        mMixMixer->CancelPAFLs(pafl, false, ended);
    // The input-side and mix mixers drop their copies of the DCA keys on
    // every bus; the keys still on elsewhere go back, or their members would
    // fall silent on a bus nobody cleared.
    const UBYTE buses = NumberOfPAFLs();
    // Keys on the cleared bus are already 0 in the records, so this pass cannot light them again.
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
        for (int b = 0; b < buses; ++b)
            if (mRecords[n].mPAFL[b])
                TellPAFL(UBYTE(n), UBYTE(b));
}

void cDCALevelsAndMutes::InformDCAKeyOff(UBYTE dca, UBYTE pafl)
{
    // Both blocks: a control may show either.
    const UWORD parameter = DCALevelsAndMutesProtocol::PAFLState(dca, pafl);
    InformByte(parameter, 0);
    InformByte(UWORD(parameter + PAFL_TWIN_OFFSET), 0);
}

// Recomputes one bus from the mixers' answers. Call it after the keys have changed, not before.
void cDCALevelsAndMutes::SetPAFLActiveLEDS(UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    mInputSideActive[pafl] = (mInputMixer && mInputMixer->GetGlobalPAFLActive(pafl)) ||
                             (mFXReturnMixer && mFXReturnMixer->GetGlobalPAFLActive(pafl)) ||
                             (mMixMixer && mMixMixer->GetGroupPAFLActive(pafl));
    // Runs before the output side is read, so that restored listens count as active below. The
    // flag drops first, so a nested call cannot restore twice.
    if (!mInputSideActive[pafl] && mStashed[pafl])
    {
        // The last input-side listen went: what it pushed aside comes back.
        mStashed[pafl] = false;
        if (mMixMixer)
            mMixMixer->RestoreMixPAFLS(pafl);
        if (mFXSendMixer)
            mFXSendMixer->RestoreMixPAFLS(pafl);
    }
    mOutputSideActive[pafl] = (mMixMixer && mMixMixer->GetGlobalPAFLActive(pafl)) ||
                              (mFXSendMixer && mFXSendMixer->GetGlobalPAFLActive(pafl));
    const bool sipBus = IsSIPBus(pafl);
    const bool active = mInputSideActive[pafl] || mOutputSideActive[pafl];
    InformByte(DCALevelsAndMutesProtocol::PAFLActive(pafl), !sipBus && active ? 1 : 0);
    bool defaultMain = sipBus;
    // Asks for the default main listen only when nothing is being listened to. A lit DCA key
    // without members leaves both sides inactive, yet still keeps the default off.
    if (!sipBus && !active)
    {
        defaultMain = true;
        for (int n = 0; n < NUMBER_OF_DCAS && defaultMain; ++n)
            defaultMain = mRecords[n].mPAFL[pafl] == 0;
    }
    if (mMixMixer)
        mMixMixer->SetDefaultMainPAFL(pafl, defaultMain);
    if (mMonitorMixer)
        mMonitorMixer->SetPFLTrim(pafl);
}

void cDCALevelsAndMutes::SetAllPAFLActiveLEDS()
{
    for (int b = 0; b < NumberOfPAFLs(); ++b)
        SetPAFLActiveLEDS(UBYTE(b));
}

void cDCALevelsAndMutes::ControlMonitorChannels(bool wedge, bool iem)
{
    if (mMonitorMixer)
        mMonitorMixer->ControlMonitorChannels(wedge, iem);
}

// True when an active side listens in PFL. With the fresh-store modes an input listen gives true,
// while an output listen alone gives false.
bool cDCALevelsAndMutes::IsPFLTrimActive(UBYTE pafl) const
{
    return pafl < NUMBER_OF_PAFLS && ((mInputSideActive[pafl] && !mInputAFLModes[pafl]) ||
                                      (mOutputSideActive[pafl] && !mOutputAFLModes[pafl]));
}

bool cDCALevelsAndMutes::GetGlobalPAFLActive(UBYTE pafl) const
{
    // The flag is shared with GetGlobalSIPActive, so a mixer that asks either question while
    // answering gets false and the recursion ends.
    if (mAskingMixers || pafl >= NUMBER_OF_PAFLS)
        return false;
    mAskingMixers = true;
    const bool active = (mInputMixer && mInputMixer->GetGlobalPAFLActive(pafl)) ||
                        (mFXReturnMixer && mFXReturnMixer->GetGlobalPAFLActive(pafl)) ||
                        (mMixMixer && mMixMixer->GetGroupPAFLActive(pafl));
    mAskingMixers = false;
    return active;
}

bool cDCALevelsAndMutes::GetGlobalSIPActive() const
{
    if (mAskingMixers)
        return false;
    mAskingMixers = true;
    const bool active = (mInputMixer && mInputMixer->GetGlobalSIPActive()) ||
                        (mFXReturnMixer && mFXReturnMixer->GetGlobalSIPActive()) ||
                        (mMixMixer && mMixMixer->GetGlobalSIPActive());
    mAskingMixers = false;
    return active;
}

// ---------------------------------------------------------------------------
// MIDI

void cDCALevelsAndMutes::MIDISetDCAGroupGain(UBYTE dca, UWORD gainWord)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        ERR_TRACE("MIDI gain for DCA %d refused", int(dca));
        return;
    }
    if (mRecords[dca].mForceTo0dB)
        return;
    mRecords[dca].mGain.SetGain(UWORDToGain(gainWord), 0);
    TellGain(dca);
    InformWord(DCALevelsAndMutesProtocol::Gain(dca), gainWord);
}

void cDCALevelsAndMutes::MIDISetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        ERR_TRACE("MIDI mute for DCA %d refused", int(dca));
        return;
    }
    mRecords[dca].mMute = mute ? 1 : 0;
    TellMute(dca);
    InformByte(DCALevelsAndMutesProtocol::Mute(dca), mute ? 1 : 0);
}

void cDCALevelsAndMutes::MIDIRequestDCAGroupGain(UBYTE dca)
{
    // Reports the target: during a fade from -20 to 0 dB the answer is already 0 dB.
    if (dca < NUMBER_OF_DCAS && mMIDIManager)
        mMIDIManager->SendDCAGain(dca, GainToUWORD(mRecords[dca].mGain.mTarget));
}

void cDCALevelsAndMutes::MIDIRequestDCAGroupMute(UBYTE dca)
{
    if (dca < NUMBER_OF_DCAS && mMIDIManager)
        mMIDIManager->SendDCAMute(dca, mRecords[dca].mMute != 0);
}

// ---------------------------------------------------------------------------
// Scenes

void cDCALevelsAndMutes::GetStatus(const sDCAAttributes *records, const cJTNetMessage &request)
{
    mMessage.SetLength(DCALevelsAndMutesProtocol::STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(DCALevelsAndMutesProtocol::STATUS_VERSION, 0);
    // Each DCA takes four bytes after the version byte: mute, force, then the gain word. DCA 2 has
    // its mute at 9, force at 10 and gain at 11 and 12.
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
    {
        mMessage.SetDataBufferUBYTE(records[n].mMute, 1 + 4 * n);
        mMessage.SetDataBufferUBYTE(records[n].mForceTo0dB, 2 + 4 * n);
        // Holds the raw current gain, not the GainToUWORD form, and ApplyStatus casts it back the
        // same way, so the two must change together. A status taken during a fade records the
        // level reached so far.
        mMessage.SetDataBufferUWORD(UWORD(records[n].mGain.mGain), 3 + 4 * n);
    }
    Reply(request, M_REPLY_OK);
}

// Applies a status either to the live records or to a copy. A version mismatch returns false
// before anything is changed.
bool cDCALevelsAndMutes::ApplyStatus(sDCAAttributes *records, const cJTNetMessage &message, int offset, eApply mode)
{
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version != DCALevelsAndMutesProtocol::STATUS_VERSION)
    {
        ERR_TRACE("Version number mismatch, Version  = %d", int(version));
        return false;
    }
    // Only the live records fade, tell the mixers and announce changes; a copy just takes the
    // values.
    const bool live = records == mRecords;
    const UWORD frames = live ? gCrossFadeTimeInFrames : UWORD(0);
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
    {
        sDCAAttributes &record = records[n];
        const int at = offset + 1 + 4 * n;
        const UBYTE mute = message.GetDataBufferUBYTE(at) ? 1 : 0;
        const UBYTE force = message.GetDataBufferUBYTE(at + 1) ? 1 : 0;
        const GAIN gain = GAIN(message.GetDataBufferUWORD(at + 2));
        bool takeLevel = true;
        bool takeMute = true;
        // A set filter bit keeps the record's present value. Copies use the update filter and
        // recalls the safes filter; other modes take everything.
        if (mode == APPLY_RESPECTING_SAFES || mode == APPLY_TO_COPY)
        {
            const sDCASceneSafeRecallFilter &filter = GetDCASceneSafeRecallFilter(mode == APPLY_TO_COPY, UBYTE(n));
            takeLevel = !filter.IsSet(FILTER_LEVEL);
            takeMute = !filter.IsSet(FILTER_MUTE);
        }
        if (takeMute && mute != record.mMute)
        {
            record.mMute = mute;
            if (live)
            {
                TellMute(UBYTE(n));
                InformByte(DCALevelsAndMutesProtocol::Mute(n), mute);
            }
        }
        // Force to 0 dB has no filter bit of its own and follows the level's.
        if (takeLevel && force != record.mForceTo0dB)
        {
            record.mForceTo0dB = force;
            if (live)
                InformByte(DCALevelsAndMutesProtocol::ForceTo0dB(n), force);
        }
        // Compares with the target, so recalling a level that a fade is already heading for does
        // not restart the fade.
        if (takeLevel && gain != record.mGain.mTarget)
        {
            record.mGain.SetGain(gain, frames);
            if (!live)
                continue;
            // With a fade the mixers are told by GainStepped as it runs; without one they must be
            // told now.
            if (frames > 0)
                mFadeActive = true;
            else
                TellGain(UBYTE(n));
            const UWORD word = GainToUWORD(gain);
            // Same layout as a gain write, high byte first: a fade of 300 frames (0x012C) ends in
            // the bytes 0x01 and 0x2C.
            const UBYTE bytes[] = {UBYTE(word >> 8), UBYTE(word), UBYTE(frames >> 8), UBYTE(frames)};
            Inform(DCALevelsAndMutesProtocol::Gain(n), bytes, 4);
        }
    }
    return true;
}

// Reads go through the blocks in the same ascending order as EntrypointMessage, so a new block
// must be added to both.
bool cDCALevelsAndMutes::FillValue(UWORD parameter, cJTNetMessage &message) const
{
    namespace P = DCALevelsAndMutesProtocol;
    const auto byte = [&message](UBYTE value) { return FillByte(message, value); };
    if (parameter < P::GAIN || parameter >= P::GAIN + P::NUMBER_OF_PARAMETERS)
        return false;
    if (parameter < P::ADD_MODE)
        return FillRecordValue(parameter, message);
    if (parameter < P::PAFL_ACTIVE)
        return byte(mAddModes[parameter - P::ADD_MODE]);
    if (parameter < P::CLEAR)
    {
        const int pafl = parameter - P::PAFL_ACTIVE;
        // Matches what SetPAFLActiveLEDS sends: the solo bus reads 0 even when a side is active.
        return byte(!IsSIPBus(UBYTE(pafl)) && (mInputSideActive[pafl] || mOutputSideActive[pafl]) ? 1 : 0);
    }
    // CLEAR is an action with no stored value, so there is nothing to report.
    if (parameter < P::INPUT_AFL_MODE)
        return false;
    if (parameter < P::OUTPUT_AFL_MODE)
        return byte(mInputAFLModes[parameter - P::INPUT_AFL_MODE]);
    if (parameter < P::FORCE_TO_0DB)
        return byte(mOutputAFLModes[parameter - P::OUTPUT_AFL_MODE]);
    if (parameter < P::SIP_STATE)
        return byte(mRecords[parameter - P::FORCE_TO_0DB].mForceTo0dB);
    if (parameter == P::SIP_STATE)
        return byte(UBYTE(mSIPState));
    return byte(GetSoloInPlacePAFLIndex());
}
