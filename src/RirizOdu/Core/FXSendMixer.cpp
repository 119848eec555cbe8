/*
 * Keeps the gain, mute, listen keys, DCA assignments and monitor choices of the FX sends in
 * non-volatile records, and turns them into levels for the driver. Changes arrive from network
 * messages, MIDI, scene data and the DCA object. Such a path stores the new value first and then
 * recalculates the levels that depend on it, because the level methods read stored state and take
 * no value from the caller. CalculateTotalMainGain and IsPAFLActive hold the two decisions on
 * which the driver levels rest. Copies of the DCA gains, mutes and keys, the AFL modes and the bus
 * mutes are kept here, outside the stored records.
 */
#include "RirizOdu/Core/FXSendMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstring>

// The records lie directly in storage, so a changed size would shift what follows them and give
// old stored bytes a new meaning.
static_assert(sizeof(sFXSendAttributes) == 52, "the stored FX send record is 52 bytes");
static_assert(cFXSendMixer::NUMBER_OF_SENDS == 16, "the scene records are the sends");
// FillRecordValue of the base class answers the parameters below IN_DCA_GROUP with its own RECORD
// numbers. The two numberings must agree, or a request would return the wrong field.
static_assert(cFXSendMixer::NUMBER_OF_PAFLS == cFXSendMixer::RECORD_PAFLS &&
                  FXSendMixerProtocol::GAIN == cFXSendMixer::PARAM_RECORD_GAIN &&
                  FXSendMixerProtocol::MUTE == cFXSendMixer::PARAM_RECORD_MUTE &&
                  FXSendMixerProtocol::PAFL_STATE == cFXSendMixer::PARAM_RECORD_PAFL &&
                  FXSendMixerProtocol::PAFL_STATE_TWIN == cFXSendMixer::PARAM_RECORD_PAFL_TWIN &&
                  FXSendMixerProtocol::IN_DCA_GROUP == cFXSendMixer::PARAM_RECORD_END,
              "the FX send parameters begin with the record parameters");

// Gain and target are made equal and the delta zero, so a reset send has no fade left to finish.
// This changes the record only; the caller has to write the levels, as NewMixerConfiguration does
// with RefreshSend.
void sFXSendAttributes::Reset()
{
    mGain.mGain = sGainXFade::GAIN_OFF;
    mGain.mTarget = sGainXFade::GAIN_OFF;
    mGain.mDelta = 0;
    mMute = 0;
    memset(mPAFL, 0, sizeof(mPAFL));
    memset(mInDCAGroup, 0, sizeof(mInDCAGroup));
    mWedgeOn = 0;
    mIEMOn = 0;
}

cFXSendMixer::cFXSendMixer(cFXSendMixerDriver *driver, cNonVolatileStorageManager &storage,
                           const sMixerConfigurationSettings &configuration, cDCALevelsAndMutesLink *dcaLevelsAndMutes,
                           const cStageBoxSceneSafesOrRecallFilter &safesFilter,
                           const cStageBoxSceneSafesOrRecallFilter &updateFilter)
    : cSceneRecordsObject(FXSendMixerProtocol::OBJECT_NAME, FXSendMixerProtocol::NUMBER_OF_PARAMETERS, "FX send",
                          FXSendMixerProtocol::STATUS_LENGTH, FILTER_GAIN,
                          safesFilter.mFXSends, updateFilter.mFXSends),
      mDriver(driver), mDCALevelsAndMutes(dcaLevelsAndMutes), mConfiguration(configuration)
{
    // The sentinels are allocated before and after the records. Keep this order, since stored
    // contents are found again by it.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mRecords = AllocateStorageRegion<sFXSendAttributes>(storage, NUMBER_OF_SENDS);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                     FXSendMixerProtocol::OBJECT_NAME))
    {
        // The sentinels are written after the last record. If the reset is cut short, they are
        // still wrong at the next start and the reset runs again.
        for (int s = 0; s < NUMBER_OF_SENDS; ++s)
            mRecords[s].Reset();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // The DCA gains and AFL modes have no initial value in the class, so both loops must run
    // before RefreshSend reads them. A send assigned to a DCA stays off until that DCA's gain has
    // been told.
    for (GAIN &gain : mDCAGains)
        gain = sGainXFade::GAIN_OFF;
    for (bool &afl : mAFLMode)
        afl = true;
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetFXSendMixer(this);
    // This calls the driver from within the constructor, so a driver that creates the mixer must
    // already be able to take level writes.
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
        RefreshSend(UBYTE(s));
}

cFXSendMixer::~cFXSendMixer()
{
    // Withdraws the pointer given in the constructor, so that the DCA object does not call a
    // destroyed mixer.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetFXSendMixer(nullptr);
}

UBYTE cFXSendMixer::NumberOfPAFLs() const
{
    // The configured count is limited to the size of the key arrays. It is read on each call, so a
    // changed configuration takes effect at once.
    return mConfiguration.mNumberOfPAFLs < NUMBER_OF_PAFLS ? mConfiguration.mNumberOfPAFLs : UBYTE(NUMBER_OF_PAFLS);
}

// ---------------------------------------------------------------------------
// Levels

GAIN cFXSendMixer::CalculateTotalMainGain(UBYTE send) const
{
    if (send >= NUMBER_OF_SENDS)
        return sGainXFade::GAIN_OFF;
    const sFXSendAttributes &record = mRecords[send];
    // This is the current gain of a running fade, not its target. The sum is kept in an int so
    // that several DCAs cannot wrap it: 20000 with DCAs at 10000 and 5000 makes 35000, which is
    // returned as 32767.
    int total = record.mGain.mGain;
    // A fader that is off stays off; without this test a DCA with positive gain could lift it
    // above off.
    if (total <= sGainXFade::GAIN_OFF)
        return sGainXFade::GAIN_OFF;
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (!record.mInDCAGroup[d])
            continue;
        // One assigned DCA that is off or muted silences the send, whatever the others add.
        if (mDCAGains[d] <= sGainXFade::GAIN_OFF || mDCAMutes[d])
            return sGainXFade::GAIN_OFF;
        total += mDCAGains[d];
    }
    return total <= sGainXFade::GAIN_OFF ? sGainXFade::GAIN_OFF : GAIN(total > 32767 ? 32767 : total);
}

void cFXSendMixer::SetSendLevel(UBYTE send)
{
    // The send's own mute goes to the driver beside the level. A DCA mute is already in the level,
    // as off.
    if (mDriver)
        mDriver->WriteSendLevel(send, CalculateTotalMainGain(send), mRecords[send].mMute != 0);
}

void cFXSendMixer::SetPAFLLevel(UBYTE send, UBYTE pafl)
{
    // Keys and modes are kept for the other buses too, but there is no feed to write for them.
    if (pafl >= NUMBER_OF_FED_PAFLS || !mDriver)
        return;
    GAIN level = sGainXFade::GAIN_OFF;
    if (!mPAFLBusMuted[pafl] && IsPAFLActive(send, pafl))
    {
        // Without AFL mode the feed is a fixed 0, whatever the fader and mutes say. In AFL mode it
        // follows both: a send with a total of 300 feeds 300, and once muted it feeds off.
        if (!mAFLMode[pafl])
            level = 0;
        else if (!mRecords[send].mMute)
            level = CalculateTotalMainGain(send);
    }
    mDriver->SetFXSendPAFL(send, pafl, level);
}

void cFXSendMixer::SetPAFLLevels(UBYTE send)
{
    for (int b = 0; b < NUMBER_OF_FED_PAFLS; ++b)
        SetPAFLLevel(send, UBYTE(b));
}

void cFXSendMixer::SetAFLLevels(UBYTE send)
{
    // Buses not in AFL mode are left out because their feed does not depend on gain or mute.
    for (int b = 0; b < NUMBER_OF_FED_PAFLS; ++b)
        if (mAFLMode[b])
            SetPAFLLevel(send, UBYTE(b));
}

void cFXSendMixer::SetLevels(UBYTE send)
{
    SetSendLevel(send);
    SetAFLLevels(send);
}

void cFXSendMixer::RefreshSend(UBYTE send)
{
    if (send >= NUMBER_OF_SENDS)
        return;
    // Writes the feeds in either mode, unlike SetLevels, so it also suits a change of keys or
    // assignments.
    SetPAFLLevels(send);
    SetSendLevel(send);
}

bool cFXSendMixer::IsPAFLActive(UBYTE send, UBYTE pafl) const
{
    if (send >= NUMBER_OF_SENDS || pafl >= NUMBER_OF_PAFLS)
        return false;
    const sFXSendAttributes &record = mRecords[send];
    if (record.mPAFL[pafl])
        return true;
    // A listen key on a DCA counts as a key on each send assigned to it, though the send's own key
    // stays unset.
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        if (mDCAPAFLStates[d][pafl] && record.mInDCAGroup[d])
            return true;
    return false;
}

bool cFXSendMixer::GetGlobalPAFLActive(UBYTE pafl) const
{
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
        if (IsPAFLActive(UBYTE(s), pafl))
            return true;
    return false;
}

bool cFXSendMixer::IsChannelMutedByDCA(UBYTE send) const
{
    if (send >= NUMBER_OF_SENDS)
        return false;
    // Counts DCA mutes only. The send's own mute, or a DCA whose gain is off, does not make this
    // true.
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        if (mRecords[send].mInDCAGroup[d] && mDCAMutes[d])
            return true;
    return false;
}

bool cFXSendMixer::AreAnyFXSendsInDCAGroup(UBYTE dca) const
{
    if (dca >= NUMBER_OF_DCAS)
        return false;
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
        if (mRecords[s].mInDCAGroup[dca])
            return true;
    return false;
}

void cFXSendMixer::InformMutedByDCA(UBYTE send)
{
    // The value is worked out afresh because several DCAs can mute one send: if two do and one is
    // released, the controls still get 1.
    InformByte(FXSendMixerProtocol::MutedByDCA(send), IsChannelMutedByDCA(send) ? 1 : 0);
}

// ---------------------------------------------------------------------------
// From the DCA object and the monitor manager

void cFXSendMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    // The gain is kept even when no send is in the group, so that a later assignment finds it.
    mDCAGains[dca] = gain;
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
        if (mRecords[s].mInDCAGroup[dca])
            SetLevels(UBYTE(s));
}

void cFXSendMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mDCAMutes[dca] = mute;
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (!mRecords[s].mInDCAGroup[dca])
            continue;
        SetLevels(UBYTE(s));
        InformMutedByDCA(UBYTE(s));
    }
}

void cFXSendMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on)
{
    if (dca >= NUMBER_OF_DCAS || pafl >= NumberOfPAFLs() || mDCAPAFLStates[dca][pafl] == on)
        return;
    // The key must be stored before the loop. The loop visits all sends, and SetPAFLLevel sorts
    // out which of them belong to the DCA.
    mDCAPAFLStates[dca][pafl] = on;
    if (pafl < NUMBER_OF_FED_PAFLS)
        for (int s = 0; s < NUMBER_OF_SENDS; ++s)
            SetPAFLLevel(UBYTE(s), pafl);
}

void cFXSendMixer::SetAFLMode(bool afl, UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    mAFLMode[pafl] = afl;
    if (pafl < NUMBER_OF_FED_PAFLS)
        for (int s = 0; s < NUMBER_OF_SENDS; ++s)
            SetPAFLLevel(UBYTE(s), pafl);
}

void cFXSendMixer::MutePAFLBuss(bool mute, UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    mPAFLBusMuted[pafl] = mute;
    if (pafl < NUMBER_OF_FED_PAFLS)
        for (int s = 0; s < NUMBER_OF_SENDS; ++s)
            SetPAFLLevel(UBYTE(s), pafl);
}

void cFXSendMixer::CancelPAFLs(UBYTE pafl, bool force)
{
    if (pafl >= NumberOfPAFLs())
        return;
    // The DCA keys go first, so that the feeds written at the end no longer see them.
    for (auto &states : mDCAPAFLStates)
        states[pafl] = false;
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        // With force, keys that are already off are informed as well, which brings a control with
        // a stale display back in line.
        if (!mRecords[s].mPAFL[pafl] && !force)
            continue;
        mRecords[s].mPAFL[pafl] = 0;
        InformKey(UBYTE(s), pafl, 0);
    }
    // All sends are written, since one may have been feeding the bus through a DCA key alone.
    if (pafl < NUMBER_OF_FED_PAFLS)
        for (int s = 0; s < NUMBER_OF_SENDS; ++s)
            SetPAFLLevel(UBYTE(s), pafl);
}

void cFXSendMixer::StashAndClearMixPAFLS(UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        // Each call replaces the whole stash of the bus. Restore before stashing again, or the
        // keys cleared here are stashed as off.
        mStashedPAFLs[s][pafl] = mRecords[s].mPAFL[pafl] != 0;
        if (!mStashedPAFLs[s][pafl])
            continue;
        mRecords[s].mPAFL[pafl] = 0;
        InformKey(UBYTE(s), pafl, 0);
        // The level is recalculated rather than set to off, because an assigned DCA's key may
        // still hold the send active.
        SetPAFLLevel(UBYTE(s), pafl);
    }
}

void cFXSendMixer::RestoreMixPAFLS(UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        mRecords[s].mPAFL[pafl] = mStashedPAFLs[s][pafl] ? 1 : 0;
        if (!mStashedPAFLs[s][pafl])
            continue;
        // Keys on bus 0 also pass on the send's wedge and IEM choice, as a key press does in
        // SetPAFLKey.
        if (pafl == 0 && mDCALevelsAndMutes)
            mDCALevelsAndMutes->ControlMonitorChannels(mRecords[s].mWedgeOn != 0, mRecords[s].mIEMOn != 0);
        InformKey(UBYTE(s), pafl, 1);
        SetPAFLLevel(UBYTE(s), pafl);
    }
}

void cFXSendMixer::SoloInPlaceStateChanged()
{
    if (!mDCALevelsAndMutes)
        return;
    // The keys of this bus are cleared on each call, whether solo in place is going on or off.
    const UBYTE pafl = mDCALevelsAndMutes->GetSoloInPlacePAFLIndex();
    if (pafl >= NUMBER_OF_PAFLS)
        return;
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        if (!mRecords[s].mPAFL[pafl])
            continue;
        mRecords[s].mPAFL[pafl] = 0;
        InformKey(UBYTE(s), pafl, 0);
    }
    // A cleared key must also stop feeding the bus.
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
        SetPAFLLevels(UBYTE(s));
}

// ---------------------------------------------------------------------------
// Setters

void cFXSendMixer::SetDCAGroupAssign(UBYTE dca, UBYTE send, bool on)
{
    if (dca >= NUMBER_OF_DCAS || send >= NUMBER_OF_SENDS)
        return;
    // The assignment is stored first because the mute state, the send level and the feeds below
    // are all derived from it.
    mRecords[send].mInDCAGroup[dca] = on ? 1 : 0;
    // Each DCA has its own filter entry: DCA 2 marks entry 3 + 2 = 5.
    mTrackingFilters[send].Set(FILTER_DCA + dca);
    InformMutedByDCA(send);
    SetSendLevel(send);
    // All feeds are written, not just those in AFL mode, since the assignment may add or remove a
    // DCA's listen key.
    SetPAFLLevels(send);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetAllPAFLActiveLEDS();
}

// Does not inform the controls; the callers in this class do that, by passing on the message or
// with InformByte. A change that came from MIDI is passed with toMIDI false, so that it is not
// echoed.
void cFXSendMixer::SetFXSendMute(UBYTE send, bool on, bool toMIDI)
{
    if (send >= NUMBER_OF_SENDS)
        return;
    mRecords[send].mMute = on ? 1 : 0;
    mTrackingFilters[send].Set(FILTER_MUTE);
    SetLevels(send);
    if (toMIDI && mMIDIManager)
        mMIDIManager->SendFXSendMute(send, on);
}

void cFXSendMixer::NewMixerConfiguration()
{
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        mRecords[s].Reset();
        // Without this a later RestoreMixPAFLS would bring back keys from before the reset. The
        // DCA copies, AFL modes and bus mutes are kept.
        for (bool &stashed : mStashedPAFLs[s])
            stashed = false;
        RefreshSend(UBYTE(s));
    }
}

// ---------------------------------------------------------------------------
// MIDI

void cFXSendMixer::MIDISetMainGain(UBYTE send, UWORD gainWord)
{
    if (send >= NUMBER_OF_SENDS)
    {
        ERR_TRACE("MIDI gain for FX send %d refused", int(send));
        return;
    }
    // Zero frames means no cross-fade, so SetLevels can write the final level straight away.
    mRecords[send].mGain.SetGain(UWORDToGain(gainWord), 0);
    SetLevels(send);
    InformWord(FXSendMixerProtocol::Gain(send), gainWord);
}

void cFXSendMixer::MIDISetMainMute(UBYTE send, bool on)
{
    if (send >= NUMBER_OF_SENDS)
    {
        ERR_TRACE("MIDI mute for FX send %d refused", int(send));
        return;
    }
    SetFXSendMute(send, on, false);
    InformByte(FXSendMixerProtocol::Mute(send), on ? 1 : 0);
}

void cFXSendMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool on)
{
    if (dca >= NUMBER_OF_DCAS || send >= NUMBER_OF_SENDS)
    {
        ERR_TRACE("MIDI DCA %d assignment of FX send %d refused", int(dca), int(send));
        return;
    }
    SetDCAGroupAssign(dca, send, on);
    InformByte(FXSendMixerProtocol::InDCAGroup(send, dca), on ? 1 : 0);
}

void cFXSendMixer::MIDIRequestMainGain(UBYTE send)
{
    // Reports the target, so a request during a fade gets the value the fade is heading for.
    if (send < NUMBER_OF_SENDS && mMIDIManager)
        mMIDIManager->SendFXSendGain(send, GainToUWORD(mRecords[send].mGain.mTarget));
}

void cFXSendMixer::MIDIRequestMainMute(UBYTE send)
{
    if (send < NUMBER_OF_SENDS && mMIDIManager)
        mMIDIManager->SendFXSendMute(send, mRecords[send].mMute != 0);
}

// ---------------------------------------------------------------------------
// Messages

void cFXSendMixer::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The blocks are tested in rising order of their numbers, and each test relies on the ones
    // before it. A new block must be put in at its numeric place.
    if (method >= FXSendMixerProtocol::GAIN &&
        method < FXSendMixerProtocol::GAIN + FXSendMixerProtocol::NUMBER_OF_PARAMETERS)
    {
        if (method < FXSendMixerProtocol::MUTE)
            SetMasterGain(message, UBYTE(method - FXSendMixerProtocol::GAIN));
        else if (method < FXSendMixerProtocol::PAFL_STATE)
        {
            // A message without its value byte is dropped before anything is changed or passed on.
            if (!HasPayload(message, 1))
                return;
            const UBYTE send = UBYTE(method - FXSendMixerProtocol::MUTE);
            const bool on = message.GetDataBufferUBYTE(0) != 0;
            SetFXSendMute(send, on, true);
            InformOtherObjects(message);
        }
        else if (method < FXSendMixerProtocol::PAFL_STATE_TWIN)
            SetPAFLKey(message, UWORD(method - FXSendMixerProtocol::PAFL_STATE), false);
        else if (method < FXSendMixerProtocol::IN_DCA_GROUP)
            SetPAFLKey(message, UWORD(method - FXSendMixerProtocol::PAFL_STATE_TWIN), true);
        else if (method < FXSendMixerProtocol::MUTED_BY_DCA)
        {
            if (!HasPayload(message, 1))
                return;
            // In this block the send varies fastest: index 35 is DCA 35 / 16 = 2 and send 35 % 16
            // = 3.
            const int index = method - FXSendMixerProtocol::IN_DCA_GROUP;
            const UBYTE dca = UBYTE(index / NUMBER_OF_SENDS);
            const UBYTE send = UBYTE(index % NUMBER_OF_SENDS);
            const bool on = message.GetDataBufferUBYTE(0) != 0;
            SetDCAGroupAssign(dca, send, on);
            if (mMIDIManager)
                mMIDIManager->SendFXSendDCAGroupAssign(send, dca, on);
            InformOtherObjects(message);
        }
        else if (method < FXSendMixerProtocol::WEDGE)
        {
            // Output only.
        }
        else
        {
            if (!HasPayload(message, 1))
                return;
            const bool wedge = method < FXSendMixerProtocol::IEM;
            const UBYTE send = UBYTE(method - (wedge ? FXSendMixerProtocol::WEDGE : FXSendMixerProtocol::IEM));
            // This last branch takes all remaining numbers, so the send is checked before it
            // indexes the records.
            if (send >= NUMBER_OF_SENDS)
                return;
            (wedge ? mRecords[send].mWedgeOn : mRecords[send].mIEMOn) = message.GetDataBufferUBYTE(0) ? 1 : 0;
            // Wedge and IEM share one filter entry. No level is written, as the choice is used
            // only when a key on bus 0 goes on.
            mTrackingFilters[send].Set(FILTER_MONITORS);
            InformOtherObjects(message);
        }
        return;
    }
    if (!EntrypointStoreMessage(message))
        cNetObject::EntrypointMessage(message);
}

void cFXSendMixer::SetMasterGain(const cJTNetMessage &message, UBYTE send)
{
    if (!HasPayload(message, 2))
        return;
    const UWORD word = message.GetDataBufferUWORD(0);
    // The fade time is optional: a two-byte message changes the gain at once, while 0 and 40 in
    // bytes 2 and 3 ask for 40 frames.
    const UWORD frames = message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : UWORD(0);
    mRecords[send].mGain.SetGain(UWORDToGain(word), frames);
    mTrackingFilters[send].Set(FILTER_GAIN);
    if (mMIDIManager)
        mMIDIManager->SendFXSendGain(send, word);
    // Writes the gain as it stands at the start of a fade; GainStepped calls SetLevels again for
    // the later steps.
    SetLevels(send);
    if (frames > 0)
        mFadeActive = true;
    InformOtherObjects(message);
}

void cFXSendMixer::SetPAFLKey(const cJTNetMessage &message, UWORD index, bool twin)
{
    if (!HasPayload(message, 1))
        return;
    // Here the bus varies fastest, the reverse of the DCA block.
    const UBYTE send = UBYTE(index / NUMBER_OF_PAFLS);
    const UBYTE pafl = UBYTE(index % NUMBER_OF_PAFLS);
    const UBYTE value = message.GetDataBufferUBYTE(0);
    // During solo in place the keys of its bus are refused. The 0 sent on the same parameter puts
    // the key out again at the controls, and the record is not touched.
    if (mDCALevelsAndMutes && mDCALevelsAndMutes->GetSoloInPlaceState() != SOLO_IN_PLACE_OFF &&
        pafl == mDCALevelsAndMutes->GetSoloInPlacePAFLIndex())
    {
        InformByte(message.mMethod, 0);
        return;
    }
    const bool on = value != 0;
    sFXSendAttributes &record = mRecords[send];
    // A bus beyond the configured count, or an unchanged key, alters nothing here, but the message
    // is still passed on below.
    if (pafl < NumberOfPAFLs() && on != (record.mPAFL[pafl] != 0))
    {
        if (on && mDCALevelsAndMutes)
        {
            if (pafl == 0)
                mDCALevelsAndMutes->ControlMonitorChannels(record.mWedgeOn != 0, record.mIEMOn != 0);
            // The cancelling comes before the new key is stored, because a cancel that reached
            // this mixer's CancelPAFLs would clear it again.
            mDCALevelsAndMutes->CancelPAFLs(false, pafl);
            mDCALevelsAndMutes->CancelPAFLOverride(pafl);
        }
        record.mPAFL[pafl] = on ? 1 : 0;
        if (mDCALevelsAndMutes)
            mDCALevelsAndMutes->SetPAFLActiveLEDS(pafl);
        SetPAFLLevel(send, pafl);
    }
    InformOtherObjects(message);
    // Keeps the two key blocks equal: a change on PAFL_STATE + 5 is repeated on PAFL_STATE_TWIN +
    // 5, and the other way round.
    InformByte(UWORD(twin ? message.mMethod - PAFL_TWIN_OFFSET : message.mMethod + PAFL_TWIN_OFFSET), value);
}

// ---------------------------------------------------------------------------
// Scenes

void cFXSendMixer::GetStatus(const sFXSendAttributes *records, const cJTNetMessage &request)
{
    mMessage.SetLength(FXSendMixerProtocol::STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(FXSendMixerProtocol::STATUS_VERSION, 0);
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        // Byte 0 is the version, so the sends start at byte 1. Listen keys are not part of the
        // record, so a scene does not carry them. ApplyStatus reads the same offsets, and the two
        // must change together.
        const int at = 1 + FXSendMixerProtocol::STATUS_RECORD_SIZE * s;
        // The gain travels as raw GAIN bits, not as the converted word used in gain messages.
        mMessage.SetDataBufferUWORD(UWORD(records[s].mGain.mGain), at);
        mMessage.SetDataBufferUBYTE(records[s].mMute, at + 2);
        mMessage.SetDataBufferUBYTE(records[s].mWedgeOn, at + 3);
        mMessage.SetDataBufferUBYTE(records[s].mIEMOn, at + 4);
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
            mMessage.SetDataBufferUBYTE(records[s].mInDCAGroup[d], at + 5 + d);
    }
    Reply(request, M_REPLY_OK);
}

bool cFXSendMixer::ApplyStatus(sFXSendAttributes *records, const cJTNetMessage &message, int offset, eApply mode)
{
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    // A wrong version is refused before any record has been changed.
    if (version != FXSendMixerProtocol::STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return false;
    }
    // Only the live records cause fades, informs and driver writes; any other set is just data to
    // be edited.
    const bool live = records == mRecords;
    const UWORD frames = live ? gCrossFadeTimeInFrames : UWORD(0);
    for (int s = 0; s < NUMBER_OF_SENDS; ++s)
    {
        sFXSendAttributes &record = records[s];
        const int at = offset + 1 + FXSendMixerProtocol::STATUS_RECORD_SIZE * s;
        // A null filter lets everything through. Otherwise a set entry keeps the present value of
        // that part: APPLY_TO_COPY asks the update filter, APPLY_RESPECTING_SAFES the safes
        // filter.
        const sFXSendSceneSafeRecallFilter *filter = nullptr;
        if (mode == APPLY_RESPECTING_SAFES || mode == APPLY_TO_COPY)
            filter = &GetFXSendSceneSafeRecallFilter(mode == APPLY_TO_COPY, UBYTE(s));
        const auto take = [filter](int entry) { return filter == nullptr || !filter->IsSet(entry); };

        const GAIN gain = GAIN(message.GetDataBufferUWORD(at));
        // Compared with the target, not the current gain, so that a scene asking for the same end
        // value does not restart a running fade.
        if (take(FILTER_GAIN) && gain != record.mGain.mTarget)
        {
            record.mGain.SetGain(gain, frames);
            if (live)
            {
                if (frames > 0)
                    mFadeActive = true;
                const UWORD word = GainToUWORD(gain);
                // High byte first, in the layout SetMasterGain reads, so that controls can follow
                // the fade: 300 frames become the bytes 1 and 44.
                const UBYTE bytes[] = {UBYTE(word >> 8), UBYTE(word), UBYTE(frames >> 8), UBYTE(frames)};
                Inform(FXSendMixerProtocol::Gain(s), bytes, 4);
            }
        }
        const struct
        {
            UBYTE sFXSendAttributes::*mField;
            int mEntry;
            UWORD mParameter;
            int mOffset;
        } switches[] = {{&sFXSendAttributes::mMute, FILTER_MUTE, FXSendMixerProtocol::MUTE, 2},
                        {&sFXSendAttributes::mWedgeOn, FILTER_MONITORS, FXSendMixerProtocol::WEDGE, 3},
                        {&sFXSendAttributes::mIEMOn, FILTER_MONITORS, FXSendMixerProtocol::IEM, 4}};
        for (const auto &item : switches)
        {
            // Any nonzero byte becomes 1, as the setters store it, so that the comparison finds
            // real changes only.
            const UBYTE value = message.GetDataBufferUBYTE(at + item.mOffset) ? 1 : 0;
            if (!take(item.mEntry) || value == record.*item.mField)
                continue;
            record.*item.mField = value;
            if (live)
                InformByte(UWORD(item.mParameter + s), value);
        }
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            const UBYTE value = message.GetDataBufferUBYTE(at + 5 + d) ? 1 : 0;
            if (!take(FILTER_DCA + d) || value == record.mInDCAGroup[d])
                continue;
            record.mInDCAGroup[d] = value;
            if (live)
            {
                InformByte(FXSendMixerProtocol::InDCAGroup(s, d), value);
                // Must follow the stored assignment, from which the muted state is worked out.
                InformMutedByDCA(UBYTE(s));
            }
        }
        // Done once per send, after all its fields are in place, so that no half-applied mixture
        // reaches the driver.
        if (live)
            RefreshSend(UBYTE(s));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Informs

void cFXSendMixer::InformKey(UBYTE send, UBYTE pafl, UBYTE value)
{
    // Both blocks: a control may show either.
    const UWORD parameter = FXSendMixerProtocol::PAFLState(send, pafl);
    InformByte(parameter, value);
    InformByte(UWORD(parameter + PAFL_TWIN_OFFSET), value);
}

bool cFXSendMixer::FillValue(UWORD parameter, cJTNetMessage &message) const
{
    const auto byte = [&message](UBYTE value) { return FillByte(message, value); };
    if (parameter < FXSendMixerProtocol::GAIN ||
        parameter >= FXSendMixerProtocol::GAIN + FXSendMixerProtocol::NUMBER_OF_PARAMETERS)
        return false;
    // Gain, mute and both key blocks are answered by the base class.
    if (parameter < FXSendMixerProtocol::IN_DCA_GROUP)
        return FillRecordValue(parameter, message);
    if (parameter < FXSendMixerProtocol::MUTED_BY_DCA)
    {
        const int index = parameter - FXSendMixerProtocol::IN_DCA_GROUP;
        // The same split as in EntrypointMessage: the remainder is the send, the quotient the DCA.
        return byte(mRecords[index % NUMBER_OF_SENDS].mInDCAGroup[index / NUMBER_OF_SENDS]);
    }
    if (parameter < FXSendMixerProtocol::WEDGE)
        return byte(IsChannelMutedByDCA(UBYTE(parameter - FXSendMixerProtocol::MUTED_BY_DCA)) ? 1 : 0);
    if (parameter < FXSendMixerProtocol::IEM)
        return byte(mRecords[parameter - FXSendMixerProtocol::WEDGE].mWedgeOn);
    if (parameter < FXSendMixerProtocol::IEM + NUMBER_OF_SENDS)
        return byte(mRecords[parameter - FXSendMixerProtocol::IEM].mIEMOn);
    return false;
}
