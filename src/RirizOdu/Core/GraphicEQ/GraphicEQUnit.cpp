/*
 * Keeps the graphic EQ's settings in non-volatile storage, takes changes from messages and passes
 * the resulting words to the driver. Two sets of words compete for the same FPGA sections:
 * mBandWords for the graphic types and mSectionWords for the parametric one, and the stored type
 * decides which is sent. Most changes are written as their message arrives, but faders are only
 * noted and worked out in ActionTick, which also runs the slow edge switches and the mute after a
 * type change. Setters wake the ticks and ActionTick rests once nothing is pending. Outgoing data
 * is built in the shared mMessage, so each message has to be sent before the next is filled.
 */
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstring>

using namespace GraphicEQProtocol;

cGraphicEQUnit::cGraphicEQUnit(const char *name, cGraphicEQDriver *driver, cNonVolatileStorageManager &storage,
                               bool forceDefaults)
    : cAudioObject(name, UNIT_PARAMETERS, true), mDriver(driver)
{
    // The two sentinels are allocated first and last, around all the settings, and are checked
    // together below.
    mBeginningSentinel = AllocateStorageRegion<UWORD>(storage);
    mBandWords = AllocateStorageRegion<SLONG>(storage, 5 * BANDS);
    mFaders = AllocateStorageRegion<UWORD>(storage, BANDS);
    mBypass = AllocateStorageRegion<UBYTE>(storage);
    mType = AllocateStorageRegion<UBYTE>(storage);
    mLPFType = AllocateStorageRegion<ULONG>(storage);
    mHPFType = AllocateStorageRegion<ULONG>(storage);
    mPEQGains = AllocateStorageRegion<SWORD>(storage, PEQ_BANDS);
    mPEQFrequencies = AllocateStorageRegion<UWORD>(storage, PEQ_BANDS);
    mPEQWidths = AllocateStorageRegion<UWORD>(storage, PEQ_BANDS);
    mPEQTypes = AllocateStorageRegion<ULONG>(storage, PEQ_BANDS);
    mPEQQTypes = AllocateStorageRegion<UBYTE>(storage, PEQ_BANDS);
    mPEQBypasses = AllocateStorageRegion<UBYTE>(storage, PEQ_BANDS);
    mSectionWords = AllocateStorageRegion<SLONG>(storage, 5 * PEQ_SECTIONS);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);

    const bool intact =
        storage.AreSentinelsCorrect(mBeginningSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName());
    if (!intact || forceDefaults)
    {
        // The sentinels are written only after the defaults. If the check failed and loading stops
        // halfway, the next start finds them wrong and loads the defaults again.
        LoadDefaults(true);
        *mBeginningSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        // The parametric bands use only sections 0 to 17, so this gives 18 to 27 flat words. It
        // writes the lower sections too and therefore has to come before UpdateParametric.
        if (*mType == TYPE_PARAMETRIC)
            FlattenGEQBands();
        // Only one of these two sends anything, depending on the stored type.
        UpdateGraphic();
        UpdateParametric();
        SendBypassedToDriver();
        TakeStoredBandsAsApplied();
    }
    // The open range is not stored, so each start begins with it closed.
    mAllowFullRange = false;
    // Loading defaults marks the unit as changed; clearing the mark last makes a fresh start count
    // as unchanged.
    SetChanged(false);
}

cGraphicEQUnit::~cGraphicEQUnit() = default;

// Sorts messages by method after the store methods have had their turn. Lengths are checked before
// data is read, and methods not known here go to the base class.
void cGraphicEQUnit::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    if (method == P_BYPASS)
    {
        SetBypassed(message);
    }
    else if (method == P_FULL_SETTINGS)
    {
        if (length < FULL_SETTINGS_LENGTH)
        {
            ERR_TRACE("%s - full settings too short (%d bytes)", GetName(), length);
            return;
        }
        // Taken over first and then passed on unchanged, so the other clients get the sender's
        // data and not a repackaged copy.
        SetGraphic(message);
        InformOtherObjects(message);
    }
    else if (method == P_TYPE)
    {
        SetTypeMessage(message);
    }
    else if (method >= P_BAND_FADER_AND_WORDS && method < P_BAND_FADER_AND_WORDS + BANDS)
    {
        if (length < BAND_FADER_AND_WORDS_LENGTH)
        {
            ERR_TRACE("%s - band data too short (%d bytes)", GetName(), length);
            return;
        }
        // The band number is the method's distance from the first one in its block.
        SetBandFaderAndCoeffAndInform(UBYTE(method - P_BAND_FADER_AND_WORDS), message);
        InformOtherObjects(message);
    }
    else if (method >= P_BAND_FADER && method < P_BAND_FADER + BANDS)
    {
        if (length < 2)
            return;
        // Only stored: the next tick compensates and recomputes the bands
        // whose compensated gain moved, however many faders came meanwhile.
        // The band itself is always recomputed and announced, so a partner
        // hears a fader sent again or one that quantises to the same gain.
        MarkChanged();
        mFaders[method - P_BAND_FADER] = message.GetDataBufferUWORD(0);
        mRecalculate[method - P_BAND_FADER] = true;
        mRecalculationNeeded = true;
        WakeTicks();
    }
    else if (method >= P_ALLOW_FULL_RANGE && method < P_PEQ_RANGE)
    {
        HandlePEQParameter(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

// Answers a client asking for a value. Full settings and frequency ranges are put together on
// request; the base class handles the rest.
void cGraphicEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_FULL_SETTINGS)
    {
        PackageFullSettings();
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    if (sourceMethod >= P_PEQ_RANGE && sourceMethod < P_PEQ_RANGE + PEQ_BANDS)
    {
        const UBYTE band = UBYTE(sourceMethod - P_PEQ_RANGE);
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(GetFrequencyRangesLower(band), 0);
        mMessage.SetDataBufferUWORD(GetFrequencyRangesUpper(band), 2);
        mMessage.SetDataBufferUBYTE(0, 4);
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Does the work that setters leave for later: graphic bands after fader moves, one step of an edge
// switch, and the end of the mute that follows a type change.
void cGraphicEQUnit::ActionTick()
{
    if (*mType != TYPE_PARAMETRIC && mRecalculationNeeded)
    {
        mRecalculationNeeded = false;
        // The compensation looks at all faders together and marks the bands whose gain moved, so
        // it has to run before the words are calculated.
        ModifyGainsForCombinationalGainReduction();
        CalculateNewGEQCoeffs();
    }
    if (*mType == TYPE_PARAMETRIC && mSwitchInProgress)
    {
        // One edge band at a time, band 0 first. If both are switching, band 11 has only its first
        // section written and stays at frame 0 until band 0 is done.
        const UBYTE band = mSwitching[0] ? 0 : PEQ_BANDS - 1;
        SafelySwitchBiquads(band);
        // Counted after the step, so the first tick sees frame 0 and the section due at frame 4
        // goes out on the fifth tick.
        ++mSwitchFrames[band];
    }
    if (mTempBypass)
    {
        // The count starts at 0, so the EQ path opens on the tick after the last counted one.
        if (mTempBypassFrames >= NUMBER_OF_FRAMES_FOR_TEMP_BYPASS)
        {
            // With the bypass on, opening the EQ path would let both paths through at once, so the
            // mute stays until the bypass is off.
            if (!IsBypassed())
            {
                mTempBypass = false;
                if (mDriver)
                    mDriver->SetTempBypass(false);
            }
        }
        else
        {
            ++mTempBypassFrames;
        }
    }
    // Every setter of these flags wakes the unit again.
    if (!mRecalculationNeeded && !mSwitchInProgress && !mTempBypass)
        RestFromTicks();
}

// Sends one graphic band, which uses the FPGA section of the same number. In parametric mode only
// bands 18 to 27 get through.
void cGraphicEQUnit::SendBandCoeffsToDriver(UBYTE band)
{
    if (!mDriver || band >= BANDS)
        return;
    if (*mType == TYPE_PARAMETRIC)
    {
        // Sections 0..17 belong to the parametric bands in this mode.
        if (band < PEQ_SECTIONS)
            return;
    }
    const SLONG *w = mBandWords + 5 * band;
    mDriver->UpdateCoeff(band, ULONG(w[0]), ULONG(w[1]), ULONG(w[2]), ULONG(w[3]), ULONG(w[4]));
}

// Leaves the FPGA alone in parametric mode; UpdateParametric is its opposite, so callers can call
// both and let the type choose.
void cGraphicEQUnit::UpdateGraphic()
{
    if (*mType == TYPE_PARAMETRIC)
        return;
    for (UBYTE band = 0; band < BANDS; ++band)
        SendBandCoeffsToDriver(band);
}

void cGraphicEQUnit::SendBypassedToDriver()
{
    if (mDriver)
        mDriver->SetBypass(IsBypassed());
}

void cGraphicEQUnit::SetBypassed(cJTNetMessage &message)
{
    if (message.GetLength() < 1)
        return;
    // Going through bool leaves only the two values the store uses, so the comparison below sees a
    // real change of state.
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (bypass != *mBypass)
    {
        MarkChanged();
        *mBypass = bypass;
        SendBypassedToDriver();
    }
    // Passed on even when nothing changed.
    InformOtherObjects(message);
}

// Changes the type and has the bands that are not flat worked out again for the new one on the
// next tick.
void cGraphicEQUnit::SetTypeMessage(cJTNetMessage &message)
{
    if (message.GetLength() < 1)
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type != *mType)
    {
        MarkChanged();
        UpdateToTypeAndTempBypass(type);
        // Between graphic types the faders stay, so bands with a compensated gain need new words.
        // A move to or from parametric has already set these gains to 0, and no band is marked.
        for (int band = 0; band < BANDS; ++band)
            if (mCorrectedGain[band] != 0.0f)
            {
                mRecalculate[band] = true;
                mRecalculationNeeded = true;
                WakeTicks();
            }
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::TakeStoredBandsAsApplied()
{
    // The stored words are what the FPGA runs; only the compensated gains
    // behind them are worked out again, so that a later type change knows
    // which bands are not flat. A type without a graphic character has no
    // compensation to work out.
    if (*mType > GEQ_LAST_GRAPHIC_TYPE)
        return;
    // Working out the gains also marks bands for recalculation. The marks are dropped, or a later
    // tick would replace the stored words with newly calculated ones.
    ModifyGainsForCombinationalGainReduction();
    for (int band = 0; band < BANDS; ++band)
        mRecalculate[band] = false;
}

// Zero gain stands for a flat band here, so the faders and words have to be made flat along with
// this.
void cGraphicEQUnit::ResetWorkingGains()
{
    for (int band = 0; band < BANDS; ++band)
    {
        mCorrectedGain[band] = 0.0f;
        mAppliedGain[band] = 0.0f;
        mRecalculate[band] = false;
    }
}

// Makes all 28 graphic bands flat in storage and on the FPGA, then tells the clients the new fader
// positions.
void cGraphicEQUnit::FlattenGEQBands()
{
    ResetWorkingGains();
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        mFaders[band] = FLAT_FADER;
        FlatBandWords(band, mBandWords + 5 * band);
        if (mDriver)
        {
            const SLONG *w = mBandWords + 5 * band;
            // Goes straight to the driver because SendBandCoeffsToDriver drops bands 0 to 17 while
            // the stored type is parametric, as it is at startup in that mode and when leaving it.
            mDriver->UpdateCoeff(band, ULONG(w[0]), ULONG(w[1]), ULONG(w[2]), ULONG(w[3]), ULONG(w[4]));
        }
    }
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(FLAT_FADER, 0);
        InformAll(UWORD(P_BAND_FADER + band));
    }
}

// Stores a new type, sends the words that belong to it and mutes the EQ path for a while. Marking
// the change and telling clients is left to the caller.
void cGraphicEQUnit::UpdateToTypeAndTempBypass(UBYTE type)
{
    // Only a move into or out of parametric flattens the faders; from one graphic type to another
    // they stay. The test needs the old type, so it comes before the new one is stored.
    if ((type == TYPE_PARAMETRIC) != (*mType == TYPE_PARAMETRIC))
        FlattenGEQBands();
    *mType = type;
    // Both updates look at the stored type, so it has to be the new one by now.
    if (type == TYPE_PARAMETRIC)
        UpdateParametric();
    else
        UpdateGraphic();
    // While bypassed the EQ path is closed already and needs no mute. Another type change during a
    // mute starts the count again.
    if (!IsBypassed())
    {
        mTempBypass = true;
        mTempBypassFrames = 0;
        WakeTicks();
        if (mDriver)
            mDriver->SetTempBypass(true);
    }
}

// Takes a fader together with ready-made words and sends them as they are, without compensation or
// calculation. The caller has checked the length.
void cGraphicEQUnit::SetBandFaderAndCoeffAndInform(UBYTE band, const cJTNetMessage &message)
{
    MarkChanged();
    mFaders[band] = message.GetDataBufferUWORD(0);
    for (int i = 0; i < 5; ++i)
        mBandWords[5 * band + i] = message.GetDataBufferSLONG(2 + 4 * i);
    SendBandCoeffsToDriver(band);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mFaders[band], 0);
    InformAll(UWORD(P_BAND_FADER + band));
    // The common coefficients method does not tell the band, so its number goes in byte 0 and the
    // words start at byte 1.
    mMessage.SetLength(BAND_COEFFICIENTS_LENGTH);
    mMessage.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < 5; ++i)
        mMessage.SetDataBufferSLONG(mBandWords[5 * band + i], 1 + 4 * i);
    InformAll(P_BAND_COEFFICIENTS);
}

// Announces the band twice: with its fader on the band's own method, and as numbered coefficients
// on the common one.
void cGraphicEQUnit::InformBandWords(UBYTE band)
{
    mMessage.SetLength(BAND_FADER_AND_WORDS_LENGTH);
    mMessage.SetDataBufferUWORD(mFaders[band], 0);
    for (int i = 0; i < 5; ++i)
        mMessage.SetDataBufferSLONG(mBandWords[5 * band + i], 2 + 4 * i);
    InformAll(UWORD(P_BAND_FADER_AND_WORDS + band));
    mMessage.SetLength(BAND_COEFFICIENTS_LENGTH);
    mMessage.SetDataBufferUBYTE(band, 0);
    for (int i = 0; i < 5; ++i)
        mMessage.SetDataBufferSLONG(mBandWords[5 * band + i], 1 + 4 * i);
    InformAll(P_BAND_COEFFICIENTS);
}

// Takes over a full-settings message whose length the caller has checked. Words are used as
// received; nothing is designed again from the faders or band settings.
void cGraphicEQUnit::SetGraphic(const cJTNetMessage &message)
{
    MarkChanged();
    for (int band = 0; band < BANDS; ++band)
    {
        const int offset = FS_BANDS + BAND_FADER_AND_WORDS_LENGTH * band;
        mFaders[band] = message.GetDataBufferUWORD(offset);
        for (int i = 0; i < 5; ++i)
            mBandWords[5 * band + i] = message.GetDataBufferSLONG(offset + 2 + 4 * i);
    }
    for (int p = 0; p < PEQ_BANDS; ++p)
    {
        // Nine bytes per parametric band: gain, frequency and width with two each, then type, Q
        // type and bypass with one each. Band 11 starts 99 bytes in.
        const int offset = FS_PEQ_BANDS + 9 * p;
        mPEQGains[p] = UWORDToGain(message.GetDataBufferUWORD(offset));
        mPEQFrequencies[p] = message.GetDataBufferUWORD(offset + 2);
        mPEQWidths[p] = message.GetDataBufferUWORD(offset + 4);
        mPEQTypes[p] = message.GetDataBufferUBYTE(offset + 6);
        mPEQQTypes[p] = message.GetDataBufferUBYTE(offset + 7);
        mPEQBypasses[p] = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(offset + 8)));
    }
    for (int i = 0; i < 5 * PEQ_SECTIONS; ++i)
        mSectionWords[i] = message.GetDataBufferSLONG(FS_PEQ_SECTIONS + 4 * i);
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(FS_BYPASS)));
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        SendBypassedToDriver();
    }
    const UBYTE type = message.GetDataBufferUBYTE(FS_TYPE);
    if (type != *mType)
        UpdateToTypeAndTempBypass(type);
    *mLPFType = message.GetDataBufferUBYTE(FS_LPF_TYPE);
    *mHPFType = message.GetDataBufferUBYTE(FS_HPF_TYPE);
    // When the type stayed the same, these are the only calls that bring the new words to the
    // FPGA.
    UpdateGraphic();
    UpdateParametric();
    TakeStoredBandsAsApplied();
}

// Fills mMessage in the layout SetGraphic reads, so the offsets in both have to change together.
// Sending is up to the caller.
void cGraphicEQUnit::PackageFullSettings()
{
    mMessage.SetLength(FULL_SETTINGS_LENGTH);
    mMessage.SetDataBufferUBYTE(*mBypass, FS_BYPASS);
    mMessage.SetDataBufferUBYTE(*mType, FS_TYPE);
    for (int band = 0; band < BANDS; ++band)
    {
        const int offset = FS_BANDS + BAND_FADER_AND_WORDS_LENGTH * band;
        mMessage.SetDataBufferUWORD(mFaders[band], offset);
        for (int i = 0; i < 5; ++i)
            mMessage.SetDataBufferSLONG(mBandWords[5 * band + i], offset + 2 + 4 * i);
    }
    mMessage.SetDataBufferUBYTE(UBYTE(*mHPFType), FS_HPF_TYPE);
    mMessage.SetDataBufferUBYTE(UBYTE(*mLPFType), FS_LPF_TYPE);
    PackagePEQBands(FS_PEQ_BANDS, true);
    for (int i = 0; i < 5 * PEQ_SECTIONS; ++i)
        mMessage.SetDataBufferSLONG(mSectionWords[i], FS_PEQ_SECTIONS + 4 * i);
}

// Writes the twelve band records for both formats. Full settings carry the gain converted by
// GainToUWORD, the status its plain 16 bits, and each reader expects its own form, so a wrong flag
// would give wrong gains.
void cGraphicEQUnit::PackagePEQBands(int offset, bool gainAsWord)
{
    for (int p = 0; p < PEQ_BANDS; ++p, offset += 9)
    {
        mMessage.SetDataBufferUWORD(gainAsWord ? GainToUWORD(mPEQGains[p]) : UWORD(mPEQGains[p]), offset);
        mMessage.SetDataBufferUWORD(mPEQFrequencies[p], offset + 2);
        mMessage.SetDataBufferUWORD(mPEQWidths[p], offset + 4);
        mMessage.SetDataBufferUBYTE(UBYTE(mPEQTypes[p]), offset + 6);
        mMessage.SetDataBufferUBYTE(mPEQQTypes[p], offset + 7);
        mMessage.SetDataBufferUBYTE(mPEQBypasses[p], offset + 8);
    }
}

void cGraphicEQUnit::InformObjectsOfNewSettings()
{
    PackageFullSettings();
    InformAll(P_FULL_SETTINGS);
}

// Restores a saved status of either version, sending the FPGA only what differs. A version 1
// status has no parametric part, so the present parametric settings stay as they are.
void cGraphicEQUnit::SetStatus(const cJTNetMessage &message)
{
    // An empty message counts as version 0.
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != GEQ_VERSION1 && version != GEQ_VERSION2)
    {
        ERR_TRACE("Version number mismatch");
        return;
    }
    // Each version has its own least length, checked here before anything is changed, so a short
    // message leaves the unit as it was.
    if (message.GetLength() < (version == GEQ_VERSION1 ? STATUS_V1_LENGTH : STATUS_LENGTH))
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    bool changed = false;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(ST_BYPASS)));
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        SendBypassedToDriver();
        changed = true;
    }
    const UBYTE type = message.GetDataBufferUBYTE(ST_TYPE);
    if (type != *mType)
    {
        // Comes before the bands are read: a move to or from parametric flattens faders and words
        // and would wipe out what had just been taken over.
        UpdateToTypeAndTempBypass(type);
        changed = true;
    }
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        const int offset = ST_BANDS + BAND_FADER_AND_WORDS_LENGTH * band;
        const UWORD fader = message.GetDataBufferUWORD(offset);
        if (fader != mFaders[band])
        {
            mFaders[band] = fader;
            changed = true;
        }
        bool wordsChanged = false;
        for (int i = 0; i < 5; ++i)
        {
            const SLONG word = message.GetDataBufferSLONG(offset + 2 + 4 * i);
            if (word != mBandWords[5 * band + i])
            {
                mBandWords[5 * band + i] = word;
                wordsChanged = true;
            }
        }
        // A fader that differs while its words match is stored without a write, since the words
        // are taken from the status and not calculated from the fader.
        if (wordsChanged)
        {
            changed = true;
            SendBandCoeffsToDriver(band);
        }
    }
    if (version == GEQ_VERSION2)
    {
        for (UBYTE p = 0; p < PEQ_BANDS; ++p)
        {
            const int offset = ST_PEQ_BANDS + 9 * p;
            const GAIN gain = message.GetDataBufferSWORD(offset);
            const UWORD frequency = message.GetDataBufferUWORD(offset + 2);
            const UWORD width = message.GetDataBufferUWORD(offset + 4);
            const ULONG bandType = message.GetDataBufferUBYTE(offset + 6);
            const UBYTE qType = message.GetDataBufferUBYTE(offset + 7);
            const UBYTE bandBypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(offset + 8)));
            // Only stores the settings. The section words that belong to them come in the same
            // message and are compared below.
            if (gain != mPEQGains[p] || frequency != mPEQFrequencies[p] || width != mPEQWidths[p] ||
                bandType != mPEQTypes[p] || qType != mPEQQTypes[p] || bandBypass != mPEQBypasses[p])
            {
                mPEQGains[p] = gain;
                mPEQFrequencies[p] = frequency;
                mPEQWidths[p] = width;
                mPEQTypes[p] = bandType;
                mPEQQTypes[p] = qType;
                mPEQBypasses[p] = bandBypass;
                changed = true;
            }
        }
        bool sectionChanged[PEQ_SECTIONS] = {};
        for (int s = 0; s < PEQ_SECTIONS; ++s)
            for (int i = 0; i < 5; ++i)
            {
                const SLONG word = message.GetDataBufferSLONG(ST_PEQ_SECTIONS + 20 * s + 4 * i);
                if (word != mSectionWords[5 * s + i])
                {
                    mSectionWords[5 * s + i] = word;
                    sectionChanged[s] = true;
                }
            }
        for (UBYTE p = 0; p < PEQ_BANDS; ++p)
        {
            // The same mapping as FirstSection and SectionCount: four sections each for bands 0
            // and 11, one for the others.
            const int first = p == 0 ? 0 : p == PEQ_BANDS - 1 ? 14 : p + 3;
            const int count = (p == 0 || p == PEQ_BANDS - 1) ? 4 : 1;
            bool any = false;
            for (int s = first; s < first + count; ++s)
                any = any || sectionChanged[s];
            if (any)
            {
                changed = true;
                // One differing section sends the whole band, so an edge band gets its four
                // sections at once, without the tick-by-tick switch. In a graphic type the words
                // are only stored.
                WritePEQBand(p);
            }
        }
        const ULONG hpf = message.GetDataBufferUBYTE(ST_HPF_TYPE);
        const ULONG lpf = message.GetDataBufferUBYTE(ST_LPF_TYPE);
        // No new design is needed here either, as the filters' words arrived with the sections.
        if (hpf != *mHPFType || lpf != *mLPFType)
        {
            *mHPFType = hpf;
            *mLPFType = lpf;
            changed = true;
        }
    }
    // A status equal to the present state is not announced to the clients.
    if (changed)
    {
        TakeStoredBandsAsApplied();
        InformObjectsOfNewSettings();
    }
    // Reached by any accepted status, even one that changed nothing.
    MarkChanged();
}

// Writes the layout SetStatus reads, in the current version with the parametric part, whichever
// type is active.
void cGraphicEQUnit::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(CURRENT_GEQ_VERSION, 0);
    for (int band = 0; band < BANDS; ++band)
    {
        const int offset = ST_BANDS + BAND_FADER_AND_WORDS_LENGTH * band;
        mMessage.SetDataBufferUWORD(mFaders[band], offset);
        for (int i = 0; i < 5; ++i)
            mMessage.SetDataBufferSLONG(mBandWords[5 * band + i], offset + 2 + 4 * i);
    }
    mMessage.SetDataBufferUBYTE(*mBypass, ST_BYPASS);
    mMessage.SetDataBufferUBYTE(*mType, ST_TYPE);
    // Plain gains, because SetStatus reads them back as signed words.
    PackagePEQBands(ST_PEQ_BANDS, false);
    for (int i = 0; i < 5 * PEQ_SECTIONS; ++i)
        mMessage.SetDataBufferSLONG(mSectionWords[i], ST_PEQ_SECTIONS + 4 * i);
    mMessage.SetDataBufferUBYTE(UBYTE(*mHPFType), ST_HPF_TYPE);
    mMessage.SetDataBufferUBYTE(UBYTE(*mLPFType), ST_LPF_TYPE);
}

// Sets everything flat and not bypassed, brings it to the FPGA and announces it. With typeReset
// false the present type stays.
void cGraphicEQUnit::LoadDefaults(bool typeReset)
{
    MarkChanged();
    ResetWorkingGains();
    for (UBYTE band = 0; band < BANDS; ++band)
    {
        mFaders[band] = FLAT_FADER;
        FlatBandWords(band, mBandWords + 5 * band);
    }
    *mLPFType = 0;
    *mHPFType = 0;
    LoadPEQDefaults();
    *mBypass = 0;
    // Sent without comparing, so the path words are right even if the bypass was already off.
    SendBypassedToDriver();
    // The words are flat by now, so the type change sends flat sections. With the bypass just
    // cleared, it also starts the mute.
    if (typeReset && *mType != 0)
        UpdateToTypeAndTempBypass(0);
    // Needed when the type did not change, as the flat words have only been stored so far.
    UpdateGraphic();
    UpdateParametric();
    InformObjectsOfNewSettings();
}
