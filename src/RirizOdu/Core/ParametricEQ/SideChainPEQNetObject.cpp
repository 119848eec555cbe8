/*
 * Turns messages into calls on the unit and the unit's state back into messages. The unit's
 * setters report whether anything changed, and for single parameters that answer decides whether
 * listeners hear of it. Complete data messages are relayed as received, while a scene status is
 * compared and announced only when it altered something. Outgoing data is built in the shared
 * mMessage, so each package has to be sent before the next one is filled.
 */
#include "RirizOdu/Core/ParametricEQ/SideChainPEQNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

using namespace ParametricEQProtocol;
using namespace ParametricEQDesign;

cSideChainPEQNetObject::cSideChainPEQNetObject(const char *name, const sSideChainPEQSettings &settings,
                                               cSideChainDriverInterface *driver, cNonVolatileStorageManager &storage)
    : cAudioObject(name, SideChainParameterCount(settings.mBands), true),
      mUnit(new cSideChainPEQUnit(settings, driver, storage)), mBands(settings.mBands)
{
    // Ticks reach the unit through ActionTick, so the unit needs this object to get them started.
    mUnit->SetTransitionTicker(this);
}

cSideChainPEQNetObject::~cSideChainPEQNetObject() = default;

bool cSideChainPEQNetObject::HasChangedSinceTracking() const
{
    return mUnit->HasChanged();
}

void cSideChainPEQNetObject::ClearChanged()
{
    mUnit->SetChanged(false);
}

void cSideChainPEQNetObject::ActionTick()
{
    // The step comes before the question, so the tick that finishes a transition is also the one
    // that stops the ticking.
    mUnit->TypeChangeTransition();
    if (!mUnit->IsTransitionRunning())
        RestFromTicks();
}

void cSideChainPEQNetObject::EntrypointMessage(cJTNetMessage &message)
{
    // Store methods are tried first; when one is recognised, nothing below sees the message.
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    const UWORD length = message.GetLength();
    switch (method)
    {
    case SC_P_BYPASS:
        // The length test stands first so that an empty message is dropped without a read. A value
        // equal to the current one is not announced.
        if (length >= 1 && mUnit->SetBypassed(UBYTEToBool(message.GetDataBufferUBYTE(0))))
            InformObjectsOfNewSettings();
        return;
    case SC_P_BAND_PASS:
        if (length >= 1 && mUnit->SetBandPass(UBYTEToBool(message.GetDataBufferUBYTE(0))))
            InformObjectsOfNewSettings();
        return;
    case SC_P_BAND_PASS_FREQUENCY:
        if (length >= 2 && mUnit->SetBandPassFreq(message.GetDataBufferUWORD(0)))
            InformObjectsOfNewSettings();
        return;
    case SC_P_PARAMETRIC_DATA:
        // SetParametric reads without checking, so a short message is refused here, before any
        // band has been altered.
        if (length < SideChainDataLength(mBands))
        {
            ERR_TRACE("%s - parametric data too short (%d bytes)", GetName(), length);
            return;
        }
        SetParametric(message);
        InformOtherObjects(message);
        return;
    default:
        break;
    }
    // Parameters are grouped by field, then by band: with 2 bands, offset 5 is field 2 of band 1.
    // With no bands the range is empty and the division below is not reached.
    if (mBands && method >= SC_BAND_BASE && method < SC_BAND_BASE + FIELD_RANGE * mBands)
    {
        const UWORD offset = method - SC_BAND_BASE;
        HandleBandParameter(offset / mBands, UBYTE(offset % mBands), message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSideChainPEQNetObject::HandleBandParameter(UWORD field, UBYTE band, const cJTNetMessage &message)
{
    // The length needed depends on the field. Checking it once here lets each case below read its
    // value directly.
    if (message.GetLength() < BandFieldLength(field))
    {
        ERR_TRACE("%s - parameter 0x%X too short (%d bytes)", GetName(), message.mMethod, message.GetLength());
        return;
    }
    bool changed = false;
    switch (field)
    {
    case FIELD_DATA:
        // A full record is relayed as it came and returns at once, so the band announcement at the
        // end is not sent as well.
        InformOtherObjects(message);
        mUnit->SetBandFullData(band, ReadBandRecord(message, 0), true);
        return;
    case FIELD_GAIN:
        changed = mUnit->SetBandGain(band, UWORDToGain(message.GetDataBufferUWORD(0)));
        break;
    case FIELD_FREQUENCY:
        changed = mUnit->SetBandFrequency(band, message.GetDataBufferUWORD(0));
        break;
    case FIELD_WIDTH:
    {
        // A width past the table on a band already at the last entry is told
        // back too, or the writer and the relay keep the one not taken.
        const UWORD word = message.GetDataBufferUWORD(0);
        changed = mUnit->SetBandWidthIndex(band, word) || StoredWidthWord(word) != word;
        break;
    }
    case FIELD_TYPE:
        changed = mUnit->SetBandType(band, message.GetDataBufferUBYTE(0));
        break;
    case FIELD_Q_TYPE:
        changed = mUnit->SetBandQType(band, message.GetDataBufferUBYTE(0));
        break;
    case FIELD_BYPASS:
        changed = mUnit->SetBandBypass(band, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        return;
    }
    // One changed field sends the whole band, read back from the unit, so listeners get what was
    // stored rather than what was asked for.
    if (changed)
        BandFullDataInformObjects(band);
}

void cSideChainPEQNetObject::SetParametric(const cJTNetMessage &message)
{
    // Layout: bypass in byte 0, band pass in byte 1, frequency in bytes 2 and 3, band records from
    // byte 4. The bands are stored with the last argument false, as one call at the end sends all
    // coefficients together.
    mUnit->PartialSetParametricData(UBYTEToBool(message.GetDataBufferUBYTE(0)),
                                    UBYTEToBool(message.GetDataBufferUBYTE(1)), message.GetDataBufferUWORD(2));
    for (UBYTE band = 0; band < mBands; ++band)
        mUnit->SetBandFullData(band, ReadBandRecord(message, 4 + BAND_RECORD_LENGTH * band), false);
    mUnit->SendAllCoefsToDriver();
}

void cSideChainPEQNetObject::SetStatus(const cJTNetMessage &message)
{
    // An empty message counts as version 0, which avoids reading a byte that is not there.
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version < PEQ_VERSION1 || version > PEQ_VERSION3)
    {
        ERR_TRACE("SideChainPEQ - Mismatch version numbers: %d", version);
        return;
    }
    // The length depends on the version, so it can only be checked once the version is known to be
    // supported.
    if (message.GetLength() < SideChainStatusLength(mBands, version))
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    bool changed = false;
    // The update stands left of the || so that it runs for every band. The other way round, the
    // first change would keep all later bands from being updated.
    for (UBYTE band = 0; band < mBands; ++band)
        changed = mUnit->UpdateBandFullData(band, ReadStatusBand(message, 1 + BAND_RECORD_LENGTH * band)) || changed;
    // The fields after the bands start here. Bypass is in each version, but band pass and its
    // frequency exist only in version 3; for older statuses they become off and the default, and
    // the bytes are not read.
    const int tail = 1 + BAND_RECORD_LENGTH * mBands;
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(tail));
    const bool bandPass = version == PEQ_VERSION3 && UBYTEToBool(message.GetDataBufferUBYTE(tail + 1));
    const UWORD frequency = version == PEQ_VERSION3 ? message.GetDataBufferUWORD(tail + 2)
                                                    : cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;
    changed = mUnit->PartialSetParametricData(bypass, bandPass, frequency) || changed;
    // Recalling a status equal to the current settings leaves both driver and listeners alone.
    if (!changed)
        return;
    mUnit->SendAllCoefsToDriver();
    InformObjectsOfNewSettings();
}

void cSideChainPEQNetObject::PackageStatus()
{
    // Length and tail follow version 3. A new version has to change them together with the version
    // byte and the reading in SetStatus.
    mMessage.SetLength(SideChainStatusLength(mBands, PEQ_VERSION3));
    mMessage.SetDataBufferUBYTE(CURRENT_PEQ_VERSION, 0);
    for (UBYTE band = 0; band < mBands; ++band)
        WriteStatusBand(mMessage, 1 + BAND_RECORD_LENGTH * band, mUnit->GetBand(band));
    const int tail = 1 + BAND_RECORD_LENGTH * mBands;
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mUnit->IsBypassed()), tail);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mUnit->IsBandPass()), tail + 1);
    mMessage.SetDataBufferUWORD(mUnit->GetBandPassFrequency(), tail + 2);
}

void cSideChainPEQNetObject::PackageSettings()
{
    // Same layout as SetParametric reads. It differs from the status: no version byte, and the
    // fields for the whole filter come before the bands.
    mMessage.SetLength(SideChainDataLength(mBands));
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mUnit->IsBypassed()), 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mUnit->IsBandPass()), 1);
    mMessage.SetDataBufferUWORD(mUnit->GetBandPassFrequency(), 2);
    for (UBYTE band = 0; band < mBands; ++band)
        WriteBandRecord(mMessage, 4 + BAND_RECORD_LENGTH * band, mUnit->GetBand(band));
}

void cSideChainPEQNetObject::InformObjectsOfNewSettings()
{
    PackageSettings();
    InformAll(SC_P_PARAMETRIC_DATA);
}

void cSideChainPEQNetObject::BandFullDataInformObjects(UBYTE band)
{
    mMessage.SetLength(BAND_RECORD_LENGTH);
    WriteBandRecord(mMessage, 0, mUnit->GetBand(band));
    InformAll(SideChainBandParameter(FIELD_DATA, mBands, band));
}

void cSideChainPEQNetObject::Reset()
{
    // Unlike the setters, this announces the settings even if the defaults were already in force.
    mUnit->LoadDefaults();
    InformObjectsOfNewSettings();
}

void cSideChainPEQNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    // A newly connected object gets the full settings as a reply to itself alone; other parameters
    // are left to the base class.
    if (sourceMethod != SC_P_PARAMETRIC_DATA)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackageSettings();
    SendReply(connectionId, handle, destinationMethod);
}
