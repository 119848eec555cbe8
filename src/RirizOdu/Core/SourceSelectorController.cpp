/*
 * Feeds one aux or matrix output from a list of sources, with one source selected at a time. Each
 * slot has a current gain that is linked to the matching gain parameter of a mixer, so the audio
 * is switched by moving these gains: selecting a slot sends its gain to the stored level and the
 * others to off, at once or stepwise in ActionTick. The settings live in non-volatile storage and
 * arrive as single parameters or as one status block. The links are derived from the output, the
 * sources and both configurations, so CreateAssignments(true) has to run before any of these
 * change and CreateAssignments(false) after.
 */
#include "RirizOdu/Core/SourceSelectorController.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelNameText.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "RirizOdu/Core/StorageRegion.h"

#include <cstdio>
#include <cstring>

namespace SourceSelectorControllerDetail
{
// Two bytes per source: the channel strip type, then its number.
constexpr int SOURCE_LIST_BYTES = 2 * cSourceSelectorController::NUMBER_OF_SOURCES;
constexpr int NUMBER_OF_INPUTS = InputMixerProtocol::NUMBER_OF_INPUTS;
constexpr UBYTE NO_INPUT = 255;
// A fade moves one frame on every fourth tick.
constexpr int TICKS_PER_STEP = 4;
// Status offsets.
constexpr int AT_OUTPUT = 1;
// The offsets leave 40 bytes each for sources and levels and 180 for names, which fits twenty
// sources with name slots of nine bytes. A change to either size has to move the offsets after it
// as well.
constexpr int AT_SOURCES = 3;
constexpr int AT_LEVELS = 43;
constexpr int AT_FADE_IN = 83;
constexpr int AT_FADE_OUT = 85;
constexpr int AT_SELECTED = 87;
constexpr int AT_NAMES = 88;
constexpr int AT_COLOURS = 268;

// A fade time's frame count: about time / 256 seconds at 50 frames a second.
UWORD FramesForFadeTime(UWORD time) { return UWORD(ULONG(time) * 50 / 256); }

bool IsAux(eChannelStripType type) { return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL; }
bool IsMatrix(eChannelStripType type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }
} // namespace SourceSelectorControllerDetail

cSourceSelectorController::cSourceSelectorController(const char *name, cNonVolatileStorageManager &storage,
                                                     const sMixerConfigurationSettings &mixerConfiguration,
                                                     const sInputConfigurationSettings &inputConfiguration)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true), mMixerConfiguration(mixerConfiguration),
      mInputConfiguration(inputConfiguration)
{
    // The sentinels are allocated first and last around the fields, and the stored values are
    // accepted only if both match.
    mSentinelBeginning = AllocateStorageRegion<UWORD>(storage);
    mOutput = AllocateStorageRegion<sChannelStripKey>(storage);
    mSources = AllocateStorageRegion<sChannelStripKey>(storage, NUMBER_OF_SOURCES);
    mLevels = AllocateStorageRegion<GAIN>(storage, NUMBER_OF_SOURCES);
    mFadeInTime = AllocateStorageRegion<UWORD>(storage);
    mFadeOutTime = AllocateStorageRegion<UWORD>(storage);
    mSelected = AllocateStorageRegion<UBYTE>(storage);
    mNames = AllocateStorageRegion<char>(storage, NAME_SLOT_SIZE * NUMBER_OF_SOURCES);
    mColours = AllocateStorageRegion<UBYTE>(storage, NUMBER_OF_SOURCES);
    mSentinelEnd = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        // The defaults are written before the sentinels, so a store is not marked as valid until
        // its contents are.
        SetDefaults();
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    // A damaged store never hands out an unterminated name or a selection
    // past the last slot.
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
        mNames[NAME_SLOT_SIZE * i + NAME_LENGTH] = 0;
    if (*mSelected >= NUMBER_OF_SOURCES)
        *mSelected = 0;

    // This may move the selection to slot 0, so it comes before the loop that sets the gains from
    // the selection.
    UpdateNumberOfSources();
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        // No fade at start-up: the selected slot begins at its level and the others at off.
        const GAIN gain = i == *mSelected ? mLevels[i] : sGainXFade::GAIN_OFF;
        mFades[i].mGain = gain;
        mFades[i].mTarget = gain;
    }
    mTickDivider = SourceSelectorControllerDetail::TICKS_PER_STEP;
    // The links come last, when the current gains they carry have been set.
    CreateAssignments(false);
}

cSourceSelectorController::~cSourceSelectorController() = default;

// With the output and all slots unused no links are made, and fade times of 0 make a selection
// switch at once.
void cSourceSelectorController::SetDefaults()
{
    *mOutput = UNUSED_CHANNEL_KEY;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        mSources[i] = UNUSED_CHANNEL_KEY;
        mLevels[i] = 0;
        char name[32];
        snprintf(name, sizeof(name), "Source%d", i);
        StoreChannelName(UBYTE(i), name, int(sizeof(name)));
        mColours[i] = 0;
    }
    *mSelected = 0;
    *mFadeInTime = 0;
    *mFadeOutTime = 0;
}

// Gives NO_MIX for a channel without a mix in the present configuration; callers test for it
// before they build a parameter number.
UBYTE cSourceSelectorController::MixNumber(const sChannelStripKey &key) const
{
    return mMixerConfiguration.GetNumberOfMixChannel(key);
}

// Inputs count from 0 and pair up as 0 and 1, 2 and 3 and so on. Input 5 is odd and belongs to
// pair 2, so it is a right-hand channel if mStereo[2] is set. The range check comes before the
// index, because the number may come straight from a message.
bool cSourceSelectorController::IsRightHandInput(const sChannelStripKey &key) const
{
    const UBYTE n = key.mChannelStripNumber;
    return key.mChannelStripType == INPUT_CHANNEL && n < SourceSelectorControllerDetail::NUMBER_OF_INPUTS &&
           (n & 1) != 0 && mInputConfiguration.mStereo[n / 2] != 0;
}

// Requests the link of each usable slot, or with `remove` takes the same links away again. The
// links are not recorded anywhere: removal works them out anew from the present output, sources
// and configurations. If one of these were changed first, the removal would name other links and
// the old ones would stay.
void cSourceSelectorController::CreateAssignments(bool remove)
{
    using namespace SourceSelectorControllerDetail;
    const eChannelStripType outputType = mOutput->mChannelStripType;
    if (outputType == NO_CHANNEL_STRIP || (!IsAux(outputType) && !IsMatrix(outputType)))
        return;
    // The mix number of the output picks the send or matrix gain within each source's block of
    // parameters.
    const UBYTE out = MixNumber(*mOutput);
    if (out == sMixerConfigurationSettings::NO_MIX)
        return;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        const sChannelStripKey &source = mSources[i];
        const char *destination = nullptr;
        UWORD parameter = 0;
        switch (source.mChannelStripType)
        {
        case INPUT_CHANNEL:
            // Inputs past the 128 channels would land in other blocks of the
            // mixers' maps; right-hand channels follow their left partner.
            if (source.mChannelStripNumber >= NUMBER_OF_INPUTS || IsRightHandInput(source))
                continue;
            // An aux output uses the input mixer's send gains, a matrix output the matrix gains of
            // the proxy.
            destination = IsAux(outputType) ? InputMixerProtocol::OBJECT_NAME : InputToMatrixProxyProtocol::OBJECT_NAME;
            parameter = IsAux(outputType) ? InputMixerProtocol::SendGain(source.mChannelStripNumber, out)
                                          : InputToMatrixProxyProtocol::MatrixGain(source.mChannelStripNumber, out);
            break;
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL:
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL:
        case MAIN_CHANNEL:
        {
            const bool group =
                source.mChannelStripType == MONO_GROUP_CHANNEL || source.mChannelStripType == STEREO_GROUP_CHANNEL;
            // Only a group feeds an aux; groups, auxes and mains feed a matrix.
            if (IsAux(outputType) && !group)
                continue;
            const UBYTE m = MixNumber(source);
            // A source without a mix keeps its slot in the list but gets no link.
            if (m == sMixerConfigurationSettings::NO_MIX)
                continue;
            destination = MixMixerProtocol::OBJECT_NAME;
            parameter = IsAux(outputType) ? MixMixerProtocol::SendGain(m, out) : MixMixerProtocol::MatrixGain(m, out);
            break;
        }
        default:
            continue;
        }
        // The slot number i, not the channel, picks the current gain, so a source that moves to
        // another slot needs a new link.
        RequestParameterLink(GetName(), UWORD(PARAM_CURRENT_GAIN + i), destination, parameter, false, true, remove);
    }
}

// Counts the used slots and keeps the selection below that count. With three slots used, a
// selection of 3 is past the last one, 2, and goes back to slot 0; with none used the selection is
// left alone. The count is compared with slot numbers, so the list is expected to fill from slot 0
// without gaps.
void cSourceSelectorController::UpdateNumberOfSources()
{
    MarkChanged();
    int count = 0;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
        count += mSources[i].mChannelStripType != NO_CHANNEL_STRIP;
    mNumberOfSources = UBYTE(count);
    if (count != 0 && *mSelected > count - 1)
    {
        // SetSource does not publish the selection itself, so it is sent here.
        SetSource(0);
        Send(PARAM_SELECTED);
    }
    Send(PARAM_NUMBER_OF_SOURCES);
}

// Selects a slot and gives all gains a new target: the stored level for this slot, off for the
// others. The caller publishes the selection. With a fade the gains are left where they are, so a
// selection made during a fade goes on from the gains reached so far.
void cSourceSelectorController::SetSource(UBYTE source)
{
    if (source >= NUMBER_OF_SOURCES)
        return;
    MarkChanged();
    *mSelected = source;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        sGainXFade &fade = mFades[i];
        fade.mTarget = i == source ? mLevels[i] : sGainXFade::GAIN_OFF;
        // The product is formed in 32 bits, as 65535 * 50 does not fit a UWORD. A time of 256
        // gives 50 frames; 6 gives 300 / 256 = 1 frame, and 5 gives 250 / 256 = 0. The fade-in
        // time is for the new source, the fade-out time for the rest.
        const UWORD frames =
            SourceSelectorControllerDetail::FramesForFadeTime(i == source ? *mFadeInTime : *mFadeOutTime);
        // A time too short for one frame switches at once, as 0 does.
        if (frames != 0)
        {
            // Starts the stepping in ActionTick, which clears the flag when no gain is moving any
            // more.
            mFadeRunning = true;
            fade.CalculateFrameDelta(frames);
        }
        else
        {
            fade.mGain = fade.mTarget;
            fade.mDelta = 0;
            SendLevel(UBYTE(i));
        }
    }
}

// Steps the running fades. Without a fade it returns before the divider is touched, so that a fade
// started from rest waits a full four ticks for its first step.
void cSourceSelectorController::ActionTick()
{
    if (!mFadeRunning)
        return;
    if (--mTickDivider > 0)
        return;
    mTickDivider = SourceSelectorControllerDetail::TICKS_PER_STEP;
    bool stepped = false;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        if (!mFades[i].IsRamping())
            continue;
        // Each step is published, which is how the mixers follow the fade through the links.
        mFades[i].RampGain();
        SendLevel(UBYTE(i));
        stepped = true;
    }
    // The fade ends on a step that finds no gain ramping, one step after the last gain has
    // arrived.
    if (!stepped)
        mFadeRunning = false;
}

// Takes right-hand channels of stereo pairs out of the list, since they follow their left partner.
// Returns whether the list was altered; the caller then recounts the sources and publishes
// sources, names and colours. It changes sources that links depend on, so the links must have been
// removed before.
bool cSourceSelectorController::CheckForAndRemoveStereoRHS()
{
    bool removed = false;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        const sChannelStripKey &source = mSources[i];
        if (source.mChannelStripNumber == SourceSelectorControllerDetail::NO_INPUT || !IsRightHandInput(source))
            continue;
        for (int j = i; j < NUMBER_OF_SOURCES - 1; ++j)
        {
            mSources[j] = mSources[j + 1];
            memcpy(mNames + NAME_SLOT_SIZE * j, mNames + NAME_SLOT_SIZE * (j + 1), NAME_SLOT_SIZE);
            mColours[j] = mColours[j + 1];
        }
        // The shift leaves the last slot with the same source as the one before it, so it is
        // cleared.
        mSources[NUMBER_OF_SOURCES - 1] = UNUSED_CHANNEL_KEY;
        removed = true;
    }
    return removed;
}

// `maximumLength` bounds the source text, which need not end in a zero: the message handler passes
// the payload length and SetStatus the name length. A slot out of range or a null text is ignored.
void cSourceSelectorController::StoreChannelName(UBYTE source, const char *text, int maximumLength)
{
    if (source >= NUMBER_OF_SOURCES || !text)
        return;
    MarkChanged();
    ChannelNameText::StoreInSlot(mNames + NAME_SLOT_SIZE * source, text, maximumLength);
}

void cSourceSelectorController::StoreChannelColour(UBYTE source, UBYTE colour)
{
    if (source >= NUMBER_OF_SOURCES)
        return;
    MarkChanged();
    mColours[source] = colour;
}

// Publishes the current gain of the slot, which moves during a fade, not the stored level under
// PARAM_LEVEL.
void cSourceSelectorController::SendLevel(UBYTE source)
{
    if (source < NUMBER_OF_SOURCES)
        Send(UWORD(PARAM_CURRENT_GAIN + source));
}

// Uses mInformMessage, so that publishing leaves alone the replies that are built in mMessage. A
// parameter that FillValue does not know is not published.
void cSourceSelectorController::Send(UWORD parameter)
{
    if (FillValue(parameter, mInformMessage))
        Publish(parameter, mInformMessage);
}

void cSourceSelectorController::SendNames()
{
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
        Send(UWORD(PARAM_NAME + i));
}

void cSourceSelectorController::SendColours()
{
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
        Send(UWORD(PARAM_COLOUR + i));
}

// Encodes one parameter's present value, both for publishing and for answering a new link, so that
// the two cannot differ in format. Returns false for an unknown parameter and leaves the message
// untouched.
bool cSourceSelectorController::FillValue(UWORD parameter, cJTNetMessage &message) const
{
    if (parameter == PARAM_SOURCES)
    {
        message.SetLength(SourceSelectorControllerDetail::SOURCE_LIST_BYTES);
        for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
        {
            message.SetDataBufferUBYTE(UBYTE(mSources[i].mChannelStripType), 2 * i);
            message.SetDataBufferUBYTE(mSources[i].mChannelStripNumber, 2 * i + 1);
        }
    }
    else if (parameter == PARAM_OUTPUT)
    {
        message.SetLength(2);
        message.SetDataBufferUBYTE(UBYTE(mOutput->mChannelStripType), 0);
        message.SetDataBufferUBYTE(mOutput->mChannelStripNumber, 1);
    }
    else if (parameter >= PARAM_LEVEL && parameter < PARAM_LEVEL + NUMBER_OF_SOURCES)
    {
        message.SetLength(2);
        // Single gains travel in the converted UWORD form; the status block holds the same levels
        // as plain signed words.
        message.SetDataBufferUWORD(GainToUWORD(mLevels[parameter - PARAM_LEVEL]), 0);
    }
    else if (parameter >= PARAM_NAME && parameter < PARAM_NAME + NUMBER_OF_SOURCES)
    {
        message.SetLength(NAME_SLOT_SIZE);
        // The whole slot is sent, so the message length does not depend on the text.
        memcpy(message.GetDataBuffer(), GetSourceName(parameter - PARAM_NAME), NAME_SLOT_SIZE);
    }
    else if (parameter >= PARAM_COLOUR && parameter < PARAM_COLOUR + NUMBER_OF_SOURCES)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(mColours[parameter - PARAM_COLOUR], 0);
    }
    else if (parameter == PARAM_FADE_IN_TIME || parameter == PARAM_FADE_OUT_TIME)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(parameter == PARAM_FADE_IN_TIME ? *mFadeInTime : *mFadeOutTime, 0);
    }
    else if (parameter == PARAM_NUMBER_OF_SOURCES || parameter == PARAM_SELECTED)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(parameter == PARAM_SELECTED ? *mSelected : mNumberOfSources, 0);
    }
    else if (parameter >= PARAM_CURRENT_GAIN && parameter < PARAM_CURRENT_GAIN + NUMBER_OF_SOURCES)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(mFades[parameter - PARAM_CURRENT_GAIN].mGain), 0);
    }
    else
        return false;
    return true;
}

// Answers a new link with the present value of its parameter, so the other side need not wait for
// a change. Methods that FillValue does not know go to the base class.
void cSourceSelectorController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (!FillValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// EntrypointMessage has checked the payload length. The type bytes are taken over as they are;
// CreateAssignments makes no link for a type it does not handle. The recount comes last because it
// may change the selection, and the gains sent for that then have the new links to travel on.
void cSourceSelectorController::SetSourceSelectSources(const cJTNetMessage &message)
{
    CreateAssignments(true);
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
        mSources[i] = {eChannelStripType(message.GetDataBufferUBYTE(2 * i)), message.GetDataBufferUBYTE(2 * i + 1)};
    CreateAssignments(false);
    UpdateNumberOfSources();
}

void cSourceSelectorController::SetSourceSelectOutputChannel(const cJTNetMessage &message)
{
    CreateAssignments(true);
    *mOutput = {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    // Marked here because no recount follows that would do it.
    MarkChanged();
    CreateAssignments(false);
}

// Checks the payload length, then stores the value and passes the message on to the linked
// objects. The blocks for levels, names and colours are each bounded by the first parameter of the
// next block, so an index stays below NUMBER_OF_SOURCES only while the blocks lie back to back.
void cSourceSelectorController::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SourceSelectorControllerDetail;
    const UWORD method = message.mMethod;
    const int length = message.GetLength();
    // Every parameter's smallest payload; a shorter one is refused.
    int needed = 0;
    if (method == PARAM_SOURCES)
        needed = SOURCE_LIST_BYTES;
    else if (method == PARAM_OUTPUT || (method >= PARAM_LEVEL && method < PARAM_NAME) ||
             method == PARAM_FADE_IN_TIME || method == PARAM_FADE_OUT_TIME ||
             (method >= PARAM_CURRENT_GAIN && method < PARAM_CURRENT_GAIN + NUMBER_OF_SOURCES))
        needed = 2;
    else if ((method >= PARAM_NAME && method < PARAM_FADE_IN_TIME) || method == PARAM_SELECTED)
        needed = 1;
    // Methods outside these blocks need 0 bytes here and check their own length where they read a
    // payload.
    if (length < needed)
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), unsigned(method), length, needed);
        return;
    }

    if (method == PARAM_SOURCES)
    {
        SetSourceSelectSources(message);
        InformOtherObjects(message);
    }
    else if (method == PARAM_OUTPUT)
    {
        SetSourceSelectOutputChannel(message);
        InformOtherObjects(message);
    }
    else if (method >= PARAM_LEVEL && method < PARAM_NAME)
    {
        const int i = method - PARAM_LEVEL;
        mLevels[i] = UWORDToGain(message.GetDataBufferUWORD(0));
        // A new level for the selected slot takes effect at once, without a fade. For the other
        // slots it is just stored and becomes the target when they are selected.
        if (i == *mSelected)
        {
            mFades[i].mGain = mLevels[i];
            mFades[i].mTarget = mLevels[i];
            SendLevel(UBYTE(i));
        }
        MarkChanged();
        InformOtherObjects(message);
    }
    else if (method >= PARAM_NAME && method < PARAM_COLOUR)
    {
        StoreChannelName(UBYTE(method - PARAM_NAME), message.GetDataBufferString(0), length);
        InformOtherObjects(message);
    }
    else if (method >= PARAM_COLOUR && method < PARAM_FADE_IN_TIME)
    {
        StoreChannelColour(UBYTE(method - PARAM_COLOUR), message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
    }
    else if (method == PARAM_FADE_IN_TIME || method == PARAM_FADE_OUT_TIME)
    {
        *(method == PARAM_FADE_IN_TIME ? mFadeInTime : mFadeOutTime) = message.GetDataBufferUWORD(0);
        // A new time counts from the next selection, as SetSource works out the frame steps.
        MarkChanged();
        InformOtherObjects(message);
    }
    else if (method == PARAM_SELECTED)
    {
        const UBYTE value = message.GetDataBufferUBYTE(0);
        // A slot at or past the count of used sources is ignored, and so is the slot already
        // selected, which would otherwise start its fades anew. In neither case are other objects
        // informed.
        if (value < mNumberOfSources && value != *mSelected)
        {
            SetSource(value);
            InformOtherObjects(message);
        }
    }
    else if (method >= PARAM_CURRENT_GAIN && method < PARAM_CURRENT_GAIN + NUMBER_OF_SOURCES)
        mFades[method - PARAM_CURRENT_GAIN].mGain = UWORDToGain(message.GetDataBufferUWORD(0));
    else
        switch (method)
        {
        case M_ALL_SET_CURRENT_STORE:
            SetStatus(message);
            break;
        case M_ALL_GET_CURRENT_STORE:
            GetStatus(message);
            break;
        // On a scene-safe object the status is dropped without a reply.
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            if (!mSceneSafe)
                SetStatus(message);
            break;
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
            // If nothing has changed since tracking was switched, the empty failure reply spares
            // the requester the whole status. Without tracking the full status is sent.
            if (mTrackingChanges && !mChangedSinceTracking)
            {
                mMessage.SetLength(0);
                mMessage.mSource = GetHandle();
                SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
            }
            else
                GetStatus(message);
            break;
        case M_CURRENT_STORE_TRACKING_CHANGES:
            if (length < 1)
            {
                ERR_TRACE("%s: change tracking switch without its byte refused", GetName());
                break;
            }
            mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
            // Each switch of tracking, on or off, starts with nothing changed.
            mChangedSinceTracking = false;
            break;
        default:
            cNetObject::EntrypointMessage(message);
        }
}

// Packs all stored settings into one block that SetStatus can read back. The current gains are
// left out, as they only reflect the state of a fade.
void cSourceSelectorController::GetStatus(const cJTNetMessage &request)
{
    using namespace SourceSelectorControllerDetail;
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(SOURCE_SELECTOR_CONTROLLER_VERSION, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mOutput->mChannelStripType), AT_OUTPUT);
    mMessage.SetDataBufferUBYTE(mOutput->mChannelStripNumber, AT_OUTPUT + 1);
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        mMessage.SetDataBufferUBYTE(UBYTE(mSources[i].mChannelStripType), AT_SOURCES + 2 * i);
        mMessage.SetDataBufferUBYTE(mSources[i].mChannelStripNumber, AT_SOURCES + 2 * i + 1);
        mMessage.SetDataBufferSWORD(mLevels[i], AT_LEVELS + 2 * i);
        memcpy(mMessage.GetDataBuffer() + AT_NAMES + NAME_SLOT_SIZE * i, GetSourceName(i), NAME_SLOT_SIZE);
        mMessage.SetDataBufferUBYTE(mColours[i], AT_COLOURS + i);
    }
    mMessage.SetDataBufferUWORD(*mFadeInTime, AT_FADE_IN);
    mMessage.SetDataBufferUWORD(*mFadeOutTime, AT_FADE_OUT);
    mMessage.SetDataBufferUBYTE(*mSelected, AT_SELECTED);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cSourceSelectorController::SetStatus(const cJTNetMessage &message)
{
    using namespace SourceSelectorControllerDetail;
    // The version is tested before the length, so a block of another version is reported as such.
    // Nothing has been altered when either check fails.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != SOURCE_SELECTOR_CONTROLLER_VERSION)
    {
        ERR_TRACE("Mismatch version numbers");
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused, %d needed", GetName(), int(message.GetLength()), STATUS_LENGTH);
        return;
    }
    // The links still match the old output and sources here, so they have to go before those are
    // overwritten.
    CreateAssignments(true);
    const sChannelStripKey output = {eChannelStripType(message.GetDataBufferUBYTE(AT_OUTPUT)),
                                     message.GetDataBufferUBYTE(AT_OUTPUT + 1)};
    // Compared before the new value is stored, to know later whether to publish it.
    const bool outputChanged = output != *mOutput;
    *mOutput = output;
    bool sourcesChanged = false;
    bool namesChanged = false;
    bool coloursChanged = false;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        const sChannelStripKey source = {eChannelStripType(message.GetDataBufferUBYTE(AT_SOURCES + 2 * i)),
                                         message.GetDataBufferUBYTE(AT_SOURCES + 2 * i + 1)};
        sourcesChanged |= source != mSources[i];
        mSources[i] = source;
        mLevels[i] = message.GetDataBufferSWORD(AT_LEVELS + 2 * i);
    }
    *mFadeInTime = message.GetDataBufferUWORD(AT_FADE_IN);
    *mFadeOutTime = message.GetDataBufferUWORD(AT_FADE_OUT);
    // A selection byte of 200 becomes 0. One that is in range but past the used sources, such as 7
    // with five in use, is set to 0 by UpdateNumberOfSources below.
    const UBYTE selected = message.GetDataBufferUBYTE(AT_SELECTED);
    *mSelected = selected < NUMBER_OF_SOURCES ? selected : 0;
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
    {
        const char *text = message.GetDataBufferString(AT_NAMES + NAME_SLOT_SIZE * i);
        // The comparison stops at the terminator, so different bytes behind equal texts do not
        // count as a change.
        if (strncmp(text, GetSourceName(i), NAME_LENGTH) != 0)
        {
            namesChanged = true;
            StoreChannelName(UBYTE(i), text, NAME_LENGTH);
        }
        const UBYTE colour = message.GetDataBufferUBYTE(AT_COLOURS + i);
        coloursChanged |= colour != mColours[i];
        mColours[i] = colour;
    }
    // The block may have been saved under another stereo setting, so its sources are checked
    // against the present one before links are made.
    const bool removed = CheckForAndRemoveStereoRHS();
    CreateAssignments(false);
    UpdateNumberOfSources();

    // Published once all fields are in place. The output, sources, names and colours go out only
    // if they changed, or, except for the output, if a right-hand channel was removed; the rest is
    // sent without a comparison.
    if (outputChanged)
        Send(PARAM_OUTPUT);
    if (sourcesChanged || removed)
        Send(PARAM_SOURCES);
    for (int i = 0; i < NUMBER_OF_SOURCES; ++i)
        Send(UWORD(PARAM_LEVEL + i));
    Send(PARAM_FADE_IN_TIME);
    Send(PARAM_FADE_OUT_TIME);
    Send(PARAM_SELECTED);
    if (namesChanged || removed)
        SendNames();
    if (coloursChanged || removed)
        SendColours();
}

// The same channel key can have another mix number in the new configuration, so the old links must
// be removed while the old configuration still applies.
void cSourceSelectorController::NewMixerConfiguration(const sMixerConfigurationSettings &configuration)
{
    CreateAssignments(true);
    mMixerConfiguration = configuration;
    CreateAssignments(false);
}

// Pairing inputs 4 and 5, for example, makes input 5 a right-hand channel and takes it off the
// list. Splitting the pair later does not bring it back.
void cSourceSelectorController::NewInputStereoConfiguration(const sInputConfigurationSettings &configuration)
{
    CreateAssignments(true);
    mInputConfiguration = configuration;
    if (CheckForAndRemoveStereoRHS())
    {
        UpdateNumberOfSources();
        Send(PARAM_SOURCES);
        SendNames();
        SendColours();
    }
    // Made from the shortened list, this also links a listed input that was a right-hand channel
    // until its pair was split.
    CreateAssignments(false);
}
