/*
 * Drives the USB audio key through one command slot and one state machine. A public request checks
 * the state and fills the slot; TakePendingCommand hands it over for sending, and USBAudioFSM
 * reads the returned status records and moves the state on. Folder listings run alongside:
 * FolderNameReceived takes one directory entry per reply, puts a playable file in a single
 * pending-file slot and asks for the next entry. ReadName holds that next read back until
 * GetPendingFile has emptied the slot, so the listing goes no faster than its reader.
 */
#include "Surface/Core/USBAudio/SurfaceUSBAudioDriver.h"

#include "JTNet/Core/Trace.h"
#include "Surface/Core/USBAudio/USBAudioSurfaceNetObject.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Three digits is a minimum width: 7 gives KALIX007.WAV and 1000 gives KALIX1000.WAV. The folder
// scan also compares names with the start of this string, so a new prefix needs a new
// REC_PREFIX_LENGTH.
const char *const cSurfaceUSBAudioDriver::REC_FILE_NAME_FORMAT = "KALIX%03d.WAV";

namespace SurfaceUSBAudioDriverDetail
{
// These two statuses end a command; Request starts one at 1, and any value but these two counts as
// still running.
constexpr UBYTE STATUS_FAILED = 3;
constexpr UBYTE STATUS_DONE = 4;
constexpr int REC_PREFIX_LENGTH = 5; // "KALIX"
// Listed names have a fixed layout with no dot: eight name characters, then the extension, as in
// "KALIX012WAV".
constexpr int EXTENSION_OFFSET = 8;

// A listed file the player can play: not deleted, none of the read-only,
// hidden, system, volume-label or folder attributes, extension "WAV".
bool ValidWavFile(const char *name, UBYTE attribute)
{
    // Where char is signed, 0xE5 would read as a negative number and fail the comparison below
    // without this cast.
    const UBYTE first = UBYTE(name[0]);
    if (first == 0xE5 || first == 0x05 || first == 0)
        return false;
    // The archive bit, 0x20, lies outside the mask: attribute 0x20 passes, while 0x21 (archive and
    // read-only) is rejected.
    if ((attribute & 0x1F) != 0)
        return false;
    // The match is case sensitive, so "wav" is not accepted.
    return strncmp(name + EXTENSION_OFFSET, "WAV", 3) == 0;
}

// The board's 13 name bytes as a terminated string.
void CopyShortName(char (&into)[USB_AUDIO_SHORT_NAME_BYTES + 1], const char *from)
{
    memcpy(into, from, USB_AUDIO_SHORT_NAME_BYTES);
    into[USB_AUDIO_SHORT_NAME_BYTES] = '\0';
}

// Copies at most `capacity` - 1 characters and terminates.
void CopyName(char *into, size_t capacity, const char *from)
{
    // A null source gives an empty string. `capacity` must be at least 1, because 0 - 1 wraps to
    // the largest size_t. A source without a terminator is read for at most `capacity` - 1
    // characters.
    const size_t length = from != nullptr ? strnlen(from, capacity - 1) : 0;
    if (length != 0)
        memcpy(into, from, length);
    into[length] = '\0';
}
} // namespace SurfaceUSBAudioDriverDetail

cSurfaceUSBAudioDriver::cSurfaceUSBAudioDriver(cUSBManager *link, const QString &playbackModeFile)
    : cUSBDriverBase(link)
    , mPlaybackInfo(std::make_unique<sPlaybackInfo>())
    , mRecordingInfo(std::make_unique<sRecordingInfo>())
    , mFormatProgress(std::make_unique<sFormatProgress>())
{
    mRecordingInfo->mName = mRecordingName;
    mNetObject = MakeNetObject<cUSBAudioSurfaceNetObject>(USBAudioProtocol::MANAGER_NAME, this, playbackModeFile);
    // Registered last, so the driver joins the link with its net object already in place; the
    // destructor undoes the two steps in reverse.
    AddDriver(USB_ORDER, USB_PERIOD);
}

cSurfaceUSBAudioDriver::~cSurfaceUSBAudioDriver()
{
    RemoveDriver();
    mNetObject.reset();
}

// The common gate of the user requests. It refuses after a permanent stop, which nothing here ever
// clears, and while the slot still holds a command that has not been taken. A command already
// taken but not yet answered does not block here; the state checks in the callers deal with that.
bool cSurfaceUSBAudioDriver::Refused(const char *prefix) const
{
    if (mForcedPermanentStop)
    {
        ERR_TRACE("%s mForcedPermanentStop. mCurrentCommand: %d", prefix, mCurrentCommand);
        return true;
    }
    if (mCommandPending)
    {
        ERR_TRACE("%s Command %d already requested.", prefix, mCurrentCommand);
        return true;
    }
    return false;
}

// Overwrites the slot unconditionally, so callers check it first. The argument bytes are left
// alone: commands that take none go out with whatever the previous command put there. Status 1
// replaces the last command's result, so an old "done" cannot be taken for this command's.
void cSurfaceUSBAudioDriver::Request(int command)
{
    mCurrentCommand = command;
    mCommandStatus = 1;
    mCommandPending = true;
}

// The state to return to after recording, or after arming fails on a full folder: a playback file
// that was set before is still usable.
eUSBAudioState cSurfaceUSBAudioDriver::IdleState() const
{
    return mPlaybackFileSet ? USB_AUDIO_STOPPED : USB_AUDIO_NO_FILE_SET;
}

// True means the command was posted, not that playback runs; the state becomes PLAYING when
// USBAudioFSM sees the command done. Resuming from a pause uses the same command.
bool cSurfaceUSBAudioDriver::Play()
{
    if (Refused("Cannot play."))
        return false;
    if (mState != USB_AUDIO_STOPPED && mState != USB_AUDIO_PAUSED)
    {
        ERR_TRACE("Cannot start play during state %d", mState);
        return false;
    }
    Request(USB_AUDIO_CMD_PLAY);
    return true;
}

bool cSurfaceUSBAudioDriver::Pause()
{
    if (Refused("Cannot pause."))
        return false;
    if (mState != USB_AUDIO_PLAYING)
    {
        ERR_TRACE("Cannot pause play during state %d", mState);
        return false;
    }
    Request(USB_AUDIO_CMD_PAUSE);
    return true;
}

bool cSurfaceUSBAudioDriver::Stop()
{
    if (Refused("Cannot stop."))
        return false;
    switch (mState)
    {
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING: Request(USB_AUDIO_CMD_STOP_PLAYBACK); return true;
    // Disarming posts no command; just the local state changes.
    case USB_AUDIO_ARMED: mState = USB_AUDIO_STOPPED; return true;
    case USB_AUDIO_RECORDING: Request(USB_AUDIO_CMD_STOP_RECORDING); return true;
    default: ERR_TRACE("Cannot stop play during state %d", mState); return false;
    }
}

bool cSurfaceUSBAudioDriver::Seek(ULONG position)
{
    if (Refused("Cannot seek."))
        return false;
    if (mState != USB_AUDIO_PAUSED && mState != USB_AUDIO_PLAYING)
    {
        ERR_TRACE("Cannot seek during state %d", mState);
        return false;
    }
    memset(mCommandArgument, 0, sizeof mCommandArgument);
    // The position goes out in the host's own byte order, unlike the index in ReadName, which is
    // written high byte first.
    memcpy(mCommandArgument, &position, sizeof position);
    Request(USB_AUDIO_CMD_SEEK);
    return true;
}

bool cSurfaceUSBAudioDriver::ArmRecording()
{
    if (Refused("Cannot arm recording."))
        return false;
    if (mState != USB_AUDIO_NO_FILE_SET && mState != USB_AUDIO_INVALID_FILE && mState != USB_AUDIO_STOPPED)
    {
        ERR_TRACE("Cannot arm recording during state %d", mState);
        return false;
    }
    if (mRecordFolderFull)
    {
        ERR_TRACE("Cannot arm recording. Recordings folder is full.");
        return false;
    }
    char name[ARGUMENT_BYTES] = {};
    // The number is not used up here but when a recording ends, so arming, stopping and arming
    // again offers the same name. With 7 as the highest number found, the name is KALIX008.WAV.
    snprintf(name, sizeof name, REC_FILE_NAME_FORMAT, mHighestRecordingNumber + 1);
    // USBAudioFSM copies the name back out of the argument once arming is done, so the argument
    // must stay untouched until then. The zeroed buffer keeps stray stack bytes out of the unused
    // tail.
    memcpy(mCommandArgument, name, sizeof mCommandArgument);
    Request(USB_AUDIO_CMD_ARM_RECORDING);
    // The state changes at once rather than on the reply, so the other user requests are turned
    // away by their state checks even after the command has left the slot.
    mState = USB_AUDIO_ARMING;
    return true;
}

bool cSurfaceUSBAudioDriver::Record()
{
    if (Refused("Cannot record."))
        return false;
    if (mState != USB_AUDIO_ARMED)
    {
        ERR_TRACE("Cannot start recording during state %d", mState);
        return false;
    }
    Request(USB_AUDIO_CMD_START_RECORDING);
    return true;
}

bool cSurfaceUSBAudioDriver::FormatKey()
{
    if (Refused("Cannot format."))
        return false;
    switch (mState)
    {
    case USB_AUDIO_DRIVE_INCOMPATIBLE:
    case USB_AUDIO_INVALID_FILE_SYSTEM:
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_INVALID_FILE:
    case USB_AUDIO_STOPPED: break;
    default: ERR_TRACE("Cannot format during state %d", mState); return false;
    }
    Request(USB_AUDIO_CMD_FORMAT);
    mState = USB_AUDIO_FORMATTING;
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFolder(int folder)
{
    if (Refused("Cannot change folder."))
        return false;
    switch (mState)
    {
    // The two building states are accepted because USBAudioFSM itself calls this from
    // BUILDING_RECORD_FOLDER to move on to the play folder.
    case USB_AUDIO_BUILDING_RECORD_FOLDER:
    case USB_AUDIO_BUILDING_PLAY_FOLDER:
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_INVALID_FILE:
    case USB_AUDIO_STOPPED: break;
    default: ERR_TRACE("Cannot change folder during state %d", mState); return false;
    }
    if (folder < 0 || folder >= 2)
    {
        ERR_TRACE("%d is not a valid playback folder.", folder);
        return false;
    }
    memset(mCommandArgument, 0, sizeof mCommandArgument);
    mCommandArgument[0] = UBYTE(folder);
    Request(USB_AUDIO_CMD_CHANGE_FOLDER);
    mState = USB_AUDIO_CHANGING_FOLDER;
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFile(const char *name)
{
    if (Refused("Cannot set playback file."))
        return false;
    if (mState != USB_AUDIO_NO_FILE_SET && mState != USB_AUDIO_INVALID_FILE && mState != USB_AUDIO_STOPPED)
    {
        ERR_TRACE("Cannot set file during state %d", mState);
        return false;
    }
    // The old file stops counting as set as soon as a new one is requested, so Play is refused
    // until the board has accepted the new file.
    if (mState != USB_AUDIO_NO_FILE_SET)
    {
        mState = USB_AUDIO_NO_FILE_SET;
        mPlaybackFileSet = false;
    }
    memset(mCommandArgument, 0, sizeof mCommandArgument);
    // A null name sends an all-zero argument. A name of ARGUMENT_BYTES characters or more is cut
    // to fit and goes out without a terminator.
    if (name != nullptr)
        memcpy(mCommandArgument, name, strnlen(name, ARGUMENT_BYTES));
    Request(USB_AUDIO_CMD_SET_FILE);
    return true;
}

// Posts a read of directory entry `index`, or remembers it as owed when a command or an
// uncollected file is in the way. There is room for one owed read, and a later one replaces it.
// Unlike the user requests, a busy slot here means a delay and not a refusal.
void cSurfaceUSBAudioDriver::ReadName(int command, UWORD index, const char *prefix)
{
    if (mForcedPermanentStop)
    {
        ERR_TRACE("%s mForcedPermanentStop. mCurrentCommand: %d", prefix, mCurrentCommand);
        return;
    }
    if (mCommandPending || mPendingFile)
    {
        // The pending command or file stays; the read is asked again on the
        // next status record.
        if (mCommandPending)
            ERR_TRACE("%s Command %d already requested.", prefix, mCurrentCommand);
        mOwedReadCommand = command;
        mOwedReadIndex = index;
        return;
    }
    mOwedReadCommand = 0;
    memset(mCommandArgument, 0, sizeof mCommandArgument);
    // High byte first: index 300 is sent as 1, 44.
    mCommandArgument[0] = UBYTE(index >> 8);
    mCommandArgument[1] = UBYTE(index);
    Request(command);
}

void cSurfaceUSBAudioDriver::PlayReadName(UWORD index)
{
    // Stored even when the read is only owed, because FolderNameReceived works out the next index
    // from it.
    mPlayNameIndex = index;
    ReadName(USB_AUDIO_CMD_PLAY_READ_NAME, index, "PlayReadName.");
}

void cSurfaceUSBAudioDriver::RecReadName(UWORD index)
{
    mRecNameIndex = index;
    ReadName(USB_AUDIO_CMD_REC_READ_NAME, index, "RecReadName.");
}

// Stops playback or recording and latches the refusal of later requests. It calls Request
// directly, since Refused would now reject the stop, and so replaces any command still waiting in
// the slot. Further calls do nothing, so the stop is posted once at most.
void cSurfaceUSBAudioDriver::ForcePermanentStop()
{
    if (mForcedPermanentStop)
        return;
    mForcedPermanentStop = true;
    if (mState == USB_AUDIO_PLAYING || mState == USB_AUDIO_PAUSED)
        Request(USB_AUDIO_CMD_STOP_PLAYBACK);
    else if (mState == USB_AUDIO_RECORDING)
        Request(USB_AUDIO_CMD_STOP_RECORDING);
}

// Hands the waiting command to the sender and frees the slot; the outputs are untouched when it
// returns false. From here on, status records are believed again: USBAudioFSM ignores their
// command fields while the slot is full.
bool cSurfaceUSBAudioDriver::TakePendingCommand(UBYTE &command, UBYTE (&argument)[ARGUMENT_BYTES])
{
    if (!mCommandPending)
        return false;
    command = UBYTE(mCurrentCommand);
    memcpy(argument, mCommandArgument, sizeof argument);
    mCommandPending = false;
    return true;
}

// Advances the state by one status record; a null record changes nothing. Steps that wait for a
// scan or a command simply leave the state as it is and are tried again on the next record.
void cSurfaceUSBAudioDriver::USBAudioFSM(const sUSBAudioStatusReply *reply)
{
    using namespace SurfaceUSBAudioDriverDetail;
    if (reply == nullptr)
        return;
    if (reply->mDrive == 0)
    {
        // Losing the drive drops the waiting command, the owed read and both scans, so none of
        // them carries over to the next key. RESETTING_AFTER_FORMAT is exempt and keeps waiting
        // for the drive to come back.
        if (mState != USB_AUDIO_NO_DRIVE && mState != USB_AUDIO_RESETTING_AFTER_FORMAT)
        {
            mState = USB_AUDIO_NO_DRIVE;
            mCommandPending = false;
            mCurrentCommand = USB_AUDIO_CMD_NONE;
            mCommandStatus = 0;
            mOwedReadCommand = 0;
            mPlayNameScan = SCAN_IDLE;
            mRecNameScan = SCAN_IDLE;
            mPlaybackFileSet = false;
        }
        return;
    }
    // While a command waits in the slot, the record can only describe an earlier one, so its
    // command and status are not taken over.
    if (!mCommandPending)
    {
        mCurrentCommand = reply->mCommand;
        mCommandStatus = reply->mCommandStatus;
    }
    const bool done = !mCommandPending && mCommandStatus == STATUS_DONE;
    const bool finished = !mCommandPending && (mCommandStatus == STATUS_DONE || mCommandStatus == STATUS_FAILED);

    switch (mState)
    {
    case USB_AUDIO_NO_DRIVE:
    case USB_AUDIO_RESETTING_AFTER_FORMAT:
        // After a format the drive value is not looked at until the board has cleared its
        // formatting flag.
        if (mState == USB_AUDIO_RESETTING_AFTER_FORMAT && reply->mFormatting != 0)
            break;
        if (reply->mDrive == 2)
            mState = USB_AUDIO_CHECKING_FILE_SYSTEM;
        else if (reply->mDrive == 1)
            mState = USB_AUDIO_DRIVE_INCOMPATIBLE;
        break;
    case USB_AUDIO_DRIVE_INCOMPATIBLE:
    // No status record but a lost drive leads out of these two states; the other way out is
    // FormatKey.
    case USB_AUDIO_INVALID_FILE_SYSTEM: break;
    case USB_AUDIO_CHECKING_FILE_SYSTEM:
        if (reply->mFileSystem == 2 || reply->mFileSystem == 3)
        {
            mState = USB_AUDIO_BUILDING_RECORD_FOLDER;
            mPlayNameScan = SCAN_IDLE;
            mRecNameScan = SCAN_IDLE;
        }
        else if (reply->mFileSystem == 1)
            mState = USB_AUDIO_INVALID_FILE_SYSTEM;
        break;
    case USB_AUDIO_BUILDING_RECORD_FOLDER:
        // An idle scan starts from entry 0 with fresh counts. FolderNameReceived sets the scan
        // back to idle when a reply carries no name, so this also restarts a broken listing from
        // the top.
        if (mRecNameScan == SCAN_IDLE)
        {
            mRecordFolderFull = false;
            mHighestRecordingNumber = 0;
            mRecFileCount = 0;
            mRecNameScan = SCAN_READING;
            RecReadName(0);
        }
        else if (mRecNameScan == SCAN_DONE)
        {
            // Only ever sets the flag: the scan may already have found the folder full by its file
            // count.
            if (reply->mFull != 0)
                mRecordFolderFull = true;
            // If the folder change is refused, the state and the finished scan stay as they are,
            // and the next record tries again.
            if (reply->mPlaybackFolder != USB_AUDIO_PLAY_FOLDER)
                SetPlaybackFolder(USB_AUDIO_PLAY_FOLDER); // goes to state 6 when taken
            else
                mState = USB_AUDIO_BUILDING_PLAY_FOLDER;
        }
        break;
    case USB_AUDIO_BUILDING_PLAY_FOLDER:
        if (mPlayNameScan == SCAN_IDLE)
        {
            mPlayFileCount = 0;
            mPlayNameScan = SCAN_READING;
            PlayReadName(0);
        }
        else if (mPlayNameScan == SCAN_DONE)
        {
            mState = USB_AUDIO_NO_FILE_SET;
            mPlaybackFileSet = false;
        }
        break;
    case USB_AUDIO_CHANGING_FOLDER:
        // A failed change moves on as well; the folder is then taken from what the board reports,
        // not from what was requested.
        if (finished && mCurrentCommand == USB_AUDIO_CMD_CHANGE_FOLDER)
        {
            // A play folder that has already been listed is not read again, so returning to a
            // folder goes straight to choosing a file.
            if (mPlayNameScan == SCAN_DONE)
            {
                mState = USB_AUDIO_NO_FILE_SET;
                mPlaybackFileSet = false;
            }
            else
                mState = USB_AUDIO_BUILDING_PLAY_FOLDER;
            mBoardPlaybackFolder = eUSBAudioPlaybackFolder(reply->mPlaybackFolder != 0 ? 1 : 0);
        }
        break;
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_INVALID_FILE:
        // While the file is still with the driver the board has not answered.
        if (!mCommandPending && mCurrentCommand == USB_AUDIO_CMD_SET_FILE)
        {
            if (done)
            {
                mPlaybackInfo->mLength = reply->mFileLength;
                mPlaybackInfo->mSampleRate = reply->mFileSampleRate;
                mPlaybackInfo->mBitDepth = reply->mBitDepth;
                mPlaybackInfo->mFileExtra = reply->mFileExtra;
                mState = USB_AUDIO_STOPPED;
                mPlaybackFileSet = true;
            }
            else
                mState = USB_AUDIO_INVALID_FILE;
        }
        break;
    case USB_AUDIO_STOPPED:
        if (done && mCurrentCommand == USB_AUDIO_CMD_PLAY)
            mState = USB_AUDIO_PLAYING;
        break;
    case USB_AUDIO_PAUSED:
        // A finished command with no state change of its own, such as a seek, still lets the new
        // position through below. With nothing finished and the track still active, the position
        // is left alone.
        if (done)
        {
            if (mCurrentCommand == USB_AUDIO_CMD_STOP_PLAYBACK)
                mState = USB_AUDIO_STOPPED;
            else if (mCurrentCommand == USB_AUDIO_CMD_PLAY)
                mState = USB_AUDIO_PLAYING;
        }
        else if (reply->mTrackActive == 0)
            mState = USB_AUDIO_STOPPED;
        else
            break;
        mPlaybackInfo->mPosition = reply->mPlaybackPosition;
        break;
    case USB_AUDIO_PLAYING:
        // The track flag is consulted only when the reported command is not done.
        if (done)
        {
            if (mCurrentCommand == USB_AUDIO_CMD_STOP_PLAYBACK)
                mState = USB_AUDIO_STOPPED;
            else if (mCurrentCommand == USB_AUDIO_CMD_PAUSE)
                mState = USB_AUDIO_PAUSED;
        }
        else if (reply->mTrackActive == 0)
            mState = USB_AUDIO_STOPPED;
        mPlaybackInfo->mPosition = reply->mPlaybackPosition;
        break;
    case USB_AUDIO_ARMING:
        if (done && mCurrentCommand == USB_AUDIO_CMD_ARM_RECORDING)
        {
            // The argument still holds the name that ArmRecording built, and it becomes the name
            // listed when the recording ends.
            memcpy(mRecordingName, mCommandArgument, sizeof mRecordingName);
            mRecordingName[ARGUMENT_BYTES - 1] = '\0';
            mRecordingInfo->mCapacity = reply->mRecordingCapacity;
            mRecordingInfo->mSampleRate = USBAudioProtocol::POSITION_SAMPLE_RATE;
            mState = USB_AUDIO_ARMED;
        }
        else if (reply->mFull != 0)
        {
            mState = IdleState();
            mRecordFolderFull = true;
        }
        break;
    case USB_AUDIO_ARMED:
        if (done && mCurrentCommand == USB_AUDIO_CMD_START_RECORDING)
            mState = USB_AUDIO_RECORDING;
        else if (done && mCurrentCommand == USB_AUDIO_CMD_STOP_RECORDING)
            mState = IdleState();
        break;
    case USB_AUDIO_RECORDING:
        // The end of a recording is read from the board's flag and not from a stop command, so one
        // that the board ends itself is listed too. After KALIX008.WAV the highest number becomes
        // 8 and the next name is KALIX009.WAV.
        if (reply->mRecording == 0)
        {
            mState = IdleState();
            ++mHighestRecordingNumber;
            ++mRecFileCount;
            AddPendingFile(mRecordingName, mRecordingName, USB_AUDIO_RECORD_FOLDER);
            if (mRecFileCount >= USBAudioProtocol::MAX_FILES)
                mRecordFolderFull = true;
        }
        mRecordingInfo->mPosition = reply->mRecordingPosition;
        break;
    case USB_AUDIO_FORMATTING:
        if (finished)
            mState = done ? USB_AUDIO_RESETTING_AFTER_FORMAT : USB_AUDIO_DRIVE_INCOMPATIBLE;
        else if (reply->mFormatting != 0)
        {
            mFormatProgress->mDone = reply->mFormatDone;
            mFormatProgress->mTotal = reply->mFormatTotal;
        }
        break;
    }
    // A name read that found a command or a file waiting is asked for now.
    if (!mCommandPending && mOwedReadCommand != 0 && !mPendingFile)
        ReadName(mOwedReadCommand, mOwedReadIndex,
                 mOwedReadCommand == USB_AUDIO_CMD_PLAY_READ_NAME ? "PlayReadName." : "RecReadName.");
}

// Handles one directory entry for either folder and asks for the next. Replies that arrive when
// that folder's scan is not reading are ignored. `longName` is used for the play folder alone;
// recordings are listed under their short name.
void cSurfaceUSBAudioDriver::FolderNameReceived(bool recording, const sUSBAudioRecNameReply *reply,
                                                const char *longName)
{
    using namespace SurfaceUSBAudioDriverDetail;
    int &scan = recording ? mRecNameScan : mPlayNameScan;
    int &count = recording ? mRecFileCount : mPlayFileCount;
    const int index = recording ? mRecNameIndex : mPlayNameIndex;
    if (reply == nullptr || scan != SCAN_READING)
        return;
    // Back to idle, not done: a building state then starts the whole scan again from entry 0.
    if (reply->mNoName == sUSBAudioRecNameReply::NO_NAME)
    {
        scan = SCAN_IDLE;
        return;
    }
    if (reply->mAttribute == sUSBAudioRecNameReply::READ_AGAIN)
    {
        // Asks for the same entry again, so nothing is counted or skipped.
        recording ? RecReadName(UWORD(index)) : PlayReadName(UWORD(index));
        return;
    }
    if (reply->mAttribute == sUSBAudioRecNameReply::END_OF_FOLDER)
    {
        scan = SCAN_DONE;
        return;
    }
    char shortName[USB_AUDIO_SHORT_NAME_BYTES + 1];
    CopyShortName(shortName, reply->mShortName);
    if (ValidWavFile(shortName, reply->mAttribute))
    {
        const int before = count++;
        if (recording)
        {
            AddPendingFile(shortName, shortName, USB_AUDIO_RECORD_FOLDER);
            // Compares just the literal prefix, before the format's number field.
            if (strncmp(shortName, REC_FILE_NAME_FORMAT, REC_PREFIX_LENGTH) == 0)
            {
                // atoi stops at the first character that is not a digit: "KALIX012WAV" gives 12.
                // The highest number counts, not the number of files, so gaps left by deleted
                // recordings are not filled.
                const int number = atoi(shortName + REC_PREFIX_LENGTH);
                if (number > mHighestRecordingNumber)
                    mHighestRecordingNumber = number;
            }
        }
        else
            AddPendingFile(shortName, longName, mBoardPlaybackFolder);
        // The count has just reached MAX_FILES, so the scan ends without waiting for the end of
        // the folder. The last file is still in the pending slot to be collected.
        if (before == USBAudioProtocol::MAX_FILES - 1)
        {
            scan = SCAN_DONE;
            if (recording)
                mRecordFolderFull = true;
            return;
        }
    }
    // After a playable file this read is always owed, because AddPendingFile has just filled the
    // slot. Entries that were skipped leave it free, so their successor can be requested at once.
    recording ? RecReadName(UWORD(index + 1)) : PlayReadName(UWORD(index + 1));
}

void cSurfaceUSBAudioDriver::RecFileNameReceived(const sUSBAudioRecNameReply *reply)
{
    FolderNameReceived(true, reply, nullptr);
}

void cSurfaceUSBAudioDriver::PlaybackFileNameReceived(const sUSBAudioPlaybackNameReply *reply)
{
    // The null test comes before the long name is reached; FolderNameReceived then ignores the
    // null reply.
    FolderNameReceived(false, reply, reply != nullptr ? reply->mLongName : nullptr);
}

// There is one slot, and a second file overwrites the first. The scans avoid that because ReadName
// sends no read while a file is waiting.
void cSurfaceUSBAudioDriver::AddPendingFile(const char *shortName, const char *longName,
                                            eUSBAudioPlaybackFolder folder)
{
    using SurfaceUSBAudioDriverDetail::CopyName;
    CopyName(mPendingShortName, sizeof mPendingShortName, shortName);
    CopyName(mPendingLongName, USB_AUDIO_MAX_NAME_LENGTH + 1, longName);
    mPendingFolder = folder;
    mPendingFile = true;
}

// Copies the waiting file out and frees the slot, which lets an owed read go out on the next
// status record. Both buffers need USB_AUDIO_MAX_NAME_LENGTH + 1 bytes; `folder` may be null. With
// no file waiting, it returns the previous names again.
void cSurfaceUSBAudioDriver::GetPendingFile(char *shortName, char *longName, eUSBAudioPlaybackFolder *folder)
{
    using SurfaceUSBAudioDriverDetail::CopyName;
    CopyName(shortName, USB_AUDIO_MAX_NAME_LENGTH + 1, mPendingShortName);
    CopyName(longName, USB_AUDIO_MAX_NAME_LENGTH + 1, mPendingLongName);
    if (folder != nullptr)
        *folder = mPendingFolder;
    mPendingFile = false;
}
