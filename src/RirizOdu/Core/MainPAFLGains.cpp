/*
 * Holds the PAFL routing in non-volatile storage and serves it to the net. Parameter messages and
 * whole-status messages are checked for length, targets are also checked for legality, and only
 * then do the stored arrays change. A single parameter is passed on in the message it arrived in,
 * while a whole status ends in InformObjectsOfNewSettings, which re-sends the full map. FillValue
 * encodes one parameter both for that re-send and for the answer to a newly linked object. Replies
 * are built in mMessage and change notices in mInformMessage.
 */
#include "RirizOdu/Core/MainPAFLGains.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "RirizOdu/Core/StorageRegion.h"
#include "RirizOdu/Core/StoredValueCheck.h"

namespace MainPAFLGains
{
// One left and one right word for each pair of channel and bus. Allocation and SetDefaults both
// use this count, so they cover the same words.
constexpr int GAIN_WORDS = cMainPAFLGains::NUMBER_OF_CHANNELS * 2 * cMainPAFLGains::NUMBER_OF_PAFLS;
constexpr int TARGET_BYTES = MainPAFLGainsProtocol::STATUS_TARGET_BYTES;
} // namespace MainPAFLGains

cMainPAFLGains::cMainPAFLGains(cNonVolatileStorageManager &storage)
    : cNetObject(MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::NUMBER_OF_PARAMETERS)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mTargets = AllocateStorageRegion<sTarget>(storage, NUMBER_OF_PAFLS);
    mGains = AllocateStorageRegion<UWORD>(storage, MainPAFLGains::GAIN_WORDS);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    // Without matching sentinels the stored contents are not trusted and are replaced. The
    // sentinels are written after the defaults, so a start cut off before that fails this check
    // again next time.
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                     MainPAFLGainsProtocol::OBJECT_NAME))
    {
        SetDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // Matching sentinels do not prove that each target is legal, so targets are checked one by one
    // and a bad one falls back alone. Gains need no such pass, as any 16-bit word is accepted.
    StoredValueCheck::cRepair(GetName())
        .Check("target PAFL mix", mTargets, NUMBER_OF_PAFLS,
               [](const sTarget &target) { return IsLegalTarget(target.mStripType, target.mNumber); },
               sTarget{DEFAULT_TARGET_TYPE, 0});
}

// The one rule for targets, shared by the boot repair, the single-parameter setter and the status
// reader, so that none of them lets in what another would refuse.
bool cMainPAFLGains::IsLegalTarget(SLONG stripType, int number)
{
    if (!IsMixProcessorStripType(stripType) || number < 0)
        return false;
    const int mixes = sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES;
    switch (stripType)
    {
    case MAIN_CHANNEL:
        return number < NUMBER_OF_CHANNELS;
    // A stereo strip counts as two mixes, so 64 mixes leave the numbers 0 to 31.
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return number < mixes / 2;
    default:
        return number < mixes;
    }
}

cMainPAFLGains::~cMainPAFLGains() = default;

// Changes storage only and informs nobody; a caller with listeners would have to send the new
// values itself.
void cMainPAFLGains::SetDefaults()
{
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
        mTargets[bus] = {DEFAULT_TARGET_TYPE, 0};
    for (int i = 0; i < MainPAFLGains::GAIN_WORDS; ++i)
        mGains[i] = 0;
}

void cMainPAFLGains::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = MainPAFLGainsProtocol;
    const UWORD method = message.mMethod;
    if (method >= P::TARGET && method < P::TARGET + P::NUMBER_OF_PARAMETERS)
    {
        // Only upper bounds are tested, which relies on the three ranges following one another as
        // targets, left gains, right gains. The subtraction turns the parameter number into a bus
        // or a gain index.
        if (method < P::LEFT_GAIN)
            SetTargetPAFLMixChannel(message, method - P::TARGET);
        else if (method < P::RIGHT_GAIN)
            SetMainPAFLLeftGain(message, method - P::LEFT_GAIN);
        else
            SetMainPAFLRightGain(message, method - P::RIGHT_GAIN);
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

// Takes the strip type from byte 0 and the number from byte 1. The bus is not checked here; the
// range test in EntrypointMessage bounds it.
void cMainPAFLGains::SetTargetPAFLMixChannel(const cJTNetMessage &message, int bus)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Main PAFL target of %d bytes refused", int(message.GetLength()));
        return;
    }
    const SLONG type = message.GetDataBufferUBYTE(0);
    const UBYTE number = message.GetDataBufferUBYTE(1);
    // The type is judged before the number, so a refusal reports the value at fault and the number
    // is weighed only against a valid type.
    if (!StoredValueCheck::Accept(IsMixProcessorStripType(type), GetName(), "target PAFL mix type", type) ||
        !StoredValueCheck::Accept(IsLegalTarget(type, number), GetName(), "target PAFL mix number", number))
        return;
    mTargets[bus] = {type, number};
    InformOtherObjects(message);
}

// The parameter index counts buses within channels. With ten buses, index 23 is channel 2, bus 3,
// and lands in word 2 * 20 + 3 = 43, the word GetLeftGain(2, 3) reads.
void cMainPAFLGains::SetMainPAFLLeftGain(const cJTNetMessage &message, int index)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Main PAFL gain of %d bytes refused", int(message.GetLength()));
        return;
    }
    mGains[(index / NUMBER_OF_PAFLS) * 2 * NUMBER_OF_PAFLS + index % NUMBER_OF_PAFLS] =
        message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cMainPAFLGains::SetMainPAFLRightGain(const cJTNetMessage &message, int index)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Main PAFL gain of %d bytes refused", int(message.GetLength()));
        return;
    }
    // The right gains of a channel sit one run of buses after its left ones: index 23 gives (2 * 2
    // + 1) * 10 + 3 = 53. This must stay in step with GetRightGain.
    mGains[(index / NUMBER_OF_PAFLS * 2 + 1) * NUMBER_OF_PAFLS + index % NUMBER_OF_PAFLS] =
        message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

// The inverse of the three setters: it writes the same bytes they read. Outside the map it returns
// false and leaves the message untouched.
bool cMainPAFLGains::FillValue(UWORD parameter, cJTNetMessage &message) const
{
    namespace P = MainPAFLGainsProtocol;
    if (parameter < P::TARGET || parameter >= P::TARGET + P::NUMBER_OF_PARAMETERS)
        return false;
    message.SetLength(2);
    if (parameter < P::LEFT_GAIN)
    {
        const sTarget &target = mTargets[parameter - P::TARGET];
        message.SetDataBufferUBYTE(UBYTE(target.mStripType), 0);
        message.SetDataBufferUBYTE(target.mNumber, 1);
        return true;
    }
    // Both gain ranges use the same index, so one division yields channel and bus for either side.
    const int index = parameter < P::RIGHT_GAIN ? parameter - P::LEFT_GAIN : parameter - P::RIGHT_GAIN;
    const UWORD word = parameter < P::RIGHT_GAIN ? GetLeftGain(index / NUMBER_OF_PAFLS, index % NUMBER_OF_PAFLS)
                                                 : GetRightGain(index / NUMBER_OF_PAFLS, index % NUMBER_OF_PAFLS);
    message.SetDataBufferUWORD(word, 0);
    return true;
}

void cMainPAFLGains::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A parameter is answered at once with its present value; anything else is left to the base
    // class.
    if (!FillValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cMainPAFLGains::InformObjectsOfNewSettings()
{
    // These notices stem from no single request, so connection and source are set to invalid. The
    // setters, by contrast, pass on a message that still carries its sender's.
    const auto inform = [this](UWORD parameter) {
        FillValue(parameter, mInformMessage);
        mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
        mInformMessage.mSource = INVALID_HANDLE;
        mInformMessage.mMethod = parameter;
        InformOtherObjects(mInformMessage);
    };
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
        inform(MainPAFLGainsProtocol::Target(bus));
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
        for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
        {
            inform(MainPAFLGainsProtocol::LeftGain(channel, bus));
            inform(MainPAFLGainsProtocol::RightGain(channel, bus));
        }
}

// Lays out the version byte, two bytes of target per bus, then the gains. SetStatus reads the same
// layout, so the two must change together.
void cMainPAFLGains::GetStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(MainPAFLGainsProtocol::STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(MainPAFLGainsProtocol::STATUS_VERSION, 0);
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
    {
        mMessage.SetDataBufferUBYTE(UBYTE(mTargets[bus].mStripType), 1 + 2 * bus);
        mMessage.SetDataBufferUBYTE(mTargets[bus].mNumber, 2 + 2 * bus);
        for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
        {
            // A bus takes 24 bytes: six channels of a left and a right word. Bus 1, channel 2
            // starts 24 + 8 = 32 bytes into the gains, with its right word at 34. The message runs
            // bus by bus although storage runs channel by channel.
            const int at = 1 + MainPAFLGains::TARGET_BYTES + 24 * bus + 4 * channel;
            mMessage.SetDataBufferUWORD(GetLeftGain(channel, bus), at);
            mMessage.SetDataBufferUWORD(GetRightGain(channel, bus), at + 2);
        }
    }
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cMainPAFLGains::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Main PAFL gains status without a version");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    // A newer layout is unknown and is refused before anything is stored; older versions go on
    // below.
    if (version > MainPAFLGainsProtocol::STATUS_VERSION)
    {
        ERR_TRACE("Version number mismatch: %d", int(version));
        return;
    }
    // A short status is refused whole: a part-applied routing would be
    // worse than the one in use.
    const bool withTargets = version == MainPAFLGainsProtocol::STATUS_VERSION;
    // Every version below the current one is read as having no target table, and so needs fewer
    // bytes. A longer message passes, its surplus ignored.
    const int needed = withTargets ? MainPAFLGainsProtocol::STATUS_LENGTH
                                   : MainPAFLGainsProtocol::STATUS_LENGTH_WITHOUT_TARGETS;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("Main PAFL gains status of %d bytes, version %d needs %d", int(message.GetLength()), int(version),
                  needed);
        return;
    }
    int at = 1;
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
    {
        // An older status says nothing about targets, so each bus goes to the default instead of
        // keeping a target that belonged to other gains.
        if (!withTargets)
        {
            mTargets[bus] = sTarget{DEFAULT_TARGET_TYPE, 0};
            continue;
        }
        // A target that is no mix, or past the strips of its type, keeps the
        // bus's target in force; the rest of the status is still taken.
        const SLONG type = message.GetDataBufferUBYTE(1 + 2 * bus);
        const UBYTE number = message.GetDataBufferUBYTE(2 + 2 * bus);
        if (StoredValueCheck::Accept(IsMixProcessorStripType(type), GetName(), "status target PAFL mix type", type) &&
            StoredValueCheck::Accept(IsLegalTarget(type, number), GetName(), "status target PAFL mix number", number))
            mTargets[bus] = sTarget{type, number};
    }
    // Moves the read position from just after the version to the first gain; an older status has
    // its gains there already.
    if (withTargets)
        at += MainPAFLGains::TARGET_BYTES;
    for (int bus = 0; bus < NUMBER_OF_PAFLS; ++bus)
        for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel, at += 4)
        {
            mGains[channel * 2 * NUMBER_OF_PAFLS + bus] = message.GetDataBufferUWORD(at);
            mGains[(channel * 2 + 1) * NUMBER_OF_PAFLS + bus] = message.GetDataBufferUWORD(at + 2);
        }
    // Sent only once everything is stored. A refused target goes out too, with the value that
    // stayed in force.
    InformObjectsOfNewSettings();
}
