/*
 * Keeps one channel's high-pass settings and ten coefficient words in non-volatile storage and
 * carries changes to the driver, the linked objects and MIDI. A frequency or type change stores
 * the value, recomputes both five-word sections, writes them through the driver and informs the
 * full settings. Full data and recalled statuses bring their own words, which are stored as they
 * come instead of being computed. Handlers store a value before they write or send it, because the
 * write and send methods read the stored settings back. Messages the class builds itself share
 * mMessage, so one must be finished before the next is begun.
 */
#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoefficientWord.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilterDriver.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <algorithm>
#include <cmath>

using namespace HighPassFilterProtocol;

namespace HighPassFilter
{
constexpr double SAMPLE_PERIOD = 1.0416666666666666e-05;
constexpr double SAMPLE_RATE = 96000.0;
constexpr double SCALE = 1.0;
constexpr double BUTTERWORTH_Q = 0.707106781187;
} // namespace HighPassFilter

cHighPassFilter::cHighPassFilter(const char *name, cHighPassFilterDriver *driver,
                                 cNonVolatileStorageManager &storage)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver)
{
    mBeginningSentinel = AllocateStorageRegion<UWORD>(storage);
    mFrequency = AllocateStorageRegion<UWORD>(storage);
    mType = AllocateStorageRegion<ULONG>(storage);
    mBypass = AllocateStorageRegion<UBYTE>(storage);
    mCoefficients = AllocateStorageRegion<SLONG>(storage, NUMBER_OF_WORDS);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);

    // Intact sentinels mean the stored settings are used again: bypass and words go to the driver
    // as stored, with no design run.
    if (storage.AreSentinelsCorrect(mBeginningSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        WriteBypass();
        SendAllCoeffsToDriver();
    }
    else
    {
        // Defaults go in before the sentinels, so a start cut short between the two leaves the
        // block unmarked and the next start resets again.
        Reset();
        *mBeginningSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cHighPassFilter::~cHighPassFilter() = default;

void cHighPassFilter::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    switch (message.mMethod)
    {
    case P_BYPASS:
        SetBypassed(message);
        break;
    case P_FREQUENCY:
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s - frequency message too short (%d bytes)", GetName(), message.GetLength());
            break;
        }
        SetFrequency(message.GetDataBufferUWORD(0));
        break;
    case P_TYPE:
        SetType(message);
        break;
    case P_FULL_DATA:
        if (message.GetLength() < FULL_DATA_LENGTH)
        {
            ERR_TRACE("%s - full data too short (%d bytes)", GetName(), message.GetLength());
            break;
        }
        // Checked before SetFullData, which stores the type unchecked. Refusing here leaves every
        // setting untouched, and the full data sent out puts the senders back on the values in
        // force.
        if (message.GetDataBufferUBYTE(FULL_DATA_TYPE) >= NUMBER_OF_TYPES)
        {
            ERR_TRACE("Unknown filter type! %d", message.GetDataBufferUBYTE(FULL_DATA_TYPE));
            InformObjectsOfNewSettings();
            break;
        }
        SetFullData(message);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cHighPassFilter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_FULL_DATA)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(FULL_DATA_LENGTH);
    PackageSettings(0);
    SendReply(connectionId, handle, destinationMethod);
}

void cHighPassFilter::SetBypassed(cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - bypass message empty", GetName());
        return;
    }
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // An unchanged bypass stops here, so a value coming back over a link causes no second round of
    // writes and messages.
    if (bypassed == IsBypassed())
        return;
    MarkChanged();
    *mBypass = BoolToUBYTE(bypassed);
    WriteBypass();
    SendMIDIBypass();
    InformOtherObjects(message);
}

// Also the way in for MIDI, through MIDISetHPFFreqParameter. A new frequency changes the
// coefficients too, so the full data is informed rather than the frequency alone.
void cHighPassFilter::SetFrequency(UWORD code)
{
    if (code == *mFrequency)
        return;
    MarkChanged();
    *mFrequency = code;
    RefreshHPF();
    SendAllCoeffsToDriver();
    InformObjectsOfNewSettings();
    SendMIDIFrequency();
}

void cHighPassFilter::SetType(cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - type message empty", GetName());
        return;
    }
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type == *mType)
        return;
    if (type >= NUMBER_OF_TYPES)
    {
        ERR_TRACE("Unknown filter type! %d", type);
        // The relay has already taken and passed on the refused type; the
        // settings in force bring it, its clients and the writer back.
        InformObjectsOfNewSettings();
        return;
    }
    MarkChanged();
    *mType = type;
    RefreshHPF();
    SendAllCoeffsToDriver();
    InformObjectsOfNewSettings();
}

// Expects a length of at least FULL_DATA_LENGTH and a known type, both checked by
// EntrypointMessage. The words are taken as sent, so a stereo partner runs exactly the
// coefficients of the first channel. Informing is left to the caller, which passes the original
// message on.
void cHighPassFilter::SetFullData(const cJTNetMessage &message)
{
    MarkChanged();
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
        mCoefficients[i] = message.GetDataBufferSLONG(4 * i);
    *mFrequency = message.GetDataBufferUWORD(FULL_DATA_FREQUENCY);
    SendMIDIFrequency();
    *mType = message.GetDataBufferUBYTE(FULL_DATA_TYPE);
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(FULL_DATA_BYPASS));
    if (bypassed != IsBypassed())
    {
        *mBypass = BoolToUBYTE(bypassed);
        WriteBypass();
        SendMIDIBypass();
    }
    SendAllCoeffsToDriver();
}

// Recalls a status: one version byte followed by the full-data layout, hence the 1 added to each
// offset. Version, length and type are checked before the first store, so a refused status changes
// no setting.
void cHighPassFilter::SetStatus(const cJTNetMessage &message)
{
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != STATUS_VERSION1 && version != STATUS_VERSION2)
    {
        ERR_TRACE("HPF - Mismatch version numbers: %d", version);
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    if (message.GetDataBufferUBYTE(1 + FULL_DATA_TYPE) >= NUMBER_OF_TYPES)
    {
        ERR_TRACE("Unknown filter type! %d", message.GetDataBufferUBYTE(1 + FULL_DATA_TYPE));
        // Still a recall that reached the filter: the next update takes the
        // status in force rather than "nothing changed".
        MarkChanged();
        return;
    }

    bool differed = false;
    for (int section = 0; section < 2; ++section)
    {
        for (int i = 0; i < 5; ++i)
        {
            // Version 1 carries each section as b2, b1, b0, c2, c1.
            const int source = version == STATUS_VERSION1 ? (i < 3 ? 2 - i : 7 - i) : i;
            // For c1 of section 1 (i = 3) a version 1 status gives source 4, so the word is read
            // at byte 1 + 20 + 16 = 37 and stored as word 8.
            const SLONG word = message.GetDataBufferSLONG(1 + 20 * section + 4 * source);
            SLONG &stored = mCoefficients[5 * section + i];
            if (stored != word)
            {
                stored = word;
                differed = true;
            }
        }
    }
    const UWORD frequency = message.GetDataBufferUWORD(1 + FULL_DATA_FREQUENCY);
    if (frequency != *mFrequency)
    {
        *mFrequency = frequency;
        differed = true;
        SendMIDIFrequency();
    }
    const UBYTE type = message.GetDataBufferUBYTE(1 + FULL_DATA_TYPE);
    if (type != *mType)
    {
        *mType = type;
        differed = true;
    }
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(1 + FULL_DATA_BYPASS));
    if (bypassed != IsBypassed())
    {
        *mBypass = BoolToUBYTE(bypassed);
        differed = true;
        WriteBypass();
        SendMIDIBypass();
    }
    // A recall equal to the current state costs no coefficient writes and no messages, yet is
    // still marked as a change below.
    if (differed)
    {
        SendAllCoeffsToDriver();
        InformObjectsOfNewSettings();
    }
    MarkChanged();
}

// Writes version 2, the stored word order, so SetStatus reads it back without reordering.
void cHighPassFilter::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(STATUS_VERSION2, 0);
    PackageSettings(1);
}

// The caller sets the message length first and passes 0 for full data, or 1 to leave room for the
// status version byte.
void cHighPassFilter::PackageSettings(int offset)
{
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
        mMessage.SetDataBufferSLONG(mCoefficients[i], offset + 4 * i);
    mMessage.SetDataBufferUWORD(*mFrequency, offset + FULL_DATA_FREQUENCY);
    mMessage.SetDataBufferUBYTE(UBYTE(*mType), offset + FULL_DATA_TYPE);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(IsBypassed()), offset + FULL_DATA_BYPASS);
}

void cHighPassFilter::InformObjectsOfNewSettings()
{
    mMessage.SetLength(FULL_DATA_LENGTH);
    PackageSettings(0);
    InformAll(P_FULL_DATA);
}

// Applies the defaults unconditionally, even when they are already in force. RefreshHPF has to
// come before SendAllCoeffsToDriver, which only sends the stored words.
void cHighPassFilter::Reset()
{
    MarkChanged();
    *mFrequency = DEFAULT_FREQUENCY;
    *mType = 0;
    *mBypass = 1;
    RefreshHPF();
    WriteBypass();
    SendAllCoeffsToDriver();
    InformObjectsOfNewSettings();
}

void cHighPassFilter::RefreshHPF()
{
    RefreshBiquad(0);
    RefreshBiquad(1);
}

// Section 0 owns words 0 to 4 and section 1 words 5 to 9. The five are written together once the
// design has succeeded, so a failed design leaves no half-written section.
bool cHighPassFilter::RefreshBiquad(UBYTE section)
{
    double b0 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0;
    // A type without a design keeps the section's previous words.
    if (!CalculateCoeffs(section, b0, b1, b2, c1, c2))
        return false;
    SLONG *words = mCoefficients + 5 * section;
    words[0] = CoefficientToWord(b0, COEFF_SCALE_2_28);
    words[1] = CoefficientToWord(b1, COEFF_SCALE_2_28);
    words[2] = CoefficientToWord(b2, COEFF_SCALE_2_28);
    words[3] = CoefficientToWord(c1, COEFF_SCALE_2_28);
    words[4] = CoefficientToWord(c2, COEFF_SCALE_2_28);
    return true;
}

bool cHighPassFilter::CalculateCoeffs(UBYTE section, double &b0, double &b1, double &b2, double &c1,
                                      double &c2) const
{
    using namespace HighPassFilter;
    // Only the design is limited; *mFrequency keeps the code that was set, and that code is what
    // clients and MIDI are told.
    const double f = UWORDToFreq(std::min(*mFrequency, HIGHEST_DESIGN_FREQUENCY));
    const double T = SAMPLE_PERIOD;
    if (section > 1)
    {
        ERR_TRACE("Unhandled HPF Biquad: %d,  Type: %d", section, int(*mType));
        return false;
    }
    switch (*mType)
    {
    // One second-order section is enough here. Section 1 becomes a bell with 0 dB of gain, which
    // passes the signal unchanged and replaces what another type left there.
    case 0:
        if (section == 0)
            cBiquadFunctions::HPF(BUTTERWORTH_Q, f, SCALE, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        else
            cBiquadFunctions::Bell(0.0, f, BUTTERWORTH_Q, SCALE, T, b0, b1, b2, c1, c2);
        return true;
    case 1:
        if (section == 0)
            cBiquadFunctions::HPRC(f, SCALE, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        else
            cBiquadFunctions::HPF(1.0, f, SCALE, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    case 2:
        cBiquadFunctions::HPF(section == 0 ? 0.541196100146 : 1.306562964876, f, SCALE, T, SAMPLE_RATE, b0, b1, b2,
                              c1, c2);
        return true;
    case 3:
        // The two sections get different corners, both below f: for 1000 Hz about 756 Hz and 691
        // Hz.
        if (section == 0)
            cBiquadFunctions::HPRC(f / 1.32267579991, SCALE, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        else
            cBiquadFunctions::HPF(0.691046625825, f / 1.44761713315, SCALE, T, SAMPLE_RATE, b0, b1, b2, c1, c2);
        return true;
    default:
        ERR_TRACE("Unknown filter type! %d", int(*mType));
        return false;
    }
}

void cHighPassFilter::SendAllCoeffsToDriver()
{
    if (!mDriver || !mDriver->HasProcessor())
        return;
    for (int section = 0; section < 2; ++section)
    {
        const SLONG *w = mCoefficients + 5 * section;
        mDriver->UpdateCoefficients(section, ULONG(w[0]), ULONG(w[1]), ULONG(w[2]), ULONG(w[3]), ULONG(w[4]));
    }
}

void cHighPassFilter::WriteBypass()
{
    if (mDriver)
        mDriver->SetBypassState(IsBypassed());
}

// Until a manager is set, and after a null one, the MIDI sends do nothing. The current settings
// are not sent here; the Notify methods do that.
void cHighPassFilter::SetStageBoxMIDIManager(cStageBoxMIDIManager *manager, eChannelStripType stripType,
                                             UBYTE channel)
{
    mMIDIManager = manager;
    mStripType = stripType;
    mStripNumber = channel;
}

void cHighPassFilter::MIDISetHPFBypassed(bool bypassed)
{
    if (bypassed == IsBypassed())
        return;
    MarkChanged();
    *mBypass = BoolToUBYTE(bypassed);
    WriteBypass();
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(bypassed), 0);
    InformAll(P_BYPASS);
}

void cHighPassFilter::MIDISetHPFFreqParameter(UBYTE value)
{
    SetFrequency(MIDIByteToFreq(value));
}

void cHighPassFilter::NotifyMIDIHPFFreq()
{
    SendMIDIFrequency();
}

void cHighPassFilter::NotifyMIDIHPFBypass()
{
    SendMIDIBypass();
}

void cHighPassFilter::SendMIDIFrequency()
{
    if (mMIDIManager)
        mMIDIManager->SendHPFFreq(mStripType, mStripNumber, FreqToMIDIByte(*mFrequency));
}

void cHighPassFilter::SendMIDIBypass()
{
    if (mMIDIManager)
        mMIDIManager->SendHPFBypassed(mStripType, mStripNumber, IsBypassed());
}

UWORD cHighPassFilter::MIDIByteToFreq(UBYTE value)
{
    // Maps 0..127 onto codes 10699..41314; 64 gives 15428 + 10699 = 26127. Bytes above 127 count
    // as 127.
    return UWORD(std::trunc(std::min<int>(value, 127) * 30615 / 127.0) + 10699);
}

UBYTE cHighPassFilter::FreqToMIDIByte(UWORD code)
{
    // Signed arithmetic lets codes below 10699 go negative and clamp to 0 instead of wrapping. The
    // default 21398 gives 1358773 / 30615, which truncates to 44.
    const SLONG value = (SLONG(code) * 127 - 1358773) / 30615;
    return UBYTE(std::clamp<SLONG>(value, 0, 127));
}
