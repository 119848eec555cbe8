/*
 * Keeps a local copy of one selector's state and turns user edits into messages that change it.
 * The UI methods pack their arguments into bytes and post them to the object's own handle, and
 * EntrypointMessage sorts what arrives by parameter number, so edits and linked updates meet in
 * one place. An edit of the source list changes and compacts it under mSourceMutex, releases the
 * mutex, then publishes the keys and after them the entry data; the publishing methods lock again,
 * so the release must come first. The output text is derived separately, from the output key, the
 * mixer configuration and the channel found for them. None of these methods holds two of the
 * object's three mutexes at once.
 */
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelNameText.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QByteArray>
#include <QMutexLocker>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstring>

// Off borrows the input channel type, so code that only looks at the type takes it for a used
// entry. It fills a place in the list, is no gap, and has to be tested with IsOff before any rule
// that works on types.
const sChannelStripKey cSourceSelectorClient::OFF_KEY = {INPUT_CHANNEL, 255};

namespace SourceSelectorClientDetail
{
// Shared by all clients in the process and null until SetShortNameLookup is called. It is atomic
// because it may be set while another thread is building a description.
std::atomic<cSourceSelectorClient::tShortNameLookup> gShortNameLookup{nullptr};

constexpr int N = cSourceSelectorClient::NUMBER_OF_SOURCES;

bool IsIndex(int index) { return index >= 0 && index < N; }

// Writes at most 8 bytes of `text` (read no further than `available`) and a
// NUL into `slot`.
void StoreName(std::array<char, cSourceSelectorClient::NAME_LENGTH + 1> &slot, const char *text, size_t available)
{
    const size_t limit = available < size_t(cSourceSelectorClient::NAME_LENGTH) ? available
                                                                                 : cSourceSelectorClient::NAME_LENGTH;
    const size_t length = ChannelNameText::BoundedLength(text, limit);
    // The whole slot is cleared first because names are compared and published as full 9 byte
    // arrays. Without it, "Vox" stored over "Source12" would keep old bytes behind its NUL and
    // count as a different name from a clean "Vox".
    slot.fill(0);
    memcpy(slot.data(), text, length);
}

// Output types that are mixes with a channel of their own.
bool IsMixOutput(eChannelStripType type)
{
    // The range test depends on the order of the enumerators: a channel type inserted between
    // MONO_GROUP_CHANNEL and MAIN_CHANNEL becomes a mix output here without further change.
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}
} // namespace SourceSelectorClientDetail

void cSourceSelectorClient::SetShortNameLookup(tShortNameLookup lookup)
{
    SourceSelectorClientDetail::gShortNameLookup = lookup;
}

cSourceSelectorClient::cSourceSelectorClient(UBYTE selector, const char *objectName, const char *rackPrefix,
                                             cChannelManager *channels, const cUINameColourManager *names)
    : QObject(nullptr), cNetObject(objectName, NUMBER_OF_PARAMETERS), mSelector(selector), mChannels(channels),
      mNames(names)
{
    // The default names are written without mSourceMutex, so they must be in place before
    // CreateAssignments, after which linked values can arrive on the dispatch thread. The longest,
    // "Source19", fills the 8 bytes exactly.
    for (int n = 0; n < NUMBER_OF_SOURCES; ++n)
    {
        char name[16];
        snprintf(name, sizeof(name), "Source%d", n);
        SourceSelectorClientDetail::StoreName(mSources[size_t(n)].mName, name, sizeof(name));
    }
    CreateAssignments(rackPrefix);
    SetOuputDescriptionKey();
}

cSourceSelectorClient::~cSourceSelectorClient() = default;

void cSourceSelectorClient::CreateAssignments(const char *rackPrefix)
{
    char name[64];
    // Selectors count from 0 but the controller names from 1, so selector 0 links to controller
    // number 1.
    snprintf(name, sizeof(name), SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, int(mSelector) + 1);
    const std::string controller = std::string(rackPrefix ? rackPrefix : "") + name;
    const std::string own = GetName();
    // The same number is used at both ends of a link, so the PARAM_ values have to agree with
    // those of the controller. The three REQUEST_ numbers are not linked: they are only for
    // messages the client sends to itself.
    auto link = [&](UWORD parameter) { RequestParameterLink(controller, parameter, own, parameter, true, true); };
    cSyscallPollLocker lock;
    link(PARAM_SOURCES);
    link(PARAM_OUTPUT);
    for (UWORD n = 0; n < NUMBER_OF_SOURCES; ++n)
    {
        link(UWORD(PARAM_ON_LEVEL + n));
        link(UWORD(PARAM_NAME + n));
        link(UWORD(PARAM_COLOUR + n));
    }
    link(PARAM_FADE_IN_TIME);
    link(PARAM_FADE_OUT_TIME);
}

// ---- getters

sChannelStripKey cSourceSelectorClient::GetOutputChannelStripKey() const
{
    QMutexLocker lock(&mOutputMutex);
    return mOutput;
}

QString cSourceSelectorClient::GetOutputDescription() const
{
    QMutexLocker lock(&mDescriptionMutex);
    return mOutputDescription;
}

// The indexed getters accept any index. Outside 0 to 19 they answer a neutral value (unused key,
// empty name, 0) and do not touch the array.
sChannelStripKey cSourceSelectorClient::GetSourceChannelStripKey(int index) const
{
    if (!SourceSelectorClientDetail::IsIndex(index))
    {
        ERR_TRACE("SourceChannel %d < %d", index, NUMBER_OF_SOURCES);
        return UNUSED_CHANNEL_KEY;
    }
    QMutexLocker lock(&mSourceMutex);
    return mSources[size_t(index)].mKey;
}

QString cSourceSelectorClient::GetSourceChannelName(int index) const
{
    if (!SourceSelectorClientDetail::IsIndex(index))
        return QString();
    QMutexLocker lock(&mSourceMutex);
    // The conversion reads up to the NUL, which is there even for a name of 8 characters because
    // the slot has a ninth byte that StoreName leaves at zero.
    return QString::fromLatin1(mSources[size_t(index)].mName.data());
}

UBYTE cSourceSelectorClient::GetSourceChannelColour(int index) const
{
    if (!SourceSelectorClientDetail::IsIndex(index))
        return 0;
    QMutexLocker lock(&mSourceMutex);
    return mSources[size_t(index)].mColour;
}

GAIN cSourceSelectorClient::GetSourceOnLevel(int index) const
{
    if (!SourceSelectorClientDetail::IsIndex(index))
        return 0;
    QMutexLocker lock(&mSourceMutex);
    return mSources[size_t(index)].mOnLevel;
}

UWORD cSourceSelectorClient::GetFadeInTime() const
{
    QMutexLocker lock(&mSourceMutex);
    return mFadeInTime;
}

UWORD cSourceSelectorClient::GetFadeOutTime() const
{
    QMutexLocker lock(&mSourceMutex);
    return mFadeOutTime;
}

// ---- user requests

void cSourceSelectorClient::PostToSelf(UWORD method, const UBYTE *bytes, int length)
{
    // The bytes are copied into the message, so callers can pass a local array. Source and
    // destination are both this object's handle, which brings the message back through
    // EntrypointMessage.
    cJTNetMessage message{UWORD(length)};
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(length));
    memcpy(message.GetDataBuffer(), bytes, size_t(length));
    SyscallSendMessage(message);
}

void cSourceSelectorClient::UISetOutputChannelStripKey(const sChannelStripKey &key)
{
    const UBYTE bytes[2] = {UBYTE(key.mChannelStripType), key.mChannelStripNumber};
    PostToSelf(REQUEST_SET_OUTPUT, bytes, 2);
}

// The index travels as one byte and is checked on arrival, not here: -1 is sent as 255, which
// SetSourceFromUI refuses.
void cSourceSelectorClient::UISetSourceChannelStripKey(int index, const sChannelStripKey &key, bool takeNameAndColour)
{
    const UBYTE bytes[4] = {UBYTE(index), UBYTE(key.mChannelStripType), key.mChannelStripNumber,
                            UBYTE(takeNameAndColour ? 1 : 0)};
    PostToSelf(REQUEST_SET_SOURCE, bytes, 4);
}

// Unlike a set request, an index beyond the list is not refused on arrival: NormalisedIndex turns
// it into the last entry or the first empty one.
void cSourceSelectorClient::UISwapSourceChannelStripKey(int first, int second)
{
    const UBYTE bytes[2] = {UBYTE(first), UBYTE(second)};
    PostToSelf(REQUEST_SWAP, bytes, 2);
}

void cSourceSelectorClient::UISetSourceChannelName(int index, const QString &text)
{
    // The index is added to the parameter number, so it has to be checked before posting: 0x1016 +
    // 20 is 0x102A, the colour of source 0.
    if (!SourceSelectorClientDetail::IsIndex(index))
    {
        ERR_TRACE("SourceChannel %d < %d", index, NUMBER_OF_SOURCES);
        return;
    }
    // Latin-1 has one byte per character, so cutting at 8 bytes cannot split one. The buffer
    // starts as zeros, which pads short names and keeps the ninth byte as the NUL.
    UBYTE bytes[NAME_LENGTH + 1] = {};
    const QByteArray latin1 = text.toLatin1().left(NAME_LENGTH);
    memcpy(bytes, latin1.constData(), size_t(latin1.size()));
    PostToSelf(UWORD(PARAM_NAME + index), bytes, NAME_LENGTH + 1);
}

void cSourceSelectorClient::UISetSourceChannelColour(int index, UBYTE colour)
{
    // Same reason as for names: 0x102A + 20 would be 0x103E, the fade in time.
    if (!SourceSelectorClientDetail::IsIndex(index))
    {
        ERR_TRACE("SourceChannel %d < %d", index, NUMBER_OF_SOURCES);
        return;
    }
    PostToSelf(UWORD(PARAM_COLOUR + index), &colour, 1);
}

// ---- list rules

bool cSourceSelectorClient::CanSetSourceChannelStripKey(const sChannelStripKey &key) const
{
    // Off comes first because it may occur in several entries; the duplicate search below would
    // refuse the second one.
    if (IsOff(key))
        return true;
    // An aux output refuses aux and main sources before anything else is considered. Clearing an
    // entry (NO_CHANNEL_STRIP) is allowed for every output, and must be answered before the
    // search, since empty entries share that type.
    if (IsAux(GetOutputChannelStripKey()))
    {
        if (IsInvalidForAux(key))
            return false;
        if (key.mChannelStripType == NO_CHANNEL_STRIP)
            return true;
    }
    else if (key.mChannelStripType == NO_CHANNEL_STRIP)
        return true;
    QMutexLocker lock(&mSourceMutex);
    for (const sSource &source : mSources)
        if (source.mKey == key)
            return false;
    return true;
}

bool cSourceSelectorClient::InvalidChannelsPresent() const
{
    QMutexLocker lock(&mSourceMutex);
    for (const sSource &source : mSources)
        if (IsInvalidForAux(source.mKey))
            return true;
    return false;
}

// A gap is an empty entry with a used one somewhere after it. Used, used, empty, used answers 2;
// used, used and then only empty entries answers 20, because a free tail is no gap. The result is
// therefore not the next free place.
int cSourceSelectorClient::FirstGap() const
{
    bool emptySeen = false;
    int firstEmpty = NUMBER_OF_SOURCES;
    for (int n = 0; n < NUMBER_OF_SOURCES; ++n)
    {
        const bool empty = mSources[size_t(n)].mKey.mChannelStripType == NO_CHANNEL_STRIP;
        if (empty && !emptySeen)
        {
            emptySeen = true;
            firstEmpty = n;
        }
        else if (!empty && emptySeen)
            return firstEmpty;
    }
    return NUMBER_OF_SOURCES;
}

int cSourceSelectorClient::FindIndexOfFirstUnusedGap() const
{
    QMutexLocker lock(&mSourceMutex);
    return FirstGap();
}

// Exchanges whole entries, so name, colour and on level travel with the key. The caller holds the
// source mutex and passes indices already within the list.
void cSourceSelectorClient::Swap(int first, int second) { std::swap(mSources[size_t(first)], mSources[size_t(second)]); }

// With A, empty, empty, B the first pass carries entry 1 to position 19 and leaves A, empty, B;
// the second leaves A, B. Each pass takes one empty entry out from before the last used one, so
// the loop ends. The answer stays 1, the first gap found: entries before it have not moved, while
// those from it onwards may have.
int cSourceSelectorClient::CollapseIfRequired()
{
    // The first gap in turn travels whole to the last entry: used entries
    // keep their order, and the empty ones, which keep names of their own,
    // end in the order the gaps were moved.
    const int moved = FirstGap();
    for (int gap = moved; gap < NUMBER_OF_SOURCES; gap = FirstGap())
        for (int n = gap; n + 1 < NUMBER_OF_SOURCES; ++n)
            Swap(n, n + 1);
    return moved;
}

// Maps a requested position to one that keeps the list free of gaps. With entries 0 to 2 used, 1
// stays 1, while 7 walks back over the empty entries to 3, and 200 is first taken as 19 and also
// ends at 3. In a full list 200 stays at 19.
int cSourceSelectorClient::NormalisedIndex(int index) const
{
    if (!SourceSelectorClientDetail::IsIndex(index))
        index = NUMBER_OF_SOURCES - 1;
    if (mSources[size_t(index)].mKey.mChannelStripType != NO_CHANNEL_STRIP)
        return index;
    while (index > 0 && mSources[size_t(index - 1)].mKey.mChannelStripType == NO_CHANNEL_STRIP)
        --index;
    return index;
}

// Runs when the output has become an aux. With A, an aux, B, entry 1 is reset completely, name,
// colour and level included, and the collapse gives A, B and answers 1, so the data of entries 1
// to 19 is published again.
void cSourceSelectorClient::TrimAllInvalidChannels()
{
    int moved;
    {
        QMutexLocker lock(&mSourceMutex);
        for (sSource &source : mSources)
            if (IsInvalidForAux(source.mKey))
                source = sSource();
        moved = CollapseIfRequired();
    }
    // The list of keys goes out before the data of the entries, and both calls lock mSourceMutex
    // themselves. A QMutex is not recursive by default, so calling them inside the block above
    // would deadlock.
    InformAllOfSourceChannelAssignments();
    for (int n = moved; n < NUMBER_OF_SOURCES; ++n)
        InformAllOfSourceChannelDataChanges(n);
}

// ---- informs

void cSourceSelectorClient::InformAllOfSourceChannelAssignments()
{
    // All keys go out as one message of 40 bytes, entry n at bytes 2n and 2n + 1;
    // SetSourcesFromNetwork reads the same layout.
    mInformMessage.SetLength(2 * NUMBER_OF_SOURCES);
    {
        QMutexLocker lock(&mSourceMutex);
        for (int n = 0; n < NUMBER_OF_SOURCES; ++n)
        {
            mInformMessage.SetDataBufferUBYTE(UBYTE(mSources[size_t(n)].mKey.mChannelStripType), 2 * n);
            mInformMessage.SetDataBufferUBYTE(mSources[size_t(n)].mKey.mChannelStripNumber, 2 * n + 1);
        }
    }
    Publish(PARAM_SOURCES, mInformMessage);
    emit SourcesChanged(mSelector);
}

void cSourceSelectorClient::InformAllOfSourceChannelDataChanges(int index)
{
    // Works from a copy so that the mutex is free while publishing and emitting: a directly
    // connected slot may call a getter, which locks it again.
    sSource source;
    {
        QMutexLocker lock(&mSourceMutex);
        source = mSources[size_t(index)];
    }
    // One message object serves the three parameters in turn, so each has to be filled and
    // published before the next is begun. The lengths are 9, 1 and 2 bytes.
    mInformMessage.SetLength(NAME_LENGTH + 1);
    memcpy(mInformMessage.GetDataBuffer(), source.mName.data(), NAME_LENGTH + 1);
    Publish(UWORD(PARAM_NAME + index), mInformMessage);
    emit SourcesChannelNameChanged(mSelector, UBYTE(index));
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(source.mColour, 0);
    Publish(UWORD(PARAM_COLOUR + index), mInformMessage);
    emit SourcesChannelColourChanged(mSelector, UBYTE(index));
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(GainToUWORD(source.mOnLevel), 0);
    Publish(UWORD(PARAM_ON_LEVEL + index), mInformMessage);
}

// Publishes entry data after an edit. If nothing collapsed (moved is 20) only the touched entries
// asked for are sent, once if both are the same. Otherwise everything from moved to 19 is sent,
// and a touched entry gets its own call only if it lies below moved. With moved 1, lower 1 and
// higher 5, the loop covers both.
void cSourceSelectorClient::InformDataAfterMove(int moved, int lower, int higher, bool informLower, bool informHigher)
{
    if (moved == NUMBER_OF_SOURCES)
    {
        if (informLower)
            InformAllOfSourceChannelDataChanges(lower);
        if (informHigher && higher != lower)
            InformAllOfSourceChannelDataChanges(higher);
        return;
    }
    if (informLower && lower < moved)
        InformAllOfSourceChannelDataChanges(lower);
    if (informHigher && higher < moved && higher != lower)
        InformAllOfSourceChannelDataChanges(higher);
    for (int n = moved; n < NUMBER_OF_SOURCES; ++n)
        InformAllOfSourceChannelDataChanges(n);
}

// ---- messages

void cSourceSelectorClient::EntrypointMessage(cJTNetMessage &message)
{
    // The three indexed blocks follow each other without holes: levels 0x1002 to 0x1015, names
    // 0x1016 to 0x1029, colours 0x102A to 0x103D. Each subtraction therefore gives 0 to 19, and
    // the store methods rely on this and do not check the index.
    const UWORD method = message.mMethod;
    if (method >= PARAM_ON_LEVEL && method < PARAM_NAME)
        StoreOnLevelFromNetwork(message, method - PARAM_ON_LEVEL);
    // A rename or recolour the client posted to itself is stored and passed
    // on exactly like one from the rack: its sender is the client itself,
    // so the rack's controller is among the listeners told.
    else if (method >= PARAM_NAME && method < PARAM_COLOUR)
        StoreNameFromNetwork(message, method - PARAM_NAME);
    else if (method >= PARAM_COLOUR && method < PARAM_FADE_IN_TIME)
        StoreColourFromNetwork(message, method - PARAM_COLOUR);
    else
        switch (method)
        {
        case PARAM_SOURCES:
            SetSourcesFromNetwork(message);
            break;
        case PARAM_OUTPUT:
            SetOutputFromNetwork(message);
            break;
        case PARAM_FADE_IN_TIME:
        case PARAM_FADE_OUT_TIME:
            if (message.GetLength() < 2)
            {
                ERR_TRACE("Source selector time of %d bytes refused", int(message.GetLength()));
                break;
            }
            {
                QMutexLocker lock(&mSourceMutex);
                (method == PARAM_FADE_IN_TIME ? mFadeInTime : mFadeOutTime) = message.GetDataBufferUWORD(0);
            }
            InformOtherObjects(message);
            break;
        case REQUEST_SET_OUTPUT:
            SetOutputFromUI(message);
            break;
        case REQUEST_SET_SOURCE:
            SetSourceFromUI(message);
            break;
        case REQUEST_SWAP:
            SwapFromUI(message);
            break;
        default:
            cNetObject::EntrypointMessage(message);
        }
}

void cSourceSelectorClient::SetSourcesFromNetwork(const cJTNetMessage &message)
{
    if (message.GetLength() < 2 * NUMBER_OF_SOURCES)
    {
        ERR_TRACE("Source selector list of %d bytes refused", int(message.GetLength()));
        return;
    }
    {
        // All keys are replaced under one lock, so a getter cannot see half of an old list and
        // half of a new one. Names, colours and levels stay in their positions, as they have
        // parameters of their own.
        QMutexLocker lock(&mSourceMutex);
        for (int n = 0; n < NUMBER_OF_SOURCES; ++n)
            mSources[size_t(n)].mKey = {eChannelStripType(message.GetDataBufferUBYTE(2 * n)),
                                        message.GetDataBufferUBYTE(2 * n + 1)};
    }
    emit SourcesChanged(mSelector);
}

void cSourceSelectorClient::SetOutputFromNetwork(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Source selector output of %d bytes refused", int(message.GetLength()));
        return;
    }
    // The answer of SetOutputKey is not used here: the source list is trimmed only when the output
    // is changed by a user request.
    SetOutputKey({eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)});
    InformOtherObjects(message);
}

void cSourceSelectorClient::StoreOnLevelFromNetwork(const cJTNetMessage &message, int index)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Source selector level of %d bytes refused", int(message.GetLength()));
        return;
    }
    const GAIN level = UWORDToGain(message.GetDataBufferUWORD(0));
    bool changed;
    {
        QMutexLocker lock(&mSourceMutex);
        changed = mSources[size_t(index)].mOnLevel != level;
        mSources[size_t(index)].mOnLevel = level;
    }
    // Only a real change is signalled to the screens, but the message is passed on to the other
    // objects either way. Names and colours follow the same pattern.
    if (changed)
        emit SourcesOnLevelChanged(mSelector, UBYTE(index));
    InformOtherObjects(message);
}

void cSourceSelectorClient::StoreNameFromNetwork(const cJTNetMessage &message, int index)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty source selector name refused");
        return;
    }
    bool changed;
    {
        QMutexLocker lock(&mSourceMutex);
        // Left uninitialised because StoreName fills all 9 bytes. A message without a NUL is
        // handled too, as its length limits the reading.
        std::array<char, NAME_LENGTH + 1> name;
        SourceSelectorClientDetail::StoreName(name, message.GetDataBufferString(0), message.GetLength());
        changed = name != mSources[size_t(index)].mName;
        mSources[size_t(index)].mName = name;
    }
    if (changed)
        emit SourcesChannelNameChanged(mSelector, UBYTE(index));
    InformOtherObjects(message);
}

void cSourceSelectorClient::StoreColourFromNetwork(const cJTNetMessage &message, int index)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty source selector colour refused");
        return;
    }
    bool changed;
    {
        QMutexLocker lock(&mSourceMutex);
        changed = mSources[size_t(index)].mColour != message.GetDataBufferUBYTE(0);
        mSources[size_t(index)].mColour = message.GetDataBufferUBYTE(0);
    }
    if (changed)
        emit SourcesChannelColourChanged(mSelector, UBYTE(index));
    InformOtherObjects(message);
}

// Stores the key and answers true only for the step from a non-aux to an aux output. An unchanged
// key ends early without a signal, and going from one aux to another answers false, since the list
// already had to obey the aux rules.
bool cSourceSelectorClient::SetOutputKey(const sChannelStripKey &key)
{
    sChannelStripKey old;
    {
        QMutexLocker lock(&mOutputMutex);
        old = mOutput;
        if (old == key)
            return false;
        mOutput = key;
    }
    // Called after mOutputMutex is released, because it reads the key back through
    // GetOutputChannelStripKey, which locks the same mutex.
    SetOuputDescriptionKey();
    emit OutputChanged(mSelector, key);
    return IsAux(key) && !IsAux(old);
}

void cSourceSelectorClient::SetOutputFromUI(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Source selector output request of %d bytes refused", int(message.GetLength()));
        return;
    }
    const sChannelStripKey key{eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)};
    // The order of the two tests matters: SetOutputKey does the storing and has to run every time,
    // while the search for invalid sources is needed only when the output has just become an aux.
    if (SetOutputKey(key) && InvalidChannelsPresent())
        TrimAllInvalidChannels();
    // The output is published even if the key was unchanged, and after any trimmed list.
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    mInformMessage.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
    Publish(PARAM_OUTPUT, mInformMessage);
}

void cSourceSelectorClient::SetSourceFromUI(const cJTNetMessage &message)
{
    if (message.GetLength() < 4)
    {
        ERR_TRACE("Source selector source request of %d bytes refused", int(message.GetLength()));
        return;
    }
    const int requested = message.GetDataBufferUBYTE(0);
    if (!SourceSelectorClientDetail::IsIndex(requested))
    {
        ERR_TRACE("SourceChannel %d < %d", requested, NUMBER_OF_SOURCES);
        return;
    }
    const sChannelStripKey key{eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2)};
    const bool take = message.GetDataBufferUBYTE(3) != 0;
    QString name;
    UBYTE colour = 0;
    // Name and colour are fetched before the source mutex is taken, so the name manager is not
    // called while it is held. Off gets a fixed name and colour 0; an empty key, or no name
    // manager, leaves an empty name and colour 0.
    if (take)
    {
        if (IsOff(key))
            name = QStringLiteral("Off");
        else if (key.mChannelStripType != NO_CHANNEL_STRIP && mNames != nullptr)
        {
            name = mNames->GetName(key);
            colour = UBYTE(mNames->GetLCDBacklightColour(key));
        }
    }
    int index;
    int moved;
    {
        QMutexLocker lock(&mSourceMutex);
        // Setting a source beyond the used entries appends it: with 3 sources, a request for entry
        // 12 lands on entry 3.
        index = NormalisedIndex(requested);
        sSource &entry = mSources[size_t(index)];
        // Setting the same key again changes and publishes nothing, so a name the user has typed
        // survives. Off is let through, and with `take` it gets its name, colour and level afresh.
        if (entry.mKey == key && !IsOff(key))
            return;
        entry.mKey = key;
        // Without `take` the position keeps its name, colour and on level and only the key is
        // exchanged.
        if (take)
        {
            const QByteArray latin1 = name.toLatin1();
            SourceSelectorClientDetail::StoreName(entry.mName, latin1.constData(), size_t(latin1.size()));
            entry.mColour = colour;
            entry.mOnLevel = 0;
        }
        // Clearing an entry in the middle opens a gap. With entries 0 to 4 used, clearing 2 brings
        // 3 and 4 down to 2 and 3 and answers 2.
        moved = CollapseIfRequired();
    }
    InformAllOfSourceChannelAssignments();
    InformDataAfterMove(moved, index, index, take, false);
}

void cSourceSelectorClient::SwapFromUI(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("Source selector swap request of %d bytes refused", int(message.GetLength()));
        return;
    }
    int lower;
    int higher;
    int moved;
    {
        QMutexLocker lock(&mSourceMutex);
        // The bytes are not range checked because NormalisedIndex accepts any value. Two different
        // empty positions both become the first empty one, so swapping them counts as equal and
        // ends below.
        const int first = NormalisedIndex(message.GetDataBufferUBYTE(0));
        const int second = NormalisedIndex(message.GetDataBufferUBYTE(1));
        if (first == second)
            return;
        lower = std::min(first, second);
        higher = std::max(first, second);
        // Swapping with an empty position moves a source to the end: A, B, C with 0 and 7 becomes
        // 0 and 3, giving empty, B, C, A, and the collapse makes it B, C, A.
        Swap(first, second);
        moved = CollapseIfRequired();
    }
    InformAllOfSourceChannelAssignments();
    InformDataAfterMove(moved, lower, higher, true, true);
}

void cSourceSelectorClient::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    // Answers the parameters that are a single word, converting a level to the word form it has in
    // messages. The getters do the locking; all other numbers go to the base class.
    UWORD value;
    if (sourceMethod == PARAM_FADE_IN_TIME)
        value = GetFadeInTime();
    else if (sourceMethod == PARAM_FADE_OUT_TIME)
        value = GetFadeOutTime();
    else if (sourceMethod >= PARAM_ON_LEVEL && sourceMethod < PARAM_NAME)
        value = GainToUWORD(GetSourceOnLevel(sourceMethod - PARAM_ON_LEVEL));
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(value, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// ---- output description

void cSourceSelectorClient::NewMixerConfiguration(const sMixerConfigurationSettings &configuration)
{
    {
        QMutexLocker lock(&mDescriptionMutex);
        mConfiguration = configuration;
    }
    // The output key may be the same, but whether its mix exists can have changed, so the channel
    // is looked up again.
    SetOuputDescriptionKey();
}

void cSourceSelectorClient::SetOuputDescriptionKey()
{
    // The channels belong to the GUI thread: a change that arrives on the
    // dispatch thread follows its output channel from there.
    if (QThread::currentThread() != thread())
    {
        // Nothing is captured but `this`: the queued call reads the output key when it runs, so
        // after several quick changes the last one wins. Qt drops the call if the object is
        // destroyed first.
        QMetaObject::invokeMethod(this, [this] { SetOuputDescriptionKey(); }, Qt::QueuedConnection);
        return;
    }
    const sChannelStripKey output = GetOutputChannelStripKey();
    {
        QMutexLocker lock(&mDescriptionMutex);
        // The old channel has to be let go first, or its renames would go on triggering the
        // description after the output has moved. With no connection made yet this does nothing.
        QObject::disconnect(mOutputNameConnection);
        mOutputChannel = nullptr;
        if (mChannels && SourceSelectorClientDetail::IsMixOutput(output.mChannelStripType) &&
            mConfiguration.DoesMixChannelExist(output))
            mOutputChannel = mChannels->GetChannel(output);
        // The right half of a pair is described by its left half.
        if (mOutputChannel && !mOutputChannel->IsLeftHandSide() && mOutputChannel->GetPairedChannel())
            mOutputChannel = mOutputChannel->GetPairedChannel();
        if (mOutputChannel)
            mOutputNameConnection =
                connect(mOutputChannel.data(), &cChannel::nameChanged, this, &cSourceSelectorClient::SetOuputDescription);
    }
    // Outside the block because SetOuputDescription locks mDescriptionMutex itself. It also runs
    // alone, as the slot for a rename of the followed channel.
    SetOuputDescription();
}

void cSourceSelectorClient::SetOuputDescription()
{
    const sChannelStripKey output = GetOutputChannelStripKey();
    QString text;
    if (SourceSelectorClientDetail::IsMixOutput(output.mChannelStripType))
    {
        QMutexLocker lock(&mDescriptionMutex);
        // The QPointer becomes null when the channel is destroyed, so this covers both a mix that
        // was not found and one that has gone since.
        if (mOutputChannel)
            text = mOutputChannel->GetName();
        else
        {
            // Read once into a local, so the pointer tested is the one called. With a short name
            // of "Aux" and channel number 4 the text is "Aux:5 - NA", as channels are shown
            // counting from 1.
            const tShortNameLookup shortName = SourceSelectorClientDetail::gShortNameLookup;
            text = QStringLiteral("%1:%2 - NA")
                       .arg(shortName ? shortName(output.mChannelStripType) : QString())
                       .arg(int(output.mChannelStripNumber) + 1);
        }
    }
    else if (output.mChannelStripType == NO_CHANNEL_STRIP)
        text = QStringLiteral("Unassigned");
    else
        text = QStringLiteral("Unknown");
    {
        QMutexLocker lock(&mDescriptionMutex);
        mOutputDescription = text;
    }
    // Emitted with the mutex released, so a directly connected slot can call GetOutputDescription.
    emit OutputDescriptionChanged(mSelector, text);
}
