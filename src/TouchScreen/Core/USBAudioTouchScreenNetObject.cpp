/*
 * Connects the USB audio setup page with the USB audio manager. Commands are messages this object
 * sends to itself, which EntrypointMessage passes on through the links; the manager's reports
 * enter at the same place and reach the page as signals handled on the GUI thread. Two countdowns
 * run in ActionTick: one delays a track selection until the user settles, the other unlocks the
 * controls when a requested state fails to appear. The atomic members carry the selection, the
 * current track and the last state between the threads. CreateStaticAssignments must have
 * requested the links before commands or reports can flow.
 */
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "TouchScreen/Core/USBAudioPage.h"

#include <algorithm>
#include <cstring>

namespace USBAudioTouchScreenNetObjectDetail
{
using namespace USBAudioProtocol;

// Linked from this object to the manager, without sync.
const UWORD COMMAND_PARAMETERS[] = {P_SET_PLAYBACK_MODE, P_CHOOSE_TRACK, P_TRANSPORT, P_SEEK, P_FORMAT};
// Linked from the manager to this object, with sync.
const UWORD SYNCED_REPORTS[] = {P_PLAYBACK_MODE, P_PLAY_LIST_ITEM, P_REC_LIST_ITEM,   P_FILE_DETAILS,
                                P_PLAYBACK_POSITION, P_RECORDING_ARMED, P_DISK_FULL, P_STATE};
// Linked from the manager to this object, without sync.
const UWORD UNSYNCED_REPORTS[] = {P_RECORDING_POSITION, P_FORMAT_PROGRESS};

constexpr UWORD LAST_PARAMETER = PARAMETER_BASE + NUMBER_OF_PARAMETERS - 1;
// Playback and recording positions are both a single u32 sample count, so both handlers check
// against this length.
constexpr UWORD PLAYBACK_POSITION_LENGTH = 4;
// u32 free samples, u32 record rate, a title of at least its NUL.
constexpr UWORD RECORDING_ARMED_MIN_LENGTH = 9;
// The armed report carries no bit depth, so the page is given this fixed one beside the reported
// rate.
constexpr UWORD RECORDING_BIT_DEPTH = 24;

// A NUL-terminated text of the payload from `offset`; a text without its
// NUL is refused (empty, false).
bool TextOf(const cJTNetMessage &message, int offset, QString &text)
{
    const int length = message.GetLength();
    const UBYTE *data = message.GetDataBuffer();
    for (int at = offset; at < length; ++at)
    {
        if (data[at] == 0)
        {
            // The length leaves out the NUL; a NUL right at `offset` gives an empty text that
            // still counts as found.
            text = QString::fromLocal8Bit(reinterpret_cast<const char *>(data + offset), at - offset);
            return true;
        }
    }
    return false;
}

// Limits seconds to what a UWORD holds. Without the limit 70000 seconds would wrap to 4464; here
// they become 65535.
UWORD ClampedSeconds(ULONG seconds)
{
    return UWORD(std::min<ULONG>(seconds, 0xFFFF));
}
} // namespace USBAudioTouchScreenNetObjectDetail

cUSBAudioTouchScreenNetObject::cUSBAudioTouchScreenNetObject(const char *name, const std::string &surfacePrefix,
                                                             cUSBAudioPage *page, QObject *parent)
    : QObject(parent), cNetObject(name, USBAudioProtocol::NUMBER_OF_PARAMETERS, true),
      mManagerName(surfacePrefix + USBAudioProtocol::MANAGER_NAME), mPage(page)
{
    // Signals emitted on the dispatch thread are queued to this object's thread, and queued
    // arguments need registered types.
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<ULONG>("ULONG");
    ConnectSignals();
}

cUSBAudioTouchScreenNetObject::~cUSBAudioTouchScreenNetObject() = default;

// The connections use Qt's automatic type: a signal emitted on another thread is queued, one
// emitted on this object's own thread runs its slot at once. The object's own slots are connected
// even without a page, so states are still tracked then.
void cUSBAudioTouchScreenNetObject::ConnectSignals()
{
    connect(this, &cUSBAudioTouchScreenNetObject::NewAudioState, this,
            &cUSBAudioTouchScreenNetObject::ProcessAudioState);
    connect(this, &cUSBAudioTouchScreenNetObject::ProcessSelectedTrack, this,
            &cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::ForceUnlockControls, this,
            &cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState);
    if (mPage == nullptr)
        return;
    // The lambdas hold this raw pointer, so the page has to stay alive for as long as this object
    // can deliver signals.
    cUSBAudioPage *page = mPage;
    // The page's functions run on this object's (the GUI) thread.
    connect(this, &cUSBAudioTouchScreenNetObject::PlaybackModeInitSignal, this,
            [page](eUSBAudioPlaybackMode mode) { page->PlaybackModeInitSlot(mode); });
    connect(this, &cUSBAudioTouchScreenNetObject::PlayListItemSignal, this,
            [page](const QString &name) { page->AddFileToPlayList(name); });
    connect(this, &cUSBAudioTouchScreenNetObject::RecListItemSignal, this,
            [page](const QString &name) { page->AddFileToRecList(name); });
    connect(this, &cUSBAudioTouchScreenNetObject::TotalTrackTimeSignal, this,
            [page](UWORD seconds) { page->TotalTrackTimeSlot(seconds); });
    connect(this, &cUSBAudioTouchScreenNetObject::TimeElapsedSignal, this,
            [page](UWORD seconds) { page->TimeElapsedSlot(seconds); });
    connect(this, &cUSBAudioTouchScreenNetObject::TimeRemainingSignal, this,
            [page](UWORD seconds) { page->TimeRemainingSlot(seconds); });
    connect(this, &cUSBAudioTouchScreenNetObject::SampleRateAndBitDepthSignal, this,
            [page](ULONG rate, UWORD bits) { page->SampleRateAndBitDepthSlot(rate, bits); });
    connect(this, &cUSBAudioTouchScreenNetObject::PlaybackPosSignal, this,
            [page](float fraction) { page->PlaybackSeekPosUpdate(fraction); });
    connect(this, &cUSBAudioTouchScreenNetObject::ArmedTrackTitleSignal, this,
            [page](const QString &title) { page->SetTrackTitleText(title); });
    connect(this, &cUSBAudioTouchScreenNetObject::FormatPercentElapsedSignal, this,
            [page](UBYTE percent) { page->SetFormatPercentElapsed(percent); });
    connect(this, &cUSBAudioTouchScreenNetObject::DiskFullSignal, this, [page](bool full) { page->DiskFull(full); });
    connect(this, &cUSBAudioTouchScreenNetObject::UpdateCurrentFileList, this,
            [page](eUSBAudioPlaybackFolder folder, UWORD index) { page->UpdateCurrentFileListSlot(folder, index); });
}

// Both ends of a link use the same parameter number, which lets a command or report keep its
// method number all the way.
void cUSBAudioTouchScreenNetObject::CreateStaticAssignments()
{
    using namespace USBAudioTouchScreenNetObjectDetail;
    for (UWORD parameter : COMMAND_PARAMETERS)
        RequestParameterLink(GetName(), parameter, mManagerName, parameter, false, false);
    for (UWORD parameter : SYNCED_REPORTS)
        RequestParameterLink(mManagerName, parameter, GetName(), parameter, true, false);
    for (UWORD parameter : UNSYNCED_REPORTS)
        RequestParameterLink(mManagerName, parameter, GetName(), parameter, false, false);
}

// ------------------------------------------------------------ commands

void cUSBAudioTouchScreenNetObject::SendCommand(UWORD method, const UBYTE *payload, UWORD length)
{
    cJTNetMessage message(length);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(length);
    if (length > 0)
        std::memcpy(message.GetDataBuffer(), payload, length);
    cSyscallPollLocker lock;
    SyscallSendMessage(message);
}

void cUSBAudioTouchScreenNetObject::SendTransport(eUSBAudioTransport command)
{
    const UBYTE payload = UBYTE(command);
    SendCommand(USBAudioProtocol::P_TRANSPORT, &payload, 1);
}

void cUSBAudioTouchScreenNetObject::SendStopMessage()
{
    // A stop while already stopped sends nothing, so code that waits for a new stopped report must
    // not count on this call to cause one.
    if (mAudioState.load() != USB_AUDIO_STOPPED)
        SendTransport(USB_AUDIO_TRANSPORT_STOP);
}

void cUSBAudioTouchScreenNetObject::SendPlayMessage()
{
    SendTransport(USB_AUDIO_TRANSPORT_PLAY);
    // The pending restart is used up here; left set, the next stopped report would start playback
    // again.
    mPlayAfterStop = false;
}

void cUSBAudioTouchScreenNetObject::SetTrackInBackend(UWORD index, eUSBAudioPlaybackFolder folder)
{
    // NO_ITEM marks an empty selection, as after formatting, and must not reach the manager as an
    // index.
    if (index == NO_ITEM)
        return;
    // The folder comes first, then the index with its high byte first: index 300 is sent as 0x01,
    // 0x2C.
    const UBYTE payload[3] = {UBYTE(folder), UBYTE(index >> 8), UBYTE(index)};
    SendCommand(USBAudioProtocol::P_CHOOSE_TRACK, payload, 3);
}

void cUSBAudioTouchScreenNetObject::SetPlaybackMode(eUSBAudioPlaybackMode mode)
{
    mPlaybackMode = mode;
    const UBYTE payload = UBYTE(mode);
    SendCommand(USBAudioProtocol::P_SET_PLAYBACK_MODE, &payload, 1);
}

void cUSBAudioTouchScreenNetObject::FormatButtonPressed()
{
    // The page unlocks when the manager reports this state, so the controls stay locked through
    // the formatting states before it.
    mRequestedState = USB_AUDIO_NO_FILE_SET;
    SendCommand(USBAudioProtocol::P_FORMAT, nullptr, 0);
}

// Arms recording, or disarms it when already armed. While paused, playing or recording no command
// is sent.
void cUSBAudioTouchScreenNetObject::RecordButtonPressed()
{
    mRequestedState = USB_AUDIO_ARMED;
    switch (mAudioState.load())
    {
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
    case USB_AUDIO_RECORDING:
        break;
    case USB_AUDIO_ARMED:
        SendTransport(USB_AUDIO_TRANSPORT_STOP); // disarms
        break;
    default:
        SendTransport(USB_AUDIO_TRANSPORT_ARM);
        break;
    }
}

void cUSBAudioTouchScreenNetObject::StopButtonPressed()
{
    mRequestedState = USB_AUDIO_STOPPED;
    // An explicit stop cancels a restart left over from a skip. The flag set next lets the coming
    // stopped report send a selection that was held back during playback, in whatever playback
    // mode.
    mPlayAfterStop = false;
    mStopPressed = true;
    SendStopMessage();
}

// The one button means play, pause or record depending on the last state shown. The requested
// state is set before the command is sent, so that a quick report already finds it and unlocks the
// controls.
void cUSBAudioTouchScreenNetObject::PlayPauseButtonPressed()
{
    switch (mAudioState.load())
    {
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_PAUSED:
        mRequestedState = USB_AUDIO_PLAYING;
        SendPlayMessage();
        break;
    case USB_AUDIO_PLAYING:
        mRequestedState = USB_AUDIO_PAUSED;
        SendTransport(USB_AUDIO_TRANSPORT_PAUSE);
        break;
    case USB_AUDIO_ARMED:
        mRequestedState = USB_AUDIO_RECORDING;
        SendTransport(USB_AUDIO_TRANSPORT_RECORD);
        break;
    default:
        break;
    }
}

void cUSBAudioTouchScreenNetObject::PlaybackSeekSliderMoved(float fraction)
{
    const eUSBAudioState state = mAudioState.load();
    if (state != USB_AUDIO_PAUSED && state != USB_AUDIO_PLAYING)
        return;
    // The slider gives a fraction of the track, turned into a sample position in double because a
    // float cannot hold every large sample count. A fraction of 0.25 in a track of 480000 samples
    // gives 120000, sent high byte first as 00 01 D4 C0.
    const double clamped = std::clamp(double(fraction), 0.0, 1.0);
    const ULONG position = ULONG(clamped * double(mTrackLength.load()));
    const UBYTE payload[4] = {UBYTE(position >> 24), UBYTE(position >> 16), UBYTE(position >> 8), UBYTE(position)};
    SendCommand(USBAudioProtocol::P_SEEK, payload, 4);
}

// Compares the folder as well as the index, since item 3 of one folder is not item 3 of the other.
bool cUSBAudioTouchScreenNetObject::IsSelectionCurrentTrack() const
{
    return mSelectedItem.load() == mCurrentTrack.load() && mSelectedFolder.load() == mCurrentFolder.load();
}

// Notes the user's choice and decides when it takes effect. The current track only unlocks the
// page; another track starts the selection countdown, except during playback without `skip`, when
// it is kept for ProcessAudioState to send after a stop.
void cUSBAudioTouchScreenNetObject::SelectedItemChanged(UWORD index, eUSBAudioPlaybackFolder folder, bool skip)
{
    mSelectedItem = index;
    mSelectedFolder = folder;
    const eUSBAudioState state = mAudioState.load();
    if (IsSelectionCurrentTrack())
    {
        if (mPage == nullptr)
            return;
        if (state == USB_AUDIO_PAUSED)
            mPage->PausedState(true);
        else if (state == USB_AUDIO_PLAYING)
            mPage->PlayingState(true);
        else
            mPage->StoppedState(true);
        return;
    }
    const bool playAfterStop = state == USB_AUDIO_PLAYING && skip;
    mPlayAfterStop = playAfterStop;
    // Without skip the selection waits until playback ends: nothing is sent
    // while playing, and the controls wait for the state the last command
    // asked for.
    if (state == USB_AUDIO_PLAYING && !skip)
        return;
    // A skip during playback ends in playing again, so the controls wait for that state and stay
    // locked through the stop in between.
    mRequestedState = playAfterStop ? USB_AUDIO_PLAYING : USB_AUDIO_STOPPED;
    // Each new selection restarts the countdown, so scrolling quickly through the list acts on the
    // last item only.
    mSelectionDelay = SELECTION_DELAY_TICKS;
}

// Runs when the selection countdown ends and reads the members afresh, so it acts on the latest
// selection and state. While paused nothing is sent, only the controls are unlocked. While
// playing, a skip sends just the stop; the track follows in ProcessAudioState.
void cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot()
{
    switch (mAudioState.load())
    {
    case USB_AUDIO_PAUSED:
        if (mPage != nullptr)
            mPage->PausedState(true);
        break;
    case USB_AUDIO_PLAYING:
        if (mPlayAfterStop.load())
            SendStopMessage();
        break;
    default:
        SetTrackInBackend(mSelectedItem.load(), mSelectedFolder.load());
        break;
    }
}

// ------------------------------------------------------------ states

void cUSBAudioTouchScreenNetObject::ShowState(eUSBAudioState state, bool unlock)
{
    // The page is not checked for null here; callers must have done so.
    switch (state)
    {
    case USB_AUDIO_NO_DRIVE:
        mPage->NoKeyState();
        break;
    case USB_AUDIO_DRIVE_INCOMPATIBLE:
        mPage->KeyIncompatibleState();
        break;
    case USB_AUDIO_CHECKING_FILE_SYSTEM:
        mPage->CheckingFileSystemState();
        break;
    case USB_AUDIO_INVALID_FILE_SYSTEM:
        mPage->InvalidFileSystemState();
        break;
    case USB_AUDIO_BUILDING_RECORD_FOLDER:
        mPage->BuildingRecFolderState();
        break;
    case USB_AUDIO_BUILDING_PLAY_FOLDER:
        mPage->BuildingPlayFolderState();
        break;
    case USB_AUDIO_CHANGING_FOLDER:
        mPage->ChangingFolderState();
        break;
    case USB_AUDIO_NO_FILE_SET:
        mPage->NoPlaybackFileSetState(unlock);
        break;
    case USB_AUDIO_INVALID_FILE:
        mPage->InvalidFileState();
        break;
    case USB_AUDIO_STOPPED:
        mPage->StoppedState(unlock);
        break;
    case USB_AUDIO_PAUSED:
        mPage->PausedState(unlock);
        break;
    case USB_AUDIO_PLAYING:
        mPage->PlayingState(unlock);
        break;
    case USB_AUDIO_ARMING:
        mPage->RecordArmingState();
        break;
    case USB_AUDIO_ARMED:
        mPage->RecordingArmedState(unlock);
        break;
    case USB_AUDIO_RECORDING:
        mPage->RecordingState(unlock);
        break;
    case USB_AUDIO_FORMATTING:
        mPage->FormattingState();
        break;
    case USB_AUDIO_RESETTING_AFTER_FORMAT:
        mPage->ResettingState();
        break;
    default:
        break;
    }
}

// Takes a reported state on the GUI thread, shows it and sends what was waiting for a stop. The
// state is stored before the page check, so the button handlers see it even without a page, but
// the follow-up commands need one.
void cUSBAudioTouchScreenNetObject::ProcessAudioState(eUSBAudioState State)
{
    mAudioState = State;
    if (mPage == nullptr)
    {
        ERR_TRACE("USB Audio Form is NULL");
        return;
    }
    // Labels of the previous state are cleared first, so that the state function called below can
    // show its own again.
    mPage->SetTimeRemainingLabelVisible(false);
    mPage->SetPausedLabelVisible(false);
    mPage->SetArmedLabelVisible(false);
    mPage->SetFormatLabelsVisible(false);
    // Controls unlock at once only in the state last asked for. After a press on play, a playing
    // report unlocks them, while a stopped report shows them locked until the unlock countdown
    // ends.
    const bool unlock = State == mRequestedState.load();
    // A skip from track 2 to track 5 passes here twice: the first stopped report finds 5 not yet
    // current and sends it to the manager; a later one, after file details have made 5 current,
    // sends play. A stop without a button press or skip sends the selection only in
    // PLAY_SINGLE_MODE.
    if (State == USB_AUDIO_STOPPED)
    {
        if (IsSelectionCurrentTrack())
        {
            if (mPlayAfterStop.load())
                SendPlayMessage();
        }
        else if (mStopPressed.load() || mPlayAfterStop.load() || mPlaybackMode.load() == PLAY_SINGLE_MODE)
        {
            SetTrackInBackend(mSelectedItem.load(), mSelectedFolder.load());
        }
        mPage->StoppedState(unlock);
        mStopPressed = false;
    }
    else
    {
        ShowState(State, unlock);
    }
    switch (State)
    {
    case USB_AUDIO_NO_DRIVE:
    case USB_AUDIO_INVALID_FILE:
        // Without a drive or a valid file the restart cannot follow, and a later stopped report
        // must not start playback unasked.
        mPlayAfterStop = false;
        break;
    case USB_AUDIO_FORMATTING:
        // Formatting empties the lists, so the old selection no longer names a file; NO_ITEM keeps
        // SetTrackInBackend from sending it.
        mPlayListCount = 0;
        mRecListCount = 0;
        mSelectedItem = NO_ITEM;
        break;
    default:
        break;
    }
    // Every report restarts this countdown, so the forced unlock comes only after the state has
    // held for the full delay.
    mUnlockDelay = UNLOCK_DELAY_TICKS;
}

// Shows the current state again with its controls unlocked, so a command that never led to the
// requested state does not lock the page for good. Only states whose page function takes the
// unlock flag are repeated.
void cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState()
{
    if (mPage == nullptr)
        return;
    const eUSBAudioState state = mAudioState.load();
    switch (state)
    {
    case USB_AUDIO_NO_FILE_SET:
    case USB_AUDIO_STOPPED:
    case USB_AUDIO_PAUSED:
    case USB_AUDIO_PLAYING:
    case USB_AUDIO_ARMED:
    case USB_AUDIO_RECORDING:
        ShowState(state, true);
        break;
    default:
        break;
    }
}

// Counts both delays down by one a tick. Zero means idle, and the signal goes out on the step from
// 1 to 0, so a delay of 3 fires once, on the third tick. The work itself is left to slots on the
// GUI thread.
void cUSBAudioTouchScreenNetObject::ActionTick()
{
    UWORD selection = mSelectionDelay.load();
    if (selection != 0)
    {
        mSelectionDelay = --selection;
        if (selection == 0)
            emit ProcessSelectedTrack();
    }
    UWORD unlock = mUnlockDelay.load();
    if (unlock != 0)
    {
        mUnlockDelay = --unlock;
        if (unlock == 0)
            emit ForceUnlockControls();
    }
}

// ------------------------------------------------------------ reports

void cUSBAudioTouchScreenNetObject::FileDetails(const cJTNetMessage &message)
{
    using namespace USBAudioTouchScreenNetObjectDetail;
    if (message.GetLength() < FILE_DETAILS_LENGTH)
    {
        ERR_TRACE("USB audio file details of %d bytes, %d expected", int(message.GetLength()),
                  int(FILE_DETAILS_LENGTH));
        return;
    }
    const ULONG length = message.GetDataBufferULONG(0);
    const ULONG rate = message.GetDataBufferULONG(4);
    const ULONG fileRate = message.GetDataBufferULONG(8);
    const UWORD bitDepth = message.GetDataBufferUWORD(12);
    const auto folder = eUSBAudioPlaybackFolder(message.GetDataBufferUBYTE(16));
    const UWORD index = message.GetDataBufferUWORD(17);
    // These are stored directly, not through the signals, because the position reports that follow
    // divide by them and IsSelectionCurrentTrack compares against them.
    mTrackLength = length;
    mPlaybackSampleRate = rate;
    mCurrentFolder = folder;
    mCurrentTrack = index;
    // A rate of 0 would divide by zero, so no total time is sent then. Otherwise 13230000 samples
    // at 44100 give 300 seconds.
    if (rate != 0)
        emit TotalTrackTimeSignal(ClampedSeconds(length / rate));
    emit SampleRateAndBitDepthSignal(fileRate, bitDepth);
    emit UpdateCurrentFileList(folder, index);
}

void cUSBAudioTouchScreenNetObject::PlaybackPosition(const cJTNetMessage &message)
{
    using namespace USBAudioTouchScreenNetObjectDetail;
    if (message.GetLength() < PLAYBACK_POSITION_LENGTH)
    {
        ERR_TRACE("USB audio position of %d bytes, 4 expected", int(message.GetLength()));
        return;
    }
    const ULONG position = message.GetDataBufferULONG(0);
    const ULONG rate = mPlaybackSampleRate.load();
    if (rate != 0)
    {
        const UWORD seconds = ClampedSeconds(position / rate);
        // Several reports can fall within one second, so the time goes out only when the whole
        // second changes, while the seek position below follows each report. At 48000, position
        // 100000 is second 2.
        if (seconds != mLastWholeSecond)
        {
            mLastWholeSecond = seconds;
            emit TimeElapsedSignal(seconds);
        }
    }
    const ULONG length = mTrackLength.load();
    // With no track length known the slider is put at the start instead of dividing by zero.
    emit PlaybackPosSignal(length != 0 ? float(double(position) / double(length)) : 0.0f);
}

// Relies on the rate and available time stored by RecordingArmed; while the rate is 0 the reports
// are dropped.
void cUSBAudioTouchScreenNetObject::RecordingPosition(const cJTNetMessage &message)
{
    using namespace USBAudioTouchScreenNetObjectDetail;
    if (message.GetLength() < PLAYBACK_POSITION_LENGTH)
    {
        ERR_TRACE("USB audio recording position of %d bytes, 4 expected", int(message.GetLength()));
        return;
    }
    const ULONG rate = mRecordSampleRate.load();
    if (rate == 0)
        return;
    const UWORD seconds = ClampedSeconds(message.GetDataBufferULONG(0) / rate);
    if (seconds == mLastWholeSecond)
        return;
    mLastWholeSecond = seconds;
    emit TimeElapsedSignal(seconds);
    // The remaining time is what was available when armed less the time elapsed: 600 seconds less
    // 42 gives 558. Past the end it stays at 0, as the unsigned difference would wrap.
    emit TimeRemainingSignal(seconds < mRecordTimeAvailable ? UWORD(mRecordTimeAvailable - seconds) : UWORD(0));
}

void cUSBAudioTouchScreenNetObject::RecordingArmed(const cJTNetMessage &message)
{
    using namespace USBAudioTouchScreenNetObjectDetail;
    QString title;
    // The title starts after the two u32 values. The whole report is refused before anything is
    // stored, so a bad title leaves the earlier rate and time in place.
    if (message.GetLength() < RECORDING_ARMED_MIN_LENGTH || !TextOf(message, 8, title))
    {
        ERR_TRACE("USB audio recording details of %d bytes without a title", int(message.GetLength()));
        return;
    }
    const ULONG freeSamples = message.GetDataBufferULONG(0);
    const ULONG rate = message.GetDataBufferULONG(4);
    mRecordSampleRate = rate;
    if (rate != 0)
    {
        // 28800000 free samples at 48000 give 600 seconds, the figure RecordingPosition later
        // counts down from.
        mRecordTimeAvailable = ClampedSeconds(freeSamples / rate);
        emit TimeRemainingSignal(mRecordTimeAvailable);
    }
    else
    {
        mRecordTimeAvailable = 0;
    }
    emit ArmedTrackTitleSignal(title);
    emit SampleRateAndBitDepthSignal(rate, RECORDING_BIT_DEPTH);
}

// Sorts messages on the dispatch thread: numbers outside the USB audio range go to the base class,
// reports become signals, and the remaining numbers are passed on as commands. One-byte reports
// that arrive empty are dropped without a trace.
void cUSBAudioTouchScreenNetObject::EntrypointMessage(cJTNetMessage &message)
{
    using namespace USBAudioTouchScreenNetObjectDetail;
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method > LAST_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool hasByte = message.GetLength() >= 1;
    switch (method)
    {
    case P_STATE:
        // The state is not stored here; ProcessAudioState does that on the GUI thread, so the
        // stored state and the page change together.
        if (hasByte)
            emit NewAudioState(eUSBAudioState(message.GetDataBufferUBYTE(0)));
        return;
    case P_PLAYBACK_MODE:
        if (hasByte)
            emit PlaybackModeInitSignal(eUSBAudioPlaybackMode(message.GetDataBufferUBYTE(0)));
        return;
    case P_PLAY_LIST_ITEM:
    case P_REC_LIST_ITEM:
    {
        QString name;
        if (!TextOf(message, 0, name))
        {
            ERR_TRACE("USB audio file name without its end");
            return;
        }
        if (method == P_PLAY_LIST_ITEM)
        {
            ++mPlayListCount;
            emit PlayListItemSignal(name);
        }
        else
        {
            ++mRecListCount;
            emit RecListItemSignal(name);
        }
        return;
    }
    case P_FORMAT_PROGRESS:
        if (hasByte)
            emit FormatPercentElapsedSignal(message.GetDataBufferUBYTE(0));
        return;
    case P_FILE_DETAILS:
        FileDetails(message);
        return;
    case P_PLAYBACK_POSITION:
        PlaybackPosition(message);
        return;
    case P_RECORDING_POSITION:
        RecordingPosition(message);
        return;
    case P_RECORDING_ARMED:
        RecordingArmed(message);
        return;
    case P_DISK_FULL:
        // Only a change of the flag is signalled, so repeated reports of a full disk do not notify
        // the page again.
        if (hasByte && (message.GetDataBufferUBYTE(0) != 0) != mDiskFull.load())
        {
            mDiskFull = message.GetDataBufferUBYTE(0) != 0;
            emit DiskFullSignal(mDiskFull.load());
        }
        return;
    default:
        // A command of the page: on to the manager through the links.
        InformOtherObjects(message);
        return;
    }
}
