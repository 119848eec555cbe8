// Base of a rack object whose state is an array of stored records with one
// cross-faded gain each ("DCA Levels and Mutes", "FX Send Mixer"): the
// current-store methods a scene uses (set, get, absolute and relative
// update, tracking changes), the change-tracking filters, the fade steps and
// the informs of single parameters.
//
// A derived object points mRecords at its stored region and supplies how a
// status is written and read (GetStatus, ApplyStatus), what a listener of a
// parameter is sent (FillValue) and what follows a fade step (GainStepped).
// tRecord needs an `sGainXFade mGain`; tFilter is its scene safe/recall
// filter (IsSet, Reset, AreAnyFiltersSet).
//
// Dispatch thread only.
#pragma once

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "RirizOdu/Core/XFade.h"

#include <cstring>

template <typename tRecord, typename tFilter, int COUNT> class cSceneRecordsObject : public cNetObject
{
  public:
    static constexpr GAIN MAXIMUM_GAIN = 2560;        // +10 dB
    static constexpr GAIN RELATIVE_OFF_GAIN = -25344; // -99 dB: off in a relative update
    static constexpr GAIN MINIMUM_GAIN = -25600;      // -100 dB
    // The parameters every record has, from 0x1000: its gain (+ index, a
    // word), its mute (+ index) and its listen keys (+ 10 x index + bus),
    // twice, so that a control may show either block.
    static constexpr int RECORD_PAFLS = 10;
    static constexpr UWORD PARAM_RECORD_GAIN = 0x1000;
    static constexpr UWORD PARAM_RECORD_MUTE = PARAM_RECORD_GAIN + COUNT;
    static constexpr UWORD PARAM_RECORD_PAFL = PARAM_RECORD_MUTE + COUNT;
    static constexpr UWORD PARAM_RECORD_PAFL_TWIN = PARAM_RECORD_PAFL + RECORD_PAFLS * COUNT;
    static constexpr UWORD PARAM_RECORD_END = PARAM_RECORD_PAFL_TWIN + RECORD_PAFLS * COUNT;

    // Steps the gain cross-fades on every fourth tick.
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Scene code: false, the safes filter's entry; true, the tracking entry
    // while tracking, else the update filter's.
    const tFilter &GetSceneFilter(bool update, UBYTE index) const;
    bool GetDirty() const;
    bool IsFadeActive() const { return mFadeActive; }
    // Set by the audio core while the editor mirrors a connected unit: the
    // fades stand still.
    void SetSuppressEditorLocalDependencies(bool on) { mSuppressLocalDependencies = on; }

    // current + new - old, off read as -99 dB; at most +10 dB, off below
    // -100 dB.
    static GAIN AddRelativeGain(GAIN oldGain, GAIN currentGain, GAIN newGain);

  protected:
    enum eApply
    {
        APPLY_IGNORING_SAFES,   // method 10
        APPLY_RESPECTING_SAFES, // method 14
        APPLY_TO_COPY,          // scene updates: the tracking or update filter
        APPLY_EVERYTHING_TO_COPY
    };

    // `what` names the object in trace lines; `safes` and `updates` are the
    // COUNT entries of the rack's filters, which outlive the object;
    // `gainFilter` is the filter entry that guards the gain.
    cSceneRecordsObject(const char *name, UWORD numberOfParameters, const char *what, int statusLength,
                        int gainFilter, const tFilter *safes, const tFilter *updates);

    // Writes the status of `records` into mMessage and replies to `request`.
    virtual void GetStatus(const tRecord *records, const cJTNetMessage &request) = 0;
    // Applies the status at `offset` (its length checked by the caller);
    // false when its version is refused.
    virtual bool ApplyStatus(tRecord *records, const cJTNetMessage &message, int offset, eApply mode) = 0;
    // The value a listener of the parameter is sent; false outside the map.
    virtual bool FillValue(UWORD parameter, cJTNetMessage &message) const = 0;
    // A fade moved the record's gain one step.
    virtual void GainStepped(UBYTE index) = 0;

    // The value of a record parameter (from PARAM_RECORD_GAIN up to
    // PARAM_RECORD_END, which the caller checks).
    bool FillRecordValue(UWORD parameter, cJTNetMessage &message) const;
    static bool FillByte(cJTNetMessage &message, UBYTE value)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
        return true;
    }

    // The current-store methods; false for any other method.
    bool EntrypointStoreMessage(const cJTNetMessage &message);
    bool HasPayload(const cJTNetMessage &message, int length);
    void Reply(const cJTNetMessage &request, UWORD method);
    void Inform(UWORD parameter, const UBYTE *bytes, int length);
    void InformByte(UWORD parameter, UBYTE value) { Inform(parameter, &value, 1); }
    void InformWord(UWORD parameter, UWORD value);

    tRecord *mRecords = nullptr;
    bool mFadeActive = false;
    bool mTrackingChanges = false;
    tFilter mTrackingFilters[COUNT];
    bool mSuppressLocalDependencies = false;

  private:
    bool RefuseEmptyUpdate(const cJTNetMessage &message);
    void UpdateAbsoluteStatus(const cJTNetMessage &message);
    void UpdateRelativeStatus(const cJTNetMessage &message);
    void SetTrackingChanges(const cJTNetMessage &message);

    const char *const mWhat;
    const int mStatusLength;
    const int mGainFilter;
    const tFilter *const mSafes;
    const tFilter *const mUpdates;
    UBYTE mFadeCountdown = 4;
};

template <typename tRecord, typename tFilter, int COUNT>
cSceneRecordsObject<tRecord, tFilter, COUNT>::cSceneRecordsObject(const char *name, UWORD numberOfParameters,
                                                                  const char *what, int statusLength,
                                                                  int gainFilter, const tFilter *safes,
                                                                  const tFilter *updates)
    : cNetObject(name, numberOfParameters, true), mWhat(what), mStatusLength(statusLength), mGainFilter(gainFilter),
      mSafes(safes), mUpdates(updates)
{
    for (auto &filter : mTrackingFilters)
        filter.Reset();
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::ActionTick()
{
    if (!mFadeActive || mSuppressLocalDependencies)
        return;
    if (--mFadeCountdown > 0)
        return;
    mFadeCountdown = 4;
    bool moved = false;
    for (int n = 0; n < COUNT; ++n)
    {
        sGainXFade &fade = mRecords[n].mGain;
        if (!fade.IsRamping())
            continue;
        fade.RampGain();
        GainStepped(UBYTE(n));
        moved = true;
    }
    if (!moved)
        mFadeActive = false;
}

template <typename tRecord, typename tFilter, int COUNT>
const tFilter &cSceneRecordsObject<tRecord, tFilter, COUNT>::GetSceneFilter(bool update, UBYTE index) const
{
    index %= COUNT;
    if (!update)
        return mSafes[index];
    return mTrackingChanges ? mTrackingFilters[index] : mUpdates[index];
}

template <typename tRecord, typename tFilter, int COUNT>
bool cSceneRecordsObject<tRecord, tFilter, COUNT>::GetDirty() const
{
    for (const auto &filter : mTrackingFilters)
        if (filter.AreAnyFiltersSet())
            return true;
    return false;
}

template <typename tRecord, typename tFilter, int COUNT>
GAIN cSceneRecordsObject<tRecord, tFilter, COUNT>::AddRelativeGain(GAIN oldGain, GAIN currentGain, GAIN newGain)
{
    const auto term = [](GAIN gain) { return gain == sGainXFade::GAIN_OFF ? RELATIVE_OFF_GAIN : gain; };
    const int sum = int(term(currentGain)) + term(newGain) - term(oldGain);
    if (sum > MAXIMUM_GAIN)
        return MAXIMUM_GAIN;
    if (sum < MINIMUM_GAIN)
        return sGainXFade::GAIN_OFF;
    return GAIN(sum);
}

template <typename tRecord, typename tFilter, int COUNT>
bool cSceneRecordsObject<tRecord, tFilter, COUNT>::EntrypointStoreMessage(const cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (message.GetLength() < mStatusLength)
        {
            ERR_TRACE("%s status of %d bytes refused", mWhat, int(message.GetLength()));
            return true;
        }
        ApplyStatus(mRecords, message, 0,
                    message.mMethod == M_ALL_SET_CURRENT_STORE ? APPLY_IGNORING_SAFES : APPLY_RESPECTING_SAFES);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mRecords, message);
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return true;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return true;
    default:
        return false;
    }
}

template <typename tRecord, typename tFilter, int COUNT>
bool cSceneRecordsObject<tRecord, tFilter, COUNT>::HasPayload(const cJTNetMessage &message, int length)
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("%s parameter 0x%X with %d bytes refused", mWhat, unsigned(message.mMethod), int(message.GetLength()));
    return false;
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::Reply(const cJTNetMessage &request, UWORD method)
{
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, method);
}

template <typename tRecord, typename tFilter, int COUNT>
bool cSceneRecordsObject<tRecord, tFilter, COUNT>::RefuseEmptyUpdate(const cJTNetMessage &message)
{
    if (!mTrackingChanges || GetDirty())
        return false;
    mMessage.SetLength(0);
    Reply(message, M_REPLY_FAIL);
    return true;
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::UpdateAbsoluteStatus(const cJTNetMessage &message)
{
    if (RefuseEmptyUpdate(message))
        return;
    tRecord copy[COUNT];
    memcpy(static_cast<void *>(copy), mRecords, sizeof(copy));
    if (message.GetLength() < mStatusLength)
        ERR_TRACE("%s status of %d bytes refused", mWhat, int(message.GetLength()));
    else
        ApplyStatus(copy, message, 0, APPLY_TO_COPY);
    GetStatus(copy, message);
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::UpdateRelativeStatus(const cJTNetMessage &message)
{
    if (RefuseEmptyUpdate(message))
        return;
    tRecord copy[COUNT];
    memcpy(static_cast<void *>(copy), mRecords, sizeof(copy));
    if (message.GetLength() < 2 * mStatusLength)
    {
        ERR_TRACE("%s relative update of %d bytes refused", mWhat, int(message.GetLength()));
        GetStatus(copy, message);
        return;
    }
    tRecord before[COUNT];
    tRecord after[COUNT];
    if (ApplyStatus(before, message, 0, APPLY_EVERYTHING_TO_COPY) &&
        ApplyStatus(after, message, mStatusLength, APPLY_EVERYTHING_TO_COPY) &&
        ApplyStatus(copy, message, mStatusLength, APPLY_TO_COPY))
    {
        for (int n = 0; n < COUNT; ++n)
            if (GetSceneFilter(true, UBYTE(n)).IsSet(mGainFilter))
                copy[n].mGain.SetGain(
                    AddRelativeGain(before[n].mGain.mGain, mRecords[n].mGain.mGain, after[n].mGain.mGain), 0);
    }
    GetStatus(copy, message);
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::SetTrackingChanges(const cJTNetMessage &message)
{
    if (!HasPayload(message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    for (auto &filter : mTrackingFilters)
        filter.Reset();
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::Inform(UWORD parameter, const UBYTE *bytes, int length)
{
    ParameterInform::BytesToEveryListener(*this, mInformMessage, parameter, bytes, length);
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::InformWord(UWORD parameter, UWORD value)
{
    ParameterInform::WordToEveryListener(*this, mInformMessage, parameter, value);
}

template <typename tRecord, typename tFilter, int COUNT>
bool cSceneRecordsObject<tRecord, tFilter, COUNT>::FillRecordValue(UWORD parameter, cJTNetMessage &message) const
{
    if (parameter < PARAM_RECORD_MUTE)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(mRecords[parameter - PARAM_RECORD_GAIN].mGain.mGain), 0);
        return true;
    }
    if (parameter < PARAM_RECORD_PAFL)
        return FillByte(message, mRecords[parameter - PARAM_RECORD_MUTE].mMute);
    const int index = parameter < PARAM_RECORD_PAFL_TWIN ? parameter - PARAM_RECORD_PAFL
                                                         : parameter - PARAM_RECORD_PAFL_TWIN;
    return FillByte(message, mRecords[index / RECORD_PAFLS].mPAFL[index % RECORD_PAFLS]);
}

template <typename tRecord, typename tFilter, int COUNT>
void cSceneRecordsObject<tRecord, tFilter, COUNT>::UpdateNewObject(UWORD connectionId, UWORD handle,
                                                                   UWORD destinationMethod, UWORD sourceMethod)
{
    if (!FillValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
