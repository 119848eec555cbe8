/*
 * Publishes what the USB audio driver is doing and turns incoming messages into driver requests.
 * ActionTick polls the driver: it moves a waiting file name into the play or record list, checks
 * the full flag, and hands the state to UpdateStatus, which announces changes and may start or
 * load the next track. EntrypointMessage works the other way and ends in FollowDriverState, so a
 * state change caused at once by a request is announced without waiting for a tick.
 * UpdateNewObject repeats the kept values to one receiver. Outgoing messages share the member
 * mMessage, so each is filled and sent before the next is begun.
 */
#include "Surface/Core/USBAudio/USBAudioSurfaceNetObject.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "Surface/Core/USBAudio/SurfaceUSBAudioDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace USBAudioSurfaceNetObjectDetail
{
constexpr UWORD BYTE_LENGTH = 1;
// One folder byte followed by a two-byte track index, as P_CHOOSE_TRACK is read below.
constexpr UWORD CHOOSE_TRACK_LENGTH = 3;
constexpr UWORD SEEK_LENGTH = 4;

bool IsValidMode(int mode) { return mode >= PLAY_SINGLE_MODE && mode <= REPEAT_ALL_MODE; }

// Needs a destination of USB_AUDIO_MAX_NAME_LENGTH + 1 bytes. A longer name is cut at 254
// characters, and a null name becomes an empty string.
void CopyBounded(char *into, const char *from)
{
    const size_t length = from != nullptr ? strnlen(from, USB_AUDIO_MAX_NAME_LENGTH) : 0;
    if (length != 0)
        memcpy(into, from, length);
    into[length] = '\0';
}

// Whether the mode continues playback after a track (play all, repeat all).
bool ModeWalksTheList(eUSBAudioPlaybackMode mode) { return mode == PLAY_ALL_MODE || mode == REPEAT_ALL_MODE; }
} // namespace USBAudioSurfaceNetObjectDetail

// Only stores the driver pointer and makes no call through it. Later methods use it without a null
// check, so the driver must outlive this object.
cUSBAudioSurfaceNetObject::cUSBAudioSurfaceNetObject(const char *name, cSurfaceUSBAudioDriver *driver,
                                                     const QString &playbackModeFile)
    : cNetObject(name, USBAudioProtocol::NUMBER_OF_PARAMETERS, true), mDriver(driver),
      mPlaybackModeFile(playbackModeFile)
{
    ClearLocalFileData();
    ReadPlaybackModeFromFile();
}

cUSBAudioSurfaceNetObject::~cUSBAudioSurfaceNetObject()
{
    // Stays in scope until Unregister has returned and is released before the base class
    // destructor runs.
    cSyscallPollLocker lock;
    Unregister();
}

// Rounds down, so 1 of 3 gives 33, and caps at 100 if the board reports more done than the total.
UBYTE cUSBAudioSurfaceNetObject::FormatPercent(ULONG done, ULONG total)
{
    if (total == 0)
        return 0;
    // Widened first because the product can exceed 32 bits: 50,000,000 times 100 is already
    // 5,000,000,000.
    const unsigned long long percent = static_cast<unsigned long long>(done) * 100u / total;
    return UBYTE(percent > 100u ? 100u : percent);
}

// ------------------------------------------------------------ playback mode file

void cUSBAudioSurfaceNetObject::ReadPlaybackModeFromFile()
{
    // Set before anything can fail, so each early return leaves a valid mode, and a file created
    // below stores this default.
    mPlaybackMode = PLAY_SINGLE_MODE;
    if (mPlaybackModeFile.isEmpty())
        return;
    QFile file(mPlaybackModeFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        // With no file yet, writes one with the default and opens it again for reading. If that
        // fails too, the mode lives in memory only.
        WritePlaybackModeToFile();
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            ERR_TRACE("Tried to create file, but still can't open it.");
            return;
        }
    }
    const int mode = QString::fromLatin1(file.readLine()).trimmed().toInt(); // 0 when unreadable
    file.close();
    if (!USBAudioSurfaceNetObjectDetail::IsValidMode(mode))
    {
        ERR_TRACE("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = PLAY_SINGLE_MODE;
        // Overwrites the bad content so that the next start reads a valid mode.
        WritePlaybackModeToFile();
        return;
    }
    mPlaybackMode = eUSBAudioPlaybackMode(mode);
}

void cUSBAudioSurfaceNetObject::WritePlaybackModeToFile()
{
    // Runs before the test for an empty path, so the mode in memory is corrected even when nothing
    // is saved.
    if (!USBAudioSurfaceNetObjectDetail::IsValidMode(mPlaybackMode))
    {
        ERR_TRACE("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...");
        mPlaybackMode = PLAY_SINGLE_MODE;
    }
    if (mPlaybackModeFile.isEmpty())
        return;
    const QString folder = QFileInfo(mPlaybackModeFile).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QFile file(mPlaybackModeFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(QFileInfo(mPlaybackModeFile).fileName()));
        return;
    }
    file.write(QByteArray::number(int(mPlaybackMode)) + '\n');
    file.flush();
    file.close();
}

// The mode can come straight from a message byte, unchecked. WritePlaybackModeToFile replaces a
// value out of range with PLAY_SINGLE_MODE before it returns, so the write must follow the
// assignment.
void cUSBAudioSurfaceNetObject::PlaybackModeChanged(eUSBAudioPlaybackMode mode)
{
    mPlaybackMode = mode;
    WritePlaybackModeToFile();
}

// ------------------------------------------------------------ lists

void cUSBAudioSurfaceNetObject::ClearLocalFileData()
{
    // Blanks the names but leaves mPlayFileCount and mRecFileCount alone; UpdateStatus zeroes them
    // itself before it calls this.
    for (int i = 0; i < USBAudioProtocol::MAX_FILES; ++i)
    {
        mPlayList[i].mShortName[0] = mPlayList[i].mLongName[0] = '\0';
        mRecList[i].mShortName[0] = mRecList[i].mLongName[0] = '\0';
    }
}

// Appends a name to the list of its folder and announces it. A full list or an unknown folder
// drops the name with a trace, and nothing is published.
void cUSBAudioSurfaceNetObject::AddFileToList(const char *shortName, const char *longName, int folder)
{
    using namespace USBAudioProtocol;
    sFileEntry *list;
    UWORD *count;
    UWORD parameter;
    if (folder == USB_AUDIO_PLAY_FOLDER)
    {
        list = mPlayList;
        count = &mPlayFileCount;
        parameter = P_PLAY_LIST_ITEM;
        if (mPlayFileCount >= MAX_FILES)
        {
            ERR_TRACE("Max Play file count already reached!");
            return;
        }
    }
    else if (folder == USB_AUDIO_RECORD_FOLDER)
    {
        list = mRecList;
        count = &mRecFileCount;
        parameter = P_REC_LIST_ITEM;
        if (mRecFileCount >= MAX_FILES)
        {
            ERR_TRACE("Max Rec file count already reached!");
            return;
        }
    }
    else
    {
        ERR_TRACE("Unknown folder type.");
        return;
    }
    // The count is also the next free slot: with 2 files the new entry goes to index 2 and the
    // count becomes 3. The limit checks above keep this index inside the array.
    sFileEntry &entry = list[*count];
    USBAudioSurfaceNetObjectDetail::CopyBounded(entry.mShortName, shortName);
    USBAudioSurfaceNetObjectDetail::CopyBounded(entry.mLongName, longName);
    ++*count;
    // Only the long name goes out, without an index, so a receiver has just the order of arrival
    // to number tracks by. The short name stays here for SetPlaybackFile.
    PackName(mMessage, entry.mLongName);
    Publish(parameter, mMessage);
}

// ------------------------------------------------------------ announcements

void cUSBAudioSurfaceNetObject::PublishByte(UWORD parameter, UBYTE value)
{
    ParameterInform::PublishByte(*this, mMessage, parameter, value);
}

void cUSBAudioSurfaceNetObject::PublishLong(UWORD parameter, ULONG value)
{
    mMessage.SetLength(4);
    mMessage.SetDataBufferULONG(value, 0);
    Publish(parameter, mMessage);
}

void cUSBAudioSurfaceNetObject::PackName(cJTNetMessage &message, const char *name) const
{
    // Counts the terminating NUL: "KALIX001.WAV" has 12 characters and gives 13 bytes. The name
    // must not be null.
    message.SetLength(UWORD(strlen(name) + 1));
    message.SetDataBufferString(name, 0);
}

// Fixed layout: the offsets are part of the message format, and the last field is a two-byte index
// at 17, so FILE_DETAILS_LENGTH must cover at least 19 bytes.
void cUSBAudioSurfaceNetObject::PackFileDetails(cJTNetMessage &message) const
{
    message.SetLength(USBAudioProtocol::FILE_DETAILS_LENGTH);
    message.SetDataBufferULONG(mTrackLength, 0);
    message.SetDataBufferULONG(USBAudioProtocol::POSITION_SAMPLE_RATE, 4);
    message.SetDataBufferULONG(mFileSampleRate, 8);
    message.SetDataBufferUWORD(mBitDepth, 12);
    message.SetDataBufferUWORD(mFileExtra, 14);
    message.SetDataBufferUBYTE(UBYTE(mCurrentFolder), 16);
    message.SetDataBufferUWORD(mCurrentTrackIndex, 17);
}

void cUSBAudioSurfaceNetObject::PackArmed(cJTNetMessage &message) const
{
    // Two four-byte values, then the name with its NUL: a 12-character name makes 21 bytes.
    message.SetLength(UWORD(8 + strlen(mArmedName) + 1));
    message.SetDataBufferULONG(mRecordingCapacity, 0);
    message.SetDataBufferULONG(mRecordingSampleRate, 4);
    message.SetDataBufferString(mArmedName, 8);
}

void cUSBAudioSurfaceNetObject::SendCurrentAudioState() { PublishByte(USBAudioProtocol::P_STATE, UBYTE(mAudioState)); }

void cUSBAudioSurfaceNetObject::SendDiskFullMessage() { PublishByte(USBAudioProtocol::P_DISK_FULL, mDiskFull ? 1 : 0); }

void cUSBAudioSurfaceNetObject::PlaybackFileSet(ULONG length, ULONG sampleRate, UWORD bitDepth, UWORD fileExtra)
{
    // Stored before packing because PackFileDetails reads the members. UpdateNewObject later sends
    // the same values to a new receiver.
    mTrackLength = length;
    mFileSampleRate = sampleRate;
    mBitDepth = bitDepth;
    mFileExtra = fileExtra;
    PackFileDetails(mMessage);
    Publish(USBAudioProtocol::P_FILE_DETAILS, mMessage);
}

void cUSBAudioSurfaceNetObject::PlaybackUpdate(ULONG position)
{
    // Kept for UpdateNewObject; the recording position below is published without being kept.
    mPlaybackPosition = position;
    PublishLong(USBAudioProtocol::P_PLAYBACK_POSITION, position);
}

void cUSBAudioSurfaceNetObject::RecordingUpdate(ULONG position)
{
    PublishLong(USBAudioProtocol::P_RECORDING_POSITION, position);
}

void cUSBAudioSurfaceNetObject::KeyFormatUpdate(ULONG done, ULONG total)
{
    PublishByte(USBAudioProtocol::P_FORMAT_PROGRESS, FormatPercent(done, total));
}

void cUSBAudioSurfaceNetObject::RecordingArmed(ULONG capacity, ULONG sampleRate, const char *name)
{
    mRecordingCapacity = capacity;
    mRecordingSampleRate = sampleRate;
    // The name is copied because it is a pointer held by the driver, and UpdateNewObject may need
    // it later. One byte is held back, so the zeroed buffer stays terminated even for a name that
    // is too long.
    const size_t length = name != nullptr ? strnlen(name, sizeof mArmedName - 1) : 0;
    memset(mArmedName, 0, sizeof mArmedName);
    if (length != 0)
        memcpy(mArmedName, name, length);
    PackArmed(mMessage);
    Publish(USBAudioProtocol::P_RECORDING_ARMED, mMessage);
}

void cUSBAudioSurfaceNetObject::CheckDiskFull()
{
    // Publishes on a change only, so calling this every tick does not repeat the message.
    const bool full = mDriver->IsRecordFolderFull();
    if (full == mDiskFull)
        return;
    mDiskFull = full;
    SendDiskFullMessage();
    if (full)
        NOTIF_TRACE("Record USB disk full");
}

// ------------------------------------------------------------ player

void cUSBAudioSurfaceNetObject::PlaybackSetFile(const char *name)
{
    if (name != nullptr && name[0] != '\0')
        mDriver->SetPlaybackFile(name);
}

// Moves to the next track of the current folder and asks the driver to load it. Playback does not
// start here: UpdateStatus calls Play once the driver reports the file as loaded and mAutoPlay is
// still set.
void cUSBAudioSurfaceNetObject::AutoSetNextTrack()
{
    const sFileEntry *list = mCurrentFolder != USB_AUDIO_PLAY_FOLDER ? mRecList : mPlayList;
    const int count = mCurrentFolder != USB_AUDIO_PLAY_FOLDER ? mRecFileCount : mPlayFileCount;
    if (count == 0)
        return;
    // The sum is cut to 16 bits, so an index of 65535 wraps to 0, the first track.
    int index = UWORD(mCurrentTrackIndex + 1);
    if (index >= count)
    {
        if (mPlaybackMode == REPEAT_ALL_MODE)
            index = 0;
        else
        {
            // Past the end, the last track is loaded again. With 3 files and index 2, the sum 3
            // becomes 0 in REPEAT_ALL_MODE. In PLAY_ALL_MODE it goes back to 2, and clearing
            // mAutoPlay keeps that track from playing once more.
            index = count - 1;
            if (mPlaybackMode == PLAY_ALL_MODE)
                mAutoPlay = false;
        }
    }
    mCurrentTrackIndex = UWORD(index);
    USBAudioSurfaceNetObjectDetail::CopyBounded(mCurrentFileName, list[index].mShortName);
    PlaybackSetFile(mCurrentFileName);
}

void cUSBAudioSurfaceNetObject::ChooseTrack(int folder, UWORD index)
{
    mCurrentTrackIndex = index;
    const sFileEntry *list = folder != USB_AUDIO_PLAY_FOLDER ? mRecList : mPlayList;
    const int count = folder != USB_AUDIO_PLAY_FOLDER ? mRecFileCount : mPlayFileCount;
    if (index < count)
        USBAudioSurfaceNetObjectDetail::CopyBounded(mCurrentFileName, list[index].mShortName);
    else
        ERR_TRACE("Track Index %d out of bounds", index);
    // A file is requested directly only in the current folder. Otherwise the folder change goes
    // first, and mCurrentFileName holds the choice until UpdateStatus sees the driver leave
    // USB_AUDIO_CHANGING_FOLDER and requests the file.
    if (folder == mCurrentFolder)
        mDriver->SetPlaybackFile(mCurrentFileName);
    else
        mDriver->SetPlaybackFolder(folder);
}

// Compares the driver's state with the last one seen here. A change runs the steps for that
// transition and is then announced; the progress part at the end runs on every call, changed or
// not.
void cUSBAudioSurfaceNetObject::UpdateStatus(eUSBAudioState state)
{
    using namespace USBAudioSurfaceNetObjectDetail;
    if (state != mAudioState)
    {
        // This is the last state this object saw, which need not be the driver's last: states
        // passed through between two calls go unnoticed.
        const eUSBAudioState previous = mAudioState;
        mAudioState = state;
        switch (state)
        {
        case USB_AUDIO_NO_DRIVE:
        case USB_AUDIO_RESETTING_AFTER_FORMAT:
            mPlayFileCount = 0;
            mRecFileCount = 0;
            mCurrentFileName[0] = '\0';
            // Must precede PlaybackFileSet, which packs the track index into the details it
            // publishes.
            mCurrentTrackIndex = USBAudioProtocol::NO_TRACK;
            // After a format the flag survives, so only the loss of the drive ends automatic
            // playback.
            if (state == USB_AUDIO_NO_DRIVE)
                mAutoPlay = false;
            PlaybackFileSet(0, 0, 24, 0);
            ClearLocalFileData();
            break;
        case USB_AUDIO_BUILDING_RECORD_FOLDER:
            // Starts a new scan as not full. If the driver still reports a full folder,
            // CheckDiskFull sees the difference on the next tick and announces it again.
            mDiskFull = false;
            SendDiskFullMessage();
            break;
        case USB_AUDIO_BUILDING_PLAY_FOLDER:
        case USB_AUDIO_CHANGING_FOLDER: PlaybackFolderSet(mDriver->GetBoardPlaybackFolder()); break;
        case USB_AUDIO_NO_FILE_SET:
            // A track chosen in the other folder follows the folder change,
            // which the board has reported by now.
            if (previous == USB_AUDIO_CHANGING_FOLDER)
            {
                PlaybackFolderSet(mDriver->GetBoardPlaybackFolder());
                if (mCurrentFileName[0] != '\0')
                    mDriver->SetPlaybackFile(mCurrentFileName);
            }
            break;
        case USB_AUDIO_INVALID_FILE:
            // A file that fails to load during automatic playback is passed over for the next one.
            if (previous == USB_AUDIO_NO_FILE_SET && mAutoPlay && ModeWalksTheList(mPlaybackMode))
                AutoSetNextTrack();
            break;
        case USB_AUDIO_STOPPED:
        {
            const cSurfaceUSBAudioDriver::sPlaybackInfo &info = mDriver->GetPlaybackInfo();
            // The previous state tells why the player is stopped. From USB_AUDIO_NO_FILE_SET a
            // file has just loaded; from USB_AUDIO_PAUSED only the position is refreshed; from
            // another state, such as playing, the track has ended and the mode picks what follows.
            if (previous == USB_AUDIO_NO_FILE_SET)
            {
                PlaybackFileSet(info.mLength, info.mSampleRate, info.mBitDepth, info.mFileExtra);
                if (mAutoPlay && ModeWalksTheList(mPlaybackMode))
                    mDriver->Play();
            }
            else if (previous == USB_AUDIO_PAUSED)
                PlaybackUpdate(info.mPosition);
            else if (mAutoPlay)
            {
                if (mPlaybackMode == REPEAT_SINGLE_MODE)
                    mDriver->Play();
                else if (ModeWalksTheList(mPlaybackMode))
                    AutoSetNextTrack();
            }
            break;
        }
        case USB_AUDIO_ARMED:
            // The driver's recording details are announced once, on the step from arming to armed.
            if (previous == USB_AUDIO_ARMING)
            {
                const cSurfaceUSBAudioDriver::sRecordingInfo &info = mDriver->GetRecordingInfo();
                RecordingArmed(info.mCapacity, info.mSampleRate, info.mName);
            }
            break;
        default: break;
        }
        // Sent after the steps above, so a receiver already has the file details or the armed
        // recording when it learns of the new state.
        SendCurrentAudioState();
        mPreviousAudioState = state;
    }

    switch (mAudioState)
    {
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING: PlaybackUpdate(mDriver->GetPlaybackInfo().mPosition); break;
    case USB_AUDIO_RECORDING: RecordingUpdate(mDriver->GetRecordingInfo().mPosition); break;
    case USB_AUDIO_FORMATTING:
        KeyFormatUpdate(mDriver->GetFormatProgress().mDone, mDriver->GetFormatProgress().mTotal);
        break;
    default: break;
    }
}

void cUSBAudioSurfaceNetObject::ActionTick()
{
    if (mDriver->HasPendingFile())
    {
        char shortName[USB_AUDIO_MAX_NAME_LENGTH + 1];
        char longName[USB_AUDIO_MAX_NAME_LENGTH + 1];
        eUSBAudioPlaybackFolder folder = USB_AUDIO_PLAY_FOLDER;
        // Takes one name per tick and frees the driver's single slot. This comes before
        // UpdateStatus, so a name still waiting when the drive goes away is cleared along with the
        // lists.
        mDriver->GetPendingFile(shortName, longName, &folder);
        AddFileToList(shortName, longName, folder);
    }
    CheckDiskFull();
    UpdateStatus(mDriver->GetState());
    FollowDriverState();
}

// Does nothing when the driver's state is already the announced one. The limit of four rounds ends
// the loop even if each step moves the driver again; what is left waits for the next tick.
void cUSBAudioSurfaceNetObject::FollowDriverState()
{
    // A request may move the driver on at once (a file set, a folder
    // change); the next board record may move it on again before the next
    // tick, so each such step is taken here. A few rounds settle it.
    for (int round = 0; round < 4 && mDriver->GetState() != mAudioState; ++round)
        UpdateStatus(mDriver->GetState());
}

// ------------------------------------------------------------ messages

void cUSBAudioSurfaceNetObject::EntrypointMessage(cJTNetMessage &message)
{
    using namespace USBAudioProtocol;
    using namespace USBAudioSurfaceNetObjectDetail;
    // The length is checked before any data is read. A method without data needs 0 bytes, and
    // extra bytes are accepted and ignored.
    UWORD needed = 0;
    switch (message.mMethod)
    {
    case P_SET_PLAYBACK_MODE:
    case P_TRANSPORT: needed = BYTE_LENGTH; break;
    case P_CHOOSE_TRACK: needed = CHOOSE_TRACK_LENGTH; break;
    case P_SEEK: needed = SEEK_LENGTH; break;
    case P_FORMAT: break;
    default: cNetObject::EntrypointMessage(message); return;
    }
    if (message.GetLength() < needed)
    {
        ERR_TRACE("USB audio method 0x%X with %d bytes dropped", message.mMethod, message.GetLength());
        return;
    }
    switch (message.mMethod)
    {
    case P_SET_PLAYBACK_MODE: PlaybackModeChanged(eUSBAudioPlaybackMode(message.GetDataBufferUBYTE(0))); break;
    case P_TRANSPORT:
        switch (message.GetDataBufferUBYTE(0))
        {
        case USB_AUDIO_TRANSPORT_STOP:
            mDriver->Stop();
            // Cleared before FollowDriverState runs below, so a requested stop is not taken for
            // the end of a track, which would start or load another.
            mAutoPlay = false;
            break;
        case USB_AUDIO_TRANSPORT_PLAY:
            mDriver->Play();
            // Set whether or not the driver accepted the request. A file that loads later then
            // starts by itself in the modes that walk the list.
            mAutoPlay = true;
            break;
        case USB_AUDIO_TRANSPORT_PAUSE: mDriver->Pause(); break;
        case USB_AUDIO_TRANSPORT_ARM: mDriver->ArmRecording(); break;
        case USB_AUDIO_TRANSPORT_RECORD: mDriver->Record(); break;
        default: ERR_TRACE("Unknown Transport state"); break;
        }
        break;
    case P_CHOOSE_TRACK: ChooseTrack(message.GetDataBufferUBYTE(0), message.GetDataBufferUWORD(1)); break;
    case P_SEEK: mDriver->Seek(message.GetDataBufferULONG(0)); break;
    case P_FORMAT: mDriver->FormatKey(); break;
    default: break;
    }
    FollowDriverState();
}

// Sends the content already in mMessage to one receiver, unlike Publish, so the caller must fill
// it first.
void cUSBAudioSurfaceNetObject::SendTo(UWORD connectionId, UWORD handle, UWORD method)
{
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    SyscallSendMessage(mMessage);
}

// Answers one receiver with the current value of the parameter named by sourceMethod, in the same
// layout as the regular announcement.
void cUSBAudioSurfaceNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    using namespace USBAudioProtocol;
    switch (sourceMethod)
    {
    case P_STATE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mAudioState), 0);
        break;
    case P_PLAYBACK_MODE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mPlaybackMode), 0);
        break;
    case P_PLAY_LIST_ITEM:
    case P_REC_LIST_ITEM:
    {
        const bool play = sourceMethod == P_PLAY_LIST_ITEM;
        const sFileEntry *list = play ? mPlayList : mRecList;
        const int count = play ? mPlayFileCount : mRecFileCount;
        // One message per file in list order, as when the files were added; an empty list sends
        // nothing.
        for (int i = 0; i < count; ++i)
        {
            PackName(mMessage, list[i].mLongName);
            SendTo(connectionId, handle, destinationMethod);
        }
        return;
    }
    case P_FILE_DETAILS:
        // Without a loaded file there are no details worth sending, so no answer goes out. The
        // armed recording below is held back in the same way.
        if (mAudioState != USB_AUDIO_STOPPED && mAudioState != USB_AUDIO_PAUSED && mAudioState != USB_AUDIO_PLAYING)
            return;
        PackFileDetails(mMessage);
        break;
    case P_PLAYBACK_POSITION:
        mMessage.SetLength(4);
        mMessage.SetDataBufferULONG(mPlaybackPosition, 0);
        break;
    case P_RECORDING_ARMED:
        if (mAudioState != USB_AUDIO_ARMED && mAudioState != USB_AUDIO_RECORDING)
            return;
        PackArmed(mMessage);
        break;
    case P_DISK_FULL:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mDiskFull ? 1 : 0, 0);
        break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    SendTo(connectionId, handle, destinationMethod);
}
