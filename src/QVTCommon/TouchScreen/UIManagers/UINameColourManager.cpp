/*
 * Mirrors the names and colours of channel strips held by rack and surface objects, and tells
 * listeners when one changes. A local change is stored, queued for sending and announced;
 * ActionTick later publishes the queued keys. A message from a unit is stored and announced but
 * not queued, then passed on to other objects. Both paths build their events under the data lock
 * and call listeners after releasing it. The data locks are taken before the queue and listener
 * locks, and the call-state lock before a listener lock; new code has to keep that order.
 */
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QThread>

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"

#include <QMutexLocker>

#include <cstring>

namespace UINameColourManagerDetail
{
// One held strip type: its channels, its two parameter blocks, the unit's
// object it mirrors and that object's first name and colour parameters.
struct sTypeBlock
{
    // Each type has one row. BlockOf stops at the first match, so a second row for the same type
    // would never be found.
    eChannelStripType mType;
    // Also the step to the next block's flat index, so changing it moves the index of every
    // channel in the later blocks.
    int mCount;
    // Channel n of the block uses this parameter plus n for its name, and mFirstColour plus n for
    // its colour.
    UWORD mFirstName;
    UWORD mFirstColour;
    const char *mObject;
    // Chooses the prefix put before mObject when linking: the surface's if true, the rack's if
    // false. Only the MIDI strips are on the surface.
    bool mOnSurface;
    // The first name parameter in the unit's object. The wedge and the IEM share one monitor
    // object, so their rows give separate parameters instead of the usual first one.
    UWORD mRemoteName;
    UWORD mRemoteColour;
    // True for the wedge and the IEM. It turns off the last flag of the name link in
    // CreateAssignments; their colour links are made like the others.
    bool mNameFromUnitOnly;
};

namespace N = ChannelNameColourProtocol;
using U = cUINameColourManager;
constexpr UWORD P = N::P_FIRST_NAME;
// The order of the rows defines the flat index used by the name, colour and listener vectors.
// Inputs have to stay first, because ShownIndex treats the flat index as the input number when it
// looks for stereo pairs.
const sTypeBlock BLOCKS[] = {
    {INPUT_CHANNEL, N::INPUT_COUNT, U::P_INPUT_NAMES, U::P_INPUT_COLOURS, N::INPUT_OBJECT, false, P,
     N::ColourParameter(N::INPUT_COUNT, 0), false},
    {MONO_GROUP_CHANNEL, N::MONO_GROUP_COUNT, U::P_MONO_GROUP_NAMES, U::P_MONO_GROUP_COLOURS, N::MONO_GROUP_OBJECT,
     false, P, N::ColourParameter(N::MONO_GROUP_COUNT, 0), false},
    {STEREO_GROUP_CHANNEL, N::STEREO_GROUP_COUNT, U::P_STEREO_GROUP_NAMES, U::P_STEREO_GROUP_COLOURS,
     N::STEREO_GROUP_OBJECT, false, P, N::ColourParameter(N::STEREO_GROUP_COUNT, 0), false},
    {MONO_AUX_CHANNEL, N::MONO_AUX_COUNT, U::P_MONO_AUX_NAMES, U::P_MONO_AUX_COLOURS, N::MONO_AUX_OBJECT, false, P,
     N::ColourParameter(N::MONO_AUX_COUNT, 0), false},
    {STEREO_AUX_CHANNEL, N::STEREO_AUX_COUNT, U::P_STEREO_AUX_NAMES, U::P_STEREO_AUX_COLOURS, N::STEREO_AUX_OBJECT,
     false, P, N::ColourParameter(N::STEREO_AUX_COUNT, 0), false},
    {MONO_FX_SEND_CHANNEL, N::MONO_FX_SEND_COUNT, U::P_MONO_FX_SEND_NAMES, U::P_MONO_FX_SEND_COLOURS,
     N::MONO_FX_SEND_OBJECT, false, P, N::ColourParameter(N::MONO_FX_SEND_COUNT, 0), false},
    {STEREO_FX_SEND_CHANNEL, N::STEREO_FX_SEND_COUNT, U::P_STEREO_FX_SEND_NAMES, U::P_STEREO_FX_SEND_COLOURS,
     N::STEREO_FX_SEND_OBJECT, false, P, N::ColourParameter(N::STEREO_FX_SEND_COUNT, 0), false},
    {MAIN_CHANNEL, N::MAIN_COUNT, U::P_MAIN_NAMES, U::P_MAIN_COLOURS, N::MAIN_OBJECT, false, P,
     N::ColourParameter(N::MAIN_COUNT, 0), false},
    {MONO_MATRIX_CHANNEL, N::MONO_MATRIX_COUNT, U::P_MONO_MATRIX_NAMES, U::P_MONO_MATRIX_COLOURS, N::MONO_MATRIX_OBJECT,
     false, P, N::ColourParameter(N::MONO_MATRIX_COUNT, 0), false},
    {STEREO_MATRIX_CHANNEL, N::STEREO_MATRIX_COUNT, U::P_STEREO_MATRIX_NAMES, U::P_STEREO_MATRIX_COLOURS,
     N::STEREO_MATRIX_OBJECT, false, P, N::ColourParameter(N::STEREO_MATRIX_COUNT, 0), false},
    {FX_RETURN_CHANNEL, N::FX_RETURN_COUNT, U::P_FX_RETURN_NAMES, U::P_FX_RETURN_COLOURS, N::FX_RETURN_OBJECT, false, P,
     N::ColourParameter(N::FX_RETURN_COUNT, 0), false},
    {DCA_CHANNEL, N::DCA_COUNT, U::P_DCA_NAMES, U::P_DCA_COLOURS, N::DCA_OBJECT, false, P,
     N::ColourParameter(N::DCA_COUNT, 0), false},
    {MONO_WEDGE_CHANNEL, 1, U::P_WEDGE_NAMES, U::P_WEDGE_COLOURS, N::MONITOR_OBJECT, false, N::P_WEDGE_NAME,
     N::P_WEDGE_COLOUR, true},
    {STEREO_IEM_CHANNEL, 1, U::P_IEM_NAMES, U::P_IEM_COLOURS, N::MONITOR_OBJECT, false, N::P_IEM_NAME, N::P_IEM_COLOUR,
     true},
    {MIDI_STRIP_CHANNEL, N::MIDI_STRIP_COUNT, U::P_MIDI_STRIP_NAMES, U::P_MIDI_STRIP_COLOURS, N::MIDI_STRIP_OBJECT,
     true, P, N::ColourParameter(N::MIDI_STRIP_COUNT, 0), false},
};
// Checks that the MIDI strip colours, the last block, end exactly where the object's parameters
// end. A parameter block added to the header without moving the total breaks the build here.
static_assert(U::P_MIDI_STRIP_COLOURS + N::MIDI_STRIP_COUNT == PARAMETER_BASE + U::NUMBER_OF_PARAMETERS,
              "the blocks fill the parameters");

// The block of a type and the flat index of its first channel; null for a
// type not held.
const sTypeBlock *BlockOf(eChannelStripType type, int *first = nullptr)
{
    // Sums the counts of the blocks passed over. Inputs start at 0, mono groups at INPUT_COUNT,
    // stereo groups at INPUT_COUNT plus MONO_GROUP_COUNT, and so on.
    int index = 0;
    for (const sTypeBlock &block : BLOCKS)
    {
        if (block.mType == type)
        {
            if (first != nullptr)
                *first = index;
            return &block;
        }
        index += block.mCount;
    }
    // The caller's first index is left untouched in this case, so callers test the pointer before
    // using it.
    return nullptr;
}

// Tells the types whose default name is a number, and whose names may be changed locally, from the
// rest. The ranges depend on the order of eChannelStripType: a type inserted between their ends
// would be taken in as well.
bool HasNumberedName(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL) ||
           (type >= MONO_MATRIX_CHANNEL && type <= DCA_CHANNEL) || type == MIDI_STRIP_CHANNEL;
}

// Fills the names until a value arrives, is the default name of types without numbers, and is the
// answer for a channel that is not held.
const char *const NO_NAME = "NoName";

// Keeps the order of first appearance. The search is linear, which suits the short lists of keys
// and listeners it is used on.
template <class T> void AppendOnce(QList<T> &list, const T &value)
{
    if (!list.contains(value))
        list.append(value);
}
} // namespace UINameColourManagerDetail

const char *const cUINameColourManager::OBJECT_NAME = "UI Name Colour Manager";

// A task without a name carries the default, so a reset is an ordinary name change: for input
// number 0 it stores "1".
cUINameColourManager::sUINCMNameTask::sUINCMNameTask(const sChannelStripKey &key)
    : mKey(key), mName(DefaultName(key))
{
}

// A task without a colour carries the default of its strip type; the channel number plays no part
// in it.
cUINameColourManager::sUINCMColourTask::sUINCMColourTask(const sChannelStripKey &key)
    : mKey(key), mColour(DefaultColour(key.mChannelStripType))
{
}

// The four vectors get their full size here and are never resized in this code, so an index
// accepted by IndexOf is valid in each of them. Until a unit or a local change supplies a value,
// names read "NoName" and colours are off.
cUINameColourManager::cUINameColourManager(const char *name, const std::string &rackPrefix,
                                           const std::string &surfacePrefix)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_PARAMETERS, true, false),
      mNames(NUMBER_OF_CHANNELS, QString::fromLatin1(UINameColourManagerDetail::NO_NAME)),
      mColours(NUMBER_OF_CHANNELS, LCD_BACKLIGHT_OFF), mNameListeners(NUMBER_OF_CHANNELS),
      mColourListeners(NUMBER_OF_CHANNELS)
{
    // The pair flags get a value before the links are requested, because building change events
    // for an incoming name or colour reads them.
    for (std::atomic<bool> &pair : mStereoPairs)
        pair = false;
    CreateAssignments(rackPrefix, surfacePrefix);
}

cUINameColourManager::~cUINameColourManager() = default;

// Links each held name and colour parameter to its counterpart in the unit's object. Input number
// 4, for example, ties the rack's parameter P_FIRST_NAME + 4 to this object's P_INPUT_NAMES + 4.
void cUINameColourManager::CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix)
{
    using namespace UINameColourManagerDetail;
    const std::string self = cNetObject::GetName();
    // Held across both loops, so the full set of links is requested under one lock.
    cSyscallPollLocker lock;
    for (const sTypeBlock &block : BLOCKS)
    {
        const std::string source = (block.mOnSurface ? surfacePrefix : rackPrefix) + block.mObject;
        for (int n = 0; n < block.mCount; ++n)
        {
            // The rack alone names the wedge and the IEM.
            RequestParameterLink(source, UWORD(block.mRemoteName + n), self, UWORD(block.mFirstName + n), true,
                                 !block.mNameFromUnitOnly);
            RequestParameterLink(source, UWORD(block.mRemoteColour + n), self, UWORD(block.mFirstColour + n), true,
                                 true);
        }
    }
}

// Stores only the pairing; any non-zero setting counts as stereo. The names and colours of both
// halves stay as they were, and no listener is called from here, so readers meet the new pairing
// at their next read.
void cUINameColourManager::SetInputConfiguration(const sInputConfigurationSettings &configuration)
{
    for (int pair = 0; pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++pair)
        mStereoPairs[size_t(pair)] = configuration.mStereo[pair] != 0;
}

// Pair n is inputs 2n and 2n + 1, counted from 0. The range is tested before the array is read, so
// a pair outside it is simply not stereo.
bool cUINameColourManager::IsPairStereo(int pair) const
{
    return pair >= 0 && pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS && mStereoPairs[size_t(pair)];
}

// Maps a key to its place in the vectors, or -1 if the type is not held or the number is past the
// block. With INPUT_COUNT inputs in front, mono group number 2 has index INPUT_COUNT + 2.
int cUINameColourManager::IndexOf(const sChannelStripKey &key)
{
    int first = 0;
    const UINameColourManagerDetail::sTypeBlock *block = UINameColourManagerDetail::BlockOf(key.mChannelStripType,
                                                                                             &first);
    if (block == nullptr || key.mChannelStripNumber >= block->mCount)
        return -1;
    return first + key.mChannelStripNumber;
}

// Copies the block as stored, without the stereo rule of GetName: the right half of a pair appears
// here with its own stored name. The copy stays valid after the lock is gone.
QVector<QString> cUINameColourManager::GetNames(eChannelStripType type) const
{
    int first = 0;
    const UINameColourManagerDetail::sTypeBlock *block = UINameColourManagerDetail::BlockOf(type, &first);
    if (block == nullptr)
        return {};
    QMutexLocker lock(&mNameDataMutex);
    return mNames.mid(first, block->mCount);
}

// As GetNames, the stored values without the stereo rule, and an empty vector for a type not held.
QVector<eLCDBacklightColours> cUINameColourManager::GetColours(eChannelStripType type) const
{
    int first = 0;
    const UINameColourManagerDetail::sTypeBlock *block = UINameColourManagerDetail::BlockOf(type, &first);
    if (block == nullptr)
        return {};
    QMutexLocker lock(&mColourDataMutex);
    return mColours.mid(first, block->mCount);
}

// The unused strip counts as having a name, because GetName answers "Unused" for it although it
// has no index.
bool cUINameColourManager::HasName(const sChannelStripKey &key)
{
    return key.mChannelStripType == NO_CHANNEL_STRIP || IndexOf(key) >= 0;
}

// Sends the right half of a stereo input pair to its left half. With pair 2 stereo, index 5 gives
// 4 and index 4 stays 4; with the pair mono, 5 stays 5. Indexes from 128 up are never changed.
int cUINameColourManager::ShownIndex(int index) const
{
    // Inputs are the first block: index n is input n.
    if (index >= 0 && index < 128 && (index % 2) == 1 && IsPairStereo(index / 2))
        return index - 1;
    return index;
}

// Gives the parameter on this object, not the unit's. 0 stands for "no such channel", and
// CreateNameMessage sends nothing on it.
UWORD cUINameColourManager::NameParameter(const sChannelStripKey &key)
{
    const UINameColourManagerDetail::sTypeBlock *block = UINameColourManagerDetail::BlockOf(key.mChannelStripType);
    if (block == nullptr || key.mChannelStripNumber >= block->mCount)
        return 0;
    return UWORD(block->mFirstName + key.mChannelStripNumber);
}

UWORD cUINameColourManager::ColourParameter(const sChannelStripKey &key)
{
    const UINameColourManagerDetail::sTypeBlock *block = UINameColourManagerDetail::BlockOf(key.mChannelStripType);
    if (block == nullptr || key.mChannelStripNumber >= block->mCount)
        return 0;
    return UWORD(block->mFirstColour + key.mChannelStripNumber);
}

// The inverse of NameParameter and ColourParameter. A parameter 3 above a block's first colour
// gives channel number 3 of that type with isName false. When no block contains the parameter, key
// and isName are left as they were.
bool cUINameColourManager::KeyOfParameter(UWORD parameter, sChannelStripKey &key, bool &isName)
{
    for (const UINameColourManagerDetail::sTypeBlock &block : UINameColourManagerDetail::BLOCKS)
    {
        if (parameter >= block.mFirstName && parameter < block.mFirstName + block.mCount)
        {
            key = sChannelStripKey{block.mType, UBYTE(parameter - block.mFirstName)};
            isName = true;
            return true;
        }
        if (parameter >= block.mFirstColour && parameter < block.mFirstColour + block.mCount)
        {
            key = sChannelStripKey{block.mType, UBYTE(parameter - block.mFirstColour)};
            isName = false;
            return true;
        }
    }
    return false;
}

// Channel numbers count from 0 and shown names from 1, so number 11 becomes "12". The wedge and
// the IEM get "NoName".
QString cUINameColourManager::DefaultName(const sChannelStripKey &key)
{
    if (UINameColourManagerDetail::HasNumberedName(key.mChannelStripType))
        return QStringLiteral("%1").arg(int(key.mChannelStripNumber) + 1);
    return QString::fromLatin1(UINameColourManagerDetail::NO_NAME);
}

eLCDBacklightColours cUINameColourManager::DefaultColour(eChannelStripType type)
{
    return ChannelStripDefaultColour(type);
}

QColor cUINameColourManager::DisplayColour(eLCDBacklightColours colour)
{
    return QColor(QRgb(LCDBacklightDisplayRGB(int(colour))));
}

// Turns a name into the fixed field sent to the units. The field starts as all zeros, so a short
// name is followed by zero bytes.
std::array<char, 9> cUINameColourManager::EncodeName(const QString &name)
{
    std::array<char, 9> field{};
    const QByteArray bytes = name.toUtf8();
    // The limit counts UTF-8 bytes, not characters, so a name with accented letters reaches it
    // sooner. If the cut fell at 8 and a two-byte character took bytes 7 and 8, byte 8 would be a
    // continuation byte: the length drops to 7 and the whole character is left out.
    int length = qMin(bytes.size(), ChannelNameColourProtocol::NAME_LENGTH);
    // Never end inside a character: back off over continuation bytes when
    // the cut falls before one.
    if (length < bytes.size())
        while (length > 0 && (UBYTE(bytes[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(field.data(), bytes.constData(), size_t(length));
    return field;
}

// ------------------------------------------------------------------ reads

QString cUINameColourManager::GetName(const sChannelStripKey &key) const
{
    if (key.mChannelStripType == NO_CHANNEL_STRIP)
        return QStringLiteral("Unused");
    // Range errors are caught before the lock is taken. The index still names the channel asked
    // for; the stereo rule is applied only when the value is read.
    const int index = IndexOf(key);
    if (index < 0)
    {
        ERR_TRACE("Unhandled channel strip type, %d, %d", int(key.mChannelStripType), int(key.mChannelStripNumber));
        return QString::fromLatin1(UINameColourManagerDetail::NO_NAME);
    }
    QMutexLocker lock(&mNameDataMutex);
    // Returns a copy made under the lock, so a later change does not alter what the caller holds.
    return mNames[ShownIndex(index)];
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(const sChannelStripKey &key) const
{
    if (key.mChannelStripType == NO_CHANNEL_STRIP)
        return LCD_BACKLIGHT_OFF;
    const int index = IndexOf(key);
    if (index < 0)
    {
        ERR_TRACE("Unhandeled channel strip type, %d, %d", int(key.mChannelStripType), int(key.mChannelStripNumber));
        return LCD_BACKLIGHT_OFF;
    }
    QMutexLocker lock(&mColourDataMutex);
    return mColours[ShownIndex(index)];
}

QColor cUINameColourManager::GetQColor(const sChannelStripKey &key) const
{
    return DisplayColour(GetLCDBacklightColour(key));
}

// A snapshot of those registered on exactly this key; listeners on the other half of a stereo pair
// are not included.
QList<cNameChangeListener *> cUINameColourManager::GetNameListeners(const sChannelStripKey &key) const
{
    const int index = IndexOf(key);
    if (index < 0)
        return {};
    QMutexLocker lock(&mNameListenerMutex);
    return mNameListeners[index];
}

QList<cColourChangeListener *> cUINameColourManager::GetColourListeners(const sChannelStripKey &key) const
{
    const int index = IndexOf(key);
    if (index < 0)
        return {};
    QMutexLocker lock(&mColourListenerMutex);
    return mColourListeners[index];
}

// ------------------------------------------------------- local changes

void cUINameColourManager::SetName(const sChannelStripKey &key, const QString &name)
{
    PerformNameTask(sUINCMNameTask(key, name));
}

void cUINameColourManager::ResetName(const sChannelStripKey &key)
{
    PerformNameTask(sUINCMNameTask(key));
}

void cUINameColourManager::PerformNameTask(const sUINCMNameTask &task)
{
    PerformNameTasks({task});
}

// Handles the whole batch under one data lock, so other readers see all of its changes or none. A
// channel named twice in the batch is queued once and announced with its final name.
void cUINameColourManager::PerformNameTasks(const QList<sUINCMNameTask> &tasks)
{
    QList<sNameEvent> events;
    {
        QMutexLocker lock(&mNameDataMutex);
        QList<sChannelStripKey> changed;
        for (const sUINCMNameTask &task : tasks)
            ActionNameTask(task, changed);
        if (changed.isEmpty())
            return;
        // Queued while the data lock is still held. ActionTick must therefore never read names
        // while holding the queue lock, or the two could wait for each other.
        QueueNames(changed);
        events = CreateNameChangeEvents(changed);
    }
    // The data lock is released by now, so a listener may call GetName or SetName from inside its
    // notice.
    ProcessNameChangeEvents(events);
}

// Runs with mNameDataMutex held by the caller. It stores the name and records the key only when
// the value really differs, so setting the same name again causes neither a message nor a notice.
void cUINameColourManager::ActionNameTask(const sUINCMNameTask &task, QList<sChannelStripKey> &changed)
{
    if (!UINameColourManagerDetail::HasNumberedName(task.mKey.mChannelStripType))
        return; // the wedge's and IEM's names are the rack's
    const int index = IndexOf(task.mKey);
    if (index < 0)
    {
        ERR_TRACE("Name of channel %d of strip type %d refused: no such channel", int(task.mKey.mChannelStripNumber),
                  int(task.mKey.mChannelStripType));
        return;
    }
    if (mNames[index] == task.mName)
        return;
    mNames[index] = task.mName;
    // One entry per key is enough, because both the message and the events read the stored value
    // later rather than the task's.
    UINameColourManagerDetail::AppendOnce(changed, task.mKey);
}

void cUINameColourManager::SetColour(const sChannelStripKey &key, eLCDBacklightColours colour)
{
    PerformColourTask(sUINCMColourTask(key, colour));
}

void cUINameColourManager::PerformColourTask(const sUINCMColourTask &task)
{
    PerformColourTasks({task});
}

// The same steps as PerformNameTasks with the colour locks and lists. Names and colours share no
// data lock, so a change of one does not hold up the other.
void cUINameColourManager::PerformColourTasks(const QList<sUINCMColourTask> &tasks)
{
    QList<sColourEvent> events;
    {
        QMutexLocker lock(&mColourDataMutex);
        QList<sChannelStripKey> changed;
        for (const sUINCMColourTask &task : tasks)
            ActionColourTask(task, changed);
        if (changed.isEmpty())
            return;
        QueueColours(changed);
        events = CreateColourChangeEvents(changed);
    }
    ProcessColourChangeEvents(events);
}

// Runs with mColourDataMutex held by the caller. Unlike names, the colours of the wedge and the
// IEM can be changed here.
void cUINameColourManager::ActionColourTask(const sUINCMColourTask &task, QList<sChannelStripKey> &changed)
{
    // Any colour byte is taken, as the units take it: whoever shows a colour
    // limits a code above 7. A type with no colours is no fault of the
    // caller's and is passed over quietly.
    if (UINameColourManagerDetail::BlockOf(task.mKey.mChannelStripType) == nullptr)
        return;
    const int index = IndexOf(task.mKey);
    if (index < 0)
    {
        ERR_TRACE("Colour of channel %d of strip type %d refused: no such channel", int(task.mKey.mChannelStripNumber),
                  int(task.mKey.mChannelStripType));
        return;
    }
    if (mColours[index] == task.mColour)
        return;
    mColours[index] = task.mColour;
    UINameColourManagerDetail::AppendOnce(changed, task.mKey);
}

// Stores keys rather than names: the value is read when the message is built. Two quick changes
// can leave a key in the queue twice, and both messages then carry the latest name.
void cUINameColourManager::QueueNames(const QList<sChannelStripKey> &keys)
{
    QMutexLocker lock(&mNamesToSendMutex);
    mNamesToSend.append(keys);
    // Set under the queue lock, together with the keys, so ActionTick cannot clear the flag
    // between the two and leave the keys unsent.
    mNamesWaiting = true;
}

void cUINameColourManager::QueueColours(const QList<sChannelStripKey> &keys)
{
    QMutexLocker lock(&mColoursToSendMutex);
    mColoursToSend.append(keys);
    mColoursWaiting = true;
}

// Pairs each changed key with its listeners and the value they should see. The caller holds the
// data lock that guards values; the listener lock is taken here. The keys come by value, because
// the list grows during the loop.
template <class tEvent, class tListener, class tValue>
QList<tEvent> cUINameColourManager::CreateChangeEvents(QList<sChannelStripKey> keys, QMutex &listenerMutex,
                                                       const QVector<QList<tListener *>> &listeners,
                                                       const QVector<tValue> &values) const
{
    QList<tEvent> events;
    QMutexLocker lock(&listenerMutex);
    // Counts by index because the body may append to keys, which would break iterators. With pair
    // 2 stereo and input 4 changed, the list {4} becomes {4, 5}; the second pass handles 5, which
    // is odd and adds nothing more.
    for (int at = 0; at < keys.size(); ++at)
    {
        // A copy, not a reference, since an append may move the list's storage while the key is
        // still needed.
        const sChannelStripKey key = keys[at];
        const int index = IndexOf(key);
        if (index < 0)
            continue;
        // The right half of a stereo pair hears its left half's change.
        if (key.mChannelStripType == INPUT_CHANNEL && (key.mChannelStripNumber % 2) == 0 &&
            IsPairStereo(key.mChannelStripNumber / 2))
            UINameColourManagerDetail::AppendOnce(keys,
                                                  sChannelStripKey{INPUT_CHANNEL, UBYTE(key.mChannelStripNumber + 1)});
        // The value follows the stereo rule while the listeners come from the key's own index, so
        // listeners on input 5 of a stereo pair are told input 4's value under key 5.
        const tValue value = values[ShownIndex(index)];
        for (tListener *listener : listeners[index])
            events.append(tEvent{listener, key, value});
    }
    return events;
}

QList<cUINameColourManager::sNameEvent> cUINameColourManager::CreateNameChangeEvents(
    QList<sChannelStripKey> keys) const
{
    return CreateChangeEvents<sNameEvent>(keys, mNameListenerMutex, mNameListeners, mNames);
}

QList<cUINameColourManager::sColourEvent> cUINameColourManager::CreateColourChangeEvents(
    QList<sChannelStripKey> keys) const
{
    return CreateChangeEvents<sColourEvent>(keys, mColourListenerMutex, mColourListeners, mColours);
}

// The events are a copy taken before the call: a listener that stopped
// listening since is skipped. The check and the mark of a running call are
// one step under the call-state lock, and a stop removes the listener and
// then waits for its marked calls on other threads, so once a stop returns
// no call to that listener is running or will start. No lock is held while
// the listener runs.
void cUINameColourManager::ProcessNameChangeEvents(const QList<sNameEvent> &events)
{
    for (const sNameEvent &event : events)
        if (BeginCall(mNameListenerMutex, mNameListeners, event.mListener, event.mKey))
        {
            event.mListener->NameChanged(event.mKey, event.mName);
            EndCall(event.mListener);
        }
}

// Follows the same protocol as the names; the marks of both kinds of call share mRunningCalls.
void cUINameColourManager::ProcessColourChangeEvents(const QList<sColourEvent> &events)
{
    for (const sColourEvent &event : events)
        if (BeginCall(mColourListenerMutex, mColourListeners, event.mListener, event.mKey))
        {
            // Runs between the mark and its removal. A listener that takes long here also holds up
            // any other thread that is stopping it.
            event.mListener->ColourChanged(event.mKey, event.mColour);
            EndCall(event.mListener);
        }
}

// Returns true only when the listener is still on the key's list, and has then marked a running
// call that EndCall must remove. On false nothing is marked, so EndCall must not follow.
template <class tListener>
bool cUINameColourManager::BeginCall(QMutex &mutex, const QVector<QList<tListener *>> &lists, tListener *listener,
                                     const sChannelStripKey &key)
{
    const int index = IndexOf(key);
    if (index < 0)
        return false;
    QMutexLocker state(&mCallStateMutex);
    {
        QMutexLocker lock(&mutex);
        if (!lists[index].contains(listener))
            return false;
    }
    // The thread is kept with the listener so that a stop made from inside the notice can
    // recognise its own call and not wait for it.
    mRunningCalls.append(sRunningCall{listener, QThread::currentThreadId()});
    return true;
}

// Removes one mark of this listener on this thread. A notice that changes a name can lead to a
// second, nested notice to the same listener; there are then two equal marks, and taking off just
// one keeps the outer call recorded.
void cUINameColourManager::EndCall(const void *listener)
{
    QMutexLocker state(&mCallStateMutex);
    const Qt::HANDLE thread = QThread::currentThreadId();
    for (int at = mRunningCalls.size() - 1; at >= 0; --at)
        if (mRunningCalls[at].mListener == listener && mRunningCalls[at].mThread == thread)
        {
            mRunningCalls.removeAt(at);
            break;
        }
    // Wakes all waiting threads, because they may be waiting for different listeners; each one
    // checks its own condition again.
    mCallEnded.wakeAll();
}

// Matches by listener and not by key, so stopping on one channel also waits for a notice about
// another. The caller must not hold a lock that the listener needs inside its notice, or neither
// can go on.
void cUINameColourManager::WaitForCallsOn(const void *listener)
{
    // A call on this thread is the caller itself, stopping from inside its
    // own notice: waiting for it would never end.
    const Qt::HANDLE thread = QThread::currentThreadId();
    QMutexLocker state(&mCallStateMutex);
    // Reads the shared list, so it is only called while mCallStateMutex is held.
    const auto running = [&]()
    {
        for (const sRunningCall &call : mRunningCalls)
            if (call.mListener == listener && call.mThread != thread)
                return true;
        return false;
    };
    // The wait gives up the mutex while it sleeps, which lets EndCall get in. The loop is needed
    // because the end of an unrelated call wakes it too.
    while (running())
        mCallEnded.wait(&mCallStateMutex);
}

// ---------------------------------------------------------- listeners

template <class tListener>
void cUINameColourManager::Register(QMutex &mutex, QVector<QList<tListener *>> &lists, tListener *listener,
                                    const sChannelStripKey &key, bool add, const char *muteGroupRefusal)
{
    // Numbers above 23 of the DCA type are the mute groups: 23 is still accepted, 24 is refused
    // with the caller's text. They are held and can be named, but take no listeners.
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripNumber > 23)
    {
        ERR_TRACE("%s", muteGroupRefusal);
        return;
    }
    const int index = IndexOf(key);
    // A channel that is not held or a null listener is passed over without a trace, for adding and
    // for removing.
    if (index < 0 || listener == nullptr)
        return;
    {
        // Confined to this block so that the lock is free before the wait. BeginCall takes the
        // call-state lock first and this one second; waiting with this one held would reverse the
        // order and could lock both threads.
        QMutexLocker lock(&mutex);
        if (add)
            UINameColourManagerDetail::AppendOnce(lists[index], listener);
        else
            lists[index].removeAll(listener);
    }
    // Comes after the removal, so that no new call can begin once the running ones have been
    // waited for.
    if (!add)
        WaitForCallsOn(listener);
}

// Registering twice on a key still gives one notice per change. The current name is not announced
// on registering, so a listener that needs it reads it with GetName.
void cUINameColourManager::ListenToNameChanges(cNameChangeListener *listener, const sChannelStripKey &key)
{
    Register(mNameListenerMutex, mNameListeners, listener, key, true, "Cannot Listen to name changes for Mute Groups");
}

// Ends the listening on this key only; a listener on several channels has to stop on each of them.
void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener *listener, const sChannelStripKey &key)
{
    Register(mNameListenerMutex, mNameListeners, listener, key, false,
             "Cannot stop listening to name changes for Mute Groups");
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener *listener, const sChannelStripKey &key)
{
    Register(mColourListenerMutex, mColourListeners, listener, key, true,
             "Cannot Listen to colour changes for Mute Groups");
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener *listener,
                                                        const sChannelStripKey &key)
{
    Register(mColourListenerMutex, mColourListeners, listener, key, false,
             "Cannot stop listening to colour changes for Mute Groups");
}

// ----------------------------------------------------------- sending

void cUINameColourManager::ActionTick()
{
    // If another thread has the queue, the tick does not wait: the flag stays set and the next
    // tick tries again.
    if (mNamesWaiting && mNamesToSendMutex.tryLock())
    {
        // Cleared under the lock, together with taking the keys. A key queued after the unlock
        // sets the flag again and goes out on a later tick.
        mNamesWaiting = false;
        QList<sChannelStripKey> keys;
        // Takes the whole queue in one step and leaves it empty, so the lock is held only briefly.
        // The messages are built after the unlock because GetName takes the data lock, which a
        // local change holds while it queues.
        keys.swap(mNamesToSend);
        mNamesToSendMutex.unlock();
        for (const sChannelStripKey &key : keys)
            CreateNameMessage(key);
    }
    if (mColoursWaiting && mColoursToSendMutex.tryLock())
    {
        mColoursWaiting = false;
        QList<sChannelStripKey> keys;
        keys.swap(mColoursToSend);
        mColoursToSendMutex.unlock();
        for (const sChannelStripKey &key : keys)
            CreateColourMessage(key);
    }
}

// Builds the message from the name as it is now, which may be newer than the change that queued
// the key.
void cUINameColourManager::CreateNameMessage(const sChannelStripKey &key)
{
    const UWORD parameter = NameParameter(key);
    if (parameter == 0)
        return;
    const std::array<char, 9> field = EncodeName(GetName(key));
    // The length is set before the buffer is written. The whole 9-byte array is copied, ending
    // zeros included, so NAME_FIELD_SIZE must not be below 9.
    mSendMessage.SetLength(ChannelNameColourProtocol::NAME_FIELD_SIZE);
    std::memcpy(mSendMessage.GetDataBuffer(), field.data(), field.size());
    Publish(parameter, mSendMessage);
}

// Shares mSendMessage with CreateNameMessage, so the length is set anew each time. Both are called
// from ActionTick one after the other and must not run at the same time.
void cUINameColourManager::CreateColourMessage(const sChannelStripKey &key)
{
    const UWORD parameter = ColourParameter(key);
    if (parameter == 0)
        return;
    mSendMessage.SetLength(ChannelNameColourProtocol::COLOUR_FIELD_SIZE);
    mSendMessage.SetDataBufferUBYTE(UBYTE(GetLCDBacklightColour(key)), 0);
    Publish(parameter, mSendMessage);
}

// ------------------------------------------------------ from the units

void cUINameColourManager::EntrypointMessage(cJTNetMessage &message)
{
    sChannelStripKey key{};
    bool isName = false;
    if (!KeyOfParameter(message.mMethod, key, isName))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (isName)
        NewName(message, key);
    else
        NewColour(message, key);
}

// Takes a name from a unit. Unlike a local change, it is accepted for the wedge and the IEM too,
// and it is not queued, so it is not sent back from here.
void cUINameColourManager::NewName(cJTNetMessage &message, const sChannelStripKey &key)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty name for parameter 0x%X refused", unsigned(message.mMethod));
        return;
    }
    const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
    // The search is bounded by the message length, because the text need not have an ending zero.
    // Nine bytes holding "Vox" and zeros give length 3; without a zero the whole message counts,
    // up to NAME_LENGTH.
    const void *end = std::memchr(text, 0, message.GetLength());
    const int length = end != nullptr ? int(static_cast<const char *>(end) - text) : int(message.GetLength());
    const QString name = QString::fromUtf8(text, qMin(length, ChannelNameColourProtocol::NAME_LENGTH));
    QList<sNameEvent> events;
    {
        QMutexLocker lock(&mNameDataMutex);
        // Needs no test for -1: KeyOfParameter built the key from a block and a number inside it.
        const int index = IndexOf(key);
        if (mNames[index] != name)
        {
            mNames[index] = name;
            events = CreateNameChangeEvents({key});
        }
    }
    // Does nothing when the name was unchanged, since the event list is then empty. The message is
    // still passed on to the other objects afterwards.
    ProcessNameChangeEvents(events);
    InformOtherObjects(message);
}

void cUINameColourManager::NewColour(cJTNetMessage &message, const sChannelStripKey &key)
{
    // The units keep any colour byte, and so does this mirror: whoever shows
    // a colour limits a code above 7.
    if (message.GetLength() < ChannelNameColourProtocol::COLOUR_FIELD_SIZE)
    {
        ERR_TRACE("Colour for parameter 0x%X refused: %d bytes", unsigned(message.mMethod), int(message.GetLength()));
        return;
    }
    const auto colour = eLCDBacklightColours(message.GetDataBufferUBYTE(0));
    QList<sColourEvent> events;
    {
        // Covers the comparison, the store and the building of events, so the colour in each event
        // is the one just stored or, for the right half of a stereo pair, its left half's.
        QMutexLocker lock(&mColourDataMutex);
        const int index = IndexOf(key);
        if (mColours[index] != colour)
        {
            mColours[index] = colour;
            events = CreateColourChangeEvents({key});
        }
    }
    // Called after the lock is released, as for names, so a listener can read colours back from
    // its notice.
    ProcessColourChangeEvents(events);
    InformOtherObjects(message);
}
