/*
 * Holds a name and a backlight colour for each channel of one strip type in non-volatile storage
 * and exposes each as a network parameter. Single edits arrive through the setters or through
 * EntrypointMessage, and mark the channel as changed. Whole-store messages go through SetStatus
 * and GetStatus, which work on arrays passed to them, so UpdateCurrentStore can run both on copies
 * without touching the live store. The recall filter, the scene update filter and the change flags
 * decide which channels such a message leaves alone.
 */
#include "QVTCommon/NameColourManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelNameMIDISender.h"
#include "QVTCommon/ChannelNameText.h"

#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace NameColourManagerDetail
{
// A full slot and not just a single NUL, so code that copies NAME_SLOT_SIZE bytes from a returned
// name stays inside it.
const char EMPTY_NAME[cNameColourManager::NAME_SLOT_SIZE] = {};

// The first 8 bytes of two names compare equal (as strncmp over 8 bytes).
bool SameName(const char *a, const char *b) { return strncmp(a, b, cNameColourManager::NAME_LENGTH) == 0; }
} // namespace NameColourManagerDetail

// Two parameters belong to each channel, all names first and then all colours. With 24 channels,
// offsets 0 to 23 from PARAMETER_BASE are names and 24 to 47 are colours.
cNameColourManager::cNameColourManager(const char *name, UBYTE numberOfChannels, eLCDBacklightColours defaultColour,
                                       const char *defaultPrefix, cNonVolatileStorageManager &storage,
                                       eChannelStripType stripType, UBYTE firstNumber)
    : cNetObject(name, UWORD(2 * numberOfChannels)), mNumberOfChannels(numberOfChannels),
      mFirstColourParameter(UWORD(PARAMETER_BASE + numberOfChannels)), mChannelStripType(stripType),
      mChannelNames(numberOfChannels, nullptr), mRecallFilter(numberOfChannels, false),
      mSceneUpdateFilter(numberOfChannels, false), mNameChanged(numberOfChannels, false),
      mColourChanged(numberOfChannels, false)
{
    // Requested in the order start mark, names, colours, end mark, so that the marks enclose the
    // data when storage is handed out in sequence. Changing the order or the sizes changes where
    // existing contents are looked for.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    for (char *&slot : mChannelNames)
        slot = static_cast<char *>(storage.AllocateBBSRAM(NAME_SLOT_SIZE));
    // Asks for at least one byte, so an object without channels does not make an allocation of
    // size zero.
    mChannelColours = static_cast<UBYTE *>(storage.AllocateBBSRAM(qMax<qint64>(numberOfChannels, 1)));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Wrong marks mean the contents can't be used, so defaults replace them. The marks are written
    // after Reset: if it is cut short, they are still wrong and the next start resets again.
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        Reset(defaultColour, defaultPrefix, firstNumber);
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    // A slot is text and a NUL: a damaged store never hands out an
    // unterminated name.
    for (char *slot : mChannelNames)
        slot[NAME_LENGTH] = 0;
}

cNameColourManager::~cNameColourManager() = default;

// Writes defaults straight into the store, without change flags, MIDI or publishing. A prefix "Ch"
// with first number 1 names channel 0 "Ch1"; a null prefix leaves just the number. The sum is made
// in int, so it does not wrap at 255.
void cNameColourManager::Reset(eLCDBacklightColours colour, const char *prefix, UBYTE firstNumber)
{
    for (UBYTE n = 0; n < mNumberOfChannels; ++n)
    {
        std::array<char, 32> text{};
        snprintf(text.data(), text.size(), "%s%d", prefix ? prefix : "", int(n) + int(firstNumber));
        StoreName(n, text.data(), int(text.size()));
        mChannelColours[n] = colour;
    }
}

// Returns the live slot, not a copy, so the text changes under the caller when the channel is
// renamed. An invalid channel gives an empty name, never null.
const char *cNameColourManager::GetChannelName(UBYTE channel) const
{
    return IsChannel(channel) ? mChannelNames[channel] : NameColourManagerDetail::EMPTY_NAME;
}

UBYTE cNameColourManager::GetChannelColour(UBYTE channel) const
{
    return IsChannel(channel) ? mChannelColours[channel] : UBYTE(LCD_BACKLIGHT_OFF);
}

// Does not check the channel; every caller has to do so first.
void cNameColourManager::StoreName(UBYTE channel, const char *text, int maximumLength)
{
    ChannelNameText::StoreInSlot(mChannelNames[channel], text, maximumLength);
}

void cNameColourManager::SendNameToMIDI(UBYTE channel, const char *text)
{
    if (mStageBoxMIDIManager)
        mStageBoxMIDIManager->SendChannelName(getChannelStripKey(channel), text);
}

void cNameColourManager::SetChannelName(UBYTE channel, const char *text)
{
    if (!IsChannel(channel) || !text)
    {
        ERR_TRACE("Invalid Channel Number %d", int(channel));
        return;
    }
    // An unchanged name ends here, before the flag, MIDI and publishing, so repeating a set
    // neither marks the channel nor causes traffic. Only 8 characters count: "Guitar L1" and
    // "Guitar L2" are the same name.
    if (NameColourManagerDetail::SameName(text, mChannelNames[channel]))
        return;
    mNameChanged[channel] = true;
    StoreName(channel, text, NAME_LENGTH);
    SendNameToMIDI(channel, text);
    InformOtherObjectsOfNewName(channel);
}

// Differs from SetChannelName in two ways: an equal name is still flagged and sent to MIDI, and
// listeners are not told. A caller that needs them told must call InformOtherObjectsOfNewName
// itself.
void cNameColourManager::StoreChannelName(UBYTE channel, const char *text)
{
    if (!IsChannel(channel) || !text)
    {
        ERR_TRACE("Invalid Channel Number %d", int(channel));
        return;
    }
    mNameChanged[channel] = true;
    StoreName(channel, text, NAME_LENGTH);
    SendNameToMIDI(channel, text);
}

void cNameColourManager::SetChannelColour(UBYTE channel, UBYTE colour)
{
    if (!IsChannel(channel))
    {
        ERR_TRACE("Invalid Channel Number %d", int(channel));
        return;
    }
    // As with names, setting the same colour again leaves the change flag alone and publishes
    // nothing.
    if (mChannelColours[channel] == colour)
        return;
    mColourChanged[channel] = true;
    mChannelColours[channel] = colour;
    InformOtherObjectsOfNewColour(channel);
}

// Stores and flags without publishing, even when the colour is the same.
void cNameColourManager::StoreChannelColour(UBYTE channel, UBYTE colour)
{
    if (!IsChannel(channel))
    {
        ERR_TRACE("Invalid Channel Number %d", int(channel));
        return;
    }
    mColourChanged[channel] = true;
    mChannelColours[channel] = colour;
}

void cNameColourManager::FillName(cJTNetMessage &message, const char *slot) const
{
    // The length is always the whole slot, whatever the length of the text, so a receiver gets a
    // fixed size with the NUL included.
    message.SetLength(NAME_SLOT_SIZE);
    memcpy(message.GetDataBuffer(), slot, NAME_SLOT_SIZE);
}

void cNameColourManager::InformOtherObjectsOfNewName(UBYTE channel)
{
    if (!IsChannel(channel))
        return;
    // Publishing uses mInformMessage while replies are built in mMessage, so telling listeners
    // does not overwrite a reply.
    FillName(mInformMessage, mChannelNames[channel]);
    Publish(UWORD(PARAMETER_BASE + channel), mInformMessage);
}

void cNameColourManager::InformOtherObjectsOfNewColour(UBYTE channel)
{
    if (!IsChannel(channel))
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mChannelColours[channel], 0);
    // Colour parameters start right after the last name parameter, matching the ranges
    // EntrypointMessage and UpdateNewObject test.
    Publish(UWORD(mFirstColourParameter + channel), mInformMessage);
}

sChannelStripKey cNameColourManager::getChannelStripKey(UWORD channel) const
{
    return {mChannelStripType, UBYTE(channel)};
}

void cNameColourManager::SetChannelRecallFilter(UBYTE channel, bool filtered)
{
    if (IsChannel(channel))
        mRecallFilter[channel] = filtered;
}

void cNameColourManager::SetSceneUpdateFilter(UBYTE channel, bool filtered)
{
    if (!IsChannel(channel))
    {
        ERR_TRACE("Invalid Channel Number %d", int(channel));
        return;
    }
    mSceneUpdateFilter[channel] = filtered;
}

// Clears only the scene update filter; the recall filter keeps its settings.
void cNameColourManager::ResetUpdateFilters() { mSceneUpdateFilter.assign(mNumberOfChannels, false); }

// Answers whether a whole-store message would skip this channel. Update 0 asks about a recall; any
// other value asks about a scene update, where the change flags replace the scene filter while
// tracking is on. SetStatus makes the same choice for itself, so the two must be changed together.
bool cNameColourManager::GetFilter(UBYTE update, UBYTE channel, const std::vector<bool> &changed) const
{
    if (!IsChannel(channel))
        return false;
    if (update == 0)
        return mRecallFilter[channel];
    return mTrackingChanges ? bool(changed[channel]) : bool(mSceneUpdateFilter[channel]);
}

bool cNameColourManager::GetChannelNameFilter(UBYTE update, UBYTE channel) const
{
    return GetFilter(update, channel, mNameChanged);
}

bool cNameColourManager::GetChannelColourFilter(UBYTE update, UBYTE channel) const
{
    return GetFilter(update, channel, mColourChanged);
}

void cNameColourManager::SetTrackingChanges(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Change tracking switch without its byte refused");
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    // Flags are cleared on switching off as well as on, so each tracking period starts with no
    // channel marked.
    mNameChanged.assign(mNumberOfChannels, false);
    mColourChanged.assign(mNumberOfChannels, false);
}

// Edits set the flags whether or not tracking is on, so a true answer alone does not show that
// tracking is active.
bool cNameColourManager::GetDirty() const
{
    for (UBYTE n = 0; n < mNumberOfChannels; ++n)
        if (mNameChanged[n] || mColourChanged[n])
            return true;
    return false;
}

void cNameColourManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The method number itself carries the channel. The two range tests also guarantee that the
    // channel is below mNumberOfChannels, which is why the handlers index without checking it.
    if (method >= PARAMETER_BASE && method < mFirstColourParameter)
    {
        SetNameFromMessage(message, UBYTE(method - PARAMETER_BASE));
        return;
    }
    if (method >= mFirstColourParameter && method < mFirstColourParameter + mNumberOfChannels)
    {
        SetColourFromMessage(message, UBYTE(method - mFirstColourParameter));
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        // Forced: every channel takes the message's values, filters or not. The "if not safed"
        // case below passes false and so respects the recall filter.
        SetStatus(message, mChannelNames.data(), mChannelColours, true, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message, mChannelNames.data(), mChannelColours);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, mChannelNames.data(), mChannelColours, false, false);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cNameColourManager::SetNameFromMessage(const cJTNetMessage &message, UBYTE channel)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty name for channel %d refused", int(channel));
        return;
    }
    // The text may come without its NUL: only the payload's own bytes are
    // read, and MIDI gets them as a terminated copy.
    const char *payload = message.GetDataBufferString(0);
    const std::string received(payload, ChannelNameText::BoundedLength(payload, message.GetLength()));
    // Unlike SetChannelName there is no test for an equal name: a repeated one is still flagged,
    // sent to MIDI and passed on.
    mNameChanged[channel] = true;
    StoreName(channel, received.c_str(), NAME_LENGTH);
    SendNameToMIDI(channel, received.c_str());
    // Passes on the message as it was received, so listeners may get a payload that is not a full
    // slot, unlike the ones FillName builds.
    InformOtherObjects(message);
}

void cNameColourManager::SetColourFromMessage(const cJTNetMessage &message, UBYTE channel)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty colour for channel %d refused", int(channel));
        return;
    }
    mColourChanged[channel] = true;
    mChannelColours[channel] = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

// Gives a new listener the current value of the one parameter it asked for, in the same form as a
// published change: a full slot for a name, one byte for a colour.
void cNameColourManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod >= PARAMETER_BASE && sourceMethod < mFirstColourParameter)
        FillName(mMessage, mChannelNames[sourceMethod - PARAMETER_BASE]);
    else if (sourceMethod >= mFirstColourParameter && sourceMethod < mFirstColourParameter + mNumberOfChannels)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mChannelColours[sourceMethod - mFirstColourParameter], 0);
    }
    else
    {
        ERR_TRACE("Method undefined at this level");
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// Replies with a version byte, then all name slots, then one colour byte per channel. For 2
// channels the colours start at 1 + 2 * NAME_SLOT_SIZE. SetStatus reads the same layout.
void cNameColourManager::GetStatus(const cJTNetMessage &request, char *const *names, const UBYTE *colours)
{
    mMessage.SetLength(UWORD(GetStatusLength()));
    mMessage.SetDataBufferUBYTE(NAME_COLOUR_MANAGER_VERSION, 0);
    UBYTE *buffer = mMessage.GetDataBuffer();
    for (int n = 0; n < mNumberOfChannels; ++n)
    {
        memcpy(buffer + 1 + NAME_SLOT_SIZE * n, names[n], NAME_SLOT_SIZE);
        buffer[1 + NAME_SLOT_SIZE * mNumberOfChannels + n] = colours[n];
    }
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// Applies a whole-store message to the given arrays. force ignores all filters; otherwise update
// selects the scene update rules over the recall filter. With update set, nothing is published or
// flagged, because the arrays are then copies and the live store has not changed.
void cNameColourManager::SetStatus(const cJTNetMessage &message, char *const *names, UBYTE *colours, bool force,
                                   bool update)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != NAME_COLOUR_MANAGER_VERSION)
    {
        ERR_TRACE("Bad version number in NameColourManager message, Version = %d",
                  message.GetLength() < 1 ? -1 : int(message.GetDataBufferUBYTE(0)));
        return;
    }
    // A short status is refused whole: its names would run into its
    // colours.
    if (message.GetLength() < GetStatusLength())
    {
        ERR_TRACE("NameColourManager status of %d bytes refused, %d needed", int(message.GetLength()),
                  GetStatusLength());
        return;
    }
    const std::vector<bool> *nameFilter = nullptr;
    const std::vector<bool> *colourFilter = nullptr;
    if (!force)
    {
        if (!update)
            nameFilter = colourFilter = &mRecallFilter;
        else if (mTrackingChanges)
        {
            // While tracking, a channel edited since tracking began is skipped and keeps the value
            // already in the array; the others take the message's value. Names and colours are
            // decided separately.
            nameFilter = &mNameChanged;
            colourFilter = &mColourChanged;
        }
        else
            nameFilter = colourFilter = &mSceneUpdateFilter;
    }
    // The filters and flags change below: decide every channel first.
    const std::vector<bool> skipName = nameFilter ? *nameFilter : std::vector<bool>(mNumberOfChannels, false);
    const std::vector<bool> skipColour = colourFilter ? *colourFilter : std::vector<bool>(mNumberOfChannels, false);
    for (UBYTE n = 0; n < mNumberOfChannels; ++n)
    {
        const char *text = message.GetDataBufferString(1 + NAME_SLOT_SIZE * n);
        if (skipName[n] || NameColourManagerDetail::SameName(text, names[n]))
            continue;
        ChannelNameText::StoreInSlot(names[n], text, NAME_LENGTH);
        if (!update)
        {
            // This publishes from the live slots and not from the names argument, so a call
            // without update has to pass the live arrays, as EntrypointMessage does.
            InformOtherObjectsOfNewName(n);
            mNameChanged[n] = true;
        }
    }
    for (UBYTE n = 0; n < mNumberOfChannels; ++n)
    {
        const UBYTE colour = message.GetDataBufferUBYTE(1 + NAME_SLOT_SIZE * mNumberOfChannels + n);
        if (skipColour[n] || colour == colours[n])
            continue;
        colours[n] = colour;
        if (!update)
        {
            InformOtherObjectsOfNewColour(n);
            mColourChanged[n] = true;
        }
    }
}

// Merges live edits into the stored scene sent in the request and replies with the result. If
// channel 3 was renamed while tracking, the reply has its live name; an untouched channel 4 comes
// back with the name from the request.
void cNameColourManager::UpdateCurrentStore(const cJTNetMessage &request)
{
    // With tracking on and no channel marked there is nothing to merge, so the requester gets an
    // empty failure reply and no status.
    if (mTrackingChanges && !GetDirty())
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    // Sized once and never resized afterwards, since names points into its elements and a
    // reallocation would leave those pointers dangling.
    std::vector<std::array<char, NAME_SLOT_SIZE>> nameCopies(mNumberOfChannels);
    std::vector<char *> names(mNumberOfChannels);
    std::vector<UBYTE> colours(mChannelColours, mChannelColours + mNumberOfChannels);
    for (UBYTE n = 0; n < mNumberOfChannels; ++n)
    {
        memcpy(nameCopies[n].data(), mChannelNames[n], NAME_SLOT_SIZE);
        names[n] = nameCopies[n].data();
    }
    // The copies start out as the live values, and SetStatus overwrites just the channels its
    // filter lets through. It must run before GetStatus, which sends whatever the copies then
    // hold.
    SetStatus(request, names.data(), colours.data(), false, true);
    GetStatus(request, names.data(), colours.data());
}
