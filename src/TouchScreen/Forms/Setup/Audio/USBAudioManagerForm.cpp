/*
 * Runs the USB audio page as a front for one net object: presses, seeks, mode and file choices go
 * out through mNetObject, and reports come back through the state, value and list methods. A
 * transport press first locks the controls, and they stay off until a state method that may unlock
 * them runs. The two file lists share mCurrentList, the list the track buttons step through, and
 * two one-shot flags: mReportSelection keeps a selection made by a report from being sent back,
 * and mNavigation marks one made with the track buttons.
 */
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/USBAudioPageProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProgressBar.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/QVTSlider.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioFileListWidgetPainter.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerFormUi.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>

namespace USBAudioManagerFormDetail
{
constexpr int LAST_PLAYBACK_MODE = REPEAT_ALL_MODE;
constexpr UBYTE FULL_PERCENT = 100;
// The order has to match eUSBAudioPlaybackMode, because a row's index is cast straight to the mode
// and PlaybackModeInitSlot uses the mode as the row. The texts are only marked for translation
// here; tr looks them up when the list is filled.
const char *const PLAYBACK_MODES[] = {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Play Single"),
                                      QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Play All"),
                                      QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Repeat Single"),
                                      QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Repeat All")};

struct sRate
{
    ULONG mRate;
    const char *mText;
};
// Rates with a short spelling of their own. RateText prints a rate that is not listed in plain
// hertz, so a new entry changes only the look of the text.
const sRate RATES[] = {{22050, "22.05 kHz"}, {44100, "44.1 kHz"}, {48000, "48 kHz"},
                       {88200, "88.2 kHz"},  {96000, "96 kHz"},   {192000, "192 kHz"}};

// Pads with a zero, so 7 gives 07; a longer number is not cut, and 123 stays 123.
QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace USBAudioManagerFormDetail

// The order of the steps matters. mCurrentList is set before BuildWidgets, which ends up reading
// it in SetTransportControlsEnabled. Signals are connected after BuildWidgets, so that its preset
// of the mode list does not reach PlaybackModeComboChanged and go out as if the user had chosen
// it.
cUSBAudioManagerForm::cUSBAudioManagerForm(const cControlData &controlData, cFormBase *parent)
    : cFormBase(controlData, parent), mUi(new Ui_cUSBAudioManagerForm(controlData))
{
    setObjectName(QStringLiteral("USBAudioManagerForm"));
    SetHelpName(QStringLiteral("USBAudio"));
    SetHelpTag(QStringLiteral("USBAudio"));
    const std::string surface = cSurfaceDiscovery::NamePrefix();
    {
        const sNetObjectName name = ApplyPrefix(GetTouchScreenType(), USBAudioPageProtocol::NET_OBJECT_NAME);
        // Held just for making the net object and its assignments; the block ends it before the
        // widgets are built.
        cSyscallPollLocker lock;
        mNetObject = MakeNetObject<cUSBAudioTouchScreenNetObject>(name.mName, surface, this, nullptr);
        mNetObject->CreateStaticAssignments();
    }
    mUi->setupUi(this);
    mCurrentList = mUi->mPlayList;
    cQVTScreenScaling::ScaleWidget(this);
    BuildWidgets();
    ConnectSignals();
    CreateFormatPopup();
    SetupPlaybackDestinationPanel();
    SetupRecordSourcePanel();
    ConnectMixerConfiguration();
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // Nothing is enabled before the first state report; a full disk is
    // told at once.
    if (mNetObject->IsDiskFull())
        DiskFull(true);
}

cUSBAudioManagerForm::~cUSBAudioManagerForm()
{
    // From here on mUi is null. GetStatusText tests for that and returns an empty string, but the
    // state and value methods use mUi untested and must not be called any more.
    mUi.reset();
    // The net object is released under the same lock it was created under.
    cSyscallPollLocker lock;
    mNetObject.reset();
}

void cUSBAudioManagerForm::BuildWidgets()
{
    using namespace USBAudioManagerFormDetail;
    Ui_cUSBAudioManagerForm &ui = *mUi;
    mFolderTabs = new cTabGroup;
    // The order gives the tab numbers that TabChanged relies on: 0 for the play folder, 1 for the
    // record folder.
    mFolderTabs->AddTab(tr("Play Folder"), ui.mPlayList);
    mFolderTabs->AddTab(tr("Rec Folder"), ui.mRecList);
    ui.mFolderTabWidget->AddTabGroup(mFolderTabs);

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    ui.mPlaybackModeCombo->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                                fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    AddListSelectionWidget(ui.mPlaybackModeCombo);
    for (const char *mode : PLAYBACK_MODES)
        ui.mPlaybackModeCombo->AddItem(tr(mode), false);
    ui.mPlaybackModeCombo->UpdateList();
    ui.mPlaybackModeCombo->SetCurrentIndex(PLAY_SINGLE_MODE);

    const int type = GetTouchScreenType();
    cExternalControllerManagerBase *controller = GetExternalControllerManager();
    const auto driver = [&](cListboxWidget *list, const char *name, cListboxControlDriverWrapper::eListboxType kind)
    {
        auto *made = new cListboxControlDriverWrapper(list, ApplyPrefix(type, name).mName, controller, kind);
        // With the list as its parent the wrapper is deleted by Qt together with the list, so the
        // driver members are plain pointers that must not be deleted.
        made->setParent(list);
        return made;
    };
    mPlayListDriver = driver(ui.mPlayList, USBAudioPageProtocol::PLAY_LIST_DRIVER_NAME,
                             cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mRecListDriver = driver(ui.mRecList, USBAudioPageProtocol::REC_LIST_DRIVER_NAME,
                            cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mPlaybackModeDriver = driver(ui.mPlaybackModeCombo->GetUserControl(),
                                 USBAudioPageProtocol::PLAYBACK_MODE_DRIVER_NAME, cListboxControlDriverWrapper::SWITCH);

    // Fills the three members through their addresses. The timers do not run yet; ShowBlinking
    // starts and stops them.
    for (QTimer **timer : {&mPausedTimer, &mArmedTimer, &mFormatTimer})
    {
        *timer = new QTimer(this);
        (*timer)->setInterval(BLINK_MS);
    }
    for (QWidget *hidden : std::initializer_list<QWidget *>{ui.mFormattingLabel, ui.mFormatPercentLabel,
                                                            ui.mFormattingProgressBar, ui.mTimeRemainingLabel,
                                                            ui.mPausedLabel, ui.mArmedLabel})
        hidden->hide();
    SetTransportControlsEnabled(false, false, false, false);
    ui.mFormatButton->setEnabled(false);
}

void cUSBAudioManagerForm::ConnectSignals()
{
    const Ui_cUSBAudioManagerForm &ui = *mUi;
    using F = cUSBAudioManagerForm;
    connect(ui.mReverseTrackButton, &cSwitchWidget::Released, this, &F::BackButtonPressed);
    connect(ui.mStopTrackButton, &cSwitchWidget::Released, this, &F::StopButtonPressed);
    connect(ui.mPlayPauseButton, &cSwitchWidget::Released, this, &F::PlayPauseButtonPressed);
    connect(ui.mForwardTrackButton, &cSwitchWidget::Released, this, &F::ForwardButtonPressed);
    connect(ui.mRecordButton, &cSwitchWidget::Released, this, &F::RecordButtonPressed);
    connect(ui.mFormatButton, &cSwitchWidget::Released, this, &F::FormatButtonPressed);
    connect(ui.mPlayList, &cListboxWidget::SelectedItemChanged, this, &F::SelectedPlayFileChanged);
    connect(ui.mRecList, &cListboxWidget::SelectedItemChanged, this, &F::SelectedRecFileChanged);
    connect(ui.mPlaybackModeCombo, &cListSelectionWidget::CurrentIndexChanged, this, &F::PlaybackModeComboChanged);
    // A press jumps the slider to the pressed place, so its release covers a
    // tap. The value's own changes are not taken: the position reports move
    // it too.
    connect(ui.mSeekSlider, &QSlider::sliderMoved, this, &F::SeekSliderMoved);
    connect(ui.mSeekSlider, &QSlider::sliderReleased, this, &F::SeekSliderMoved);
    connect(ui.mFolderTabWidget, &cTabWidget::TabChanged, this, &F::TabChanged);
    connect(mPausedTimer, &QTimer::timeout, this, &F::PausedLabelTimerTimeout);
    connect(mArmedTimer, &QTimer::timeout, this, &F::ArmedLabelTimerTimeout);
    connect(mFormatTimer, &QTimer::timeout, this, &F::FormatLabelTimerTimeout);
}

void cUSBAudioManagerForm::CreateFormatPopup()
{
    // Built once and shown again for each press of the format button. The pointer is kept because
    // ActionPopupResult compares it with the source of an answer.
    mFormatPopup = new cPopupMessage(this, tr("Format"), tr("This will delete everything on your USB key.\nContinue?"),
                                     BUTTONS_OK_CANCEL, MESSAGE_ICON_QUESTION, true, true, this, false);
    mFormatPopup->setObjectName(QStringLiteral("USBAudioFormatPopup"));
}

QString cUSBAudioManagerForm::GetStatusText() const
{
    return mUi != nullptr ? mUi->mMainPanel->GetTitle() : QString();
}

// The title of the main panel is the only place the status is kept, and GetStatusText reads it
// back from there. Passing the present height changes the text alone.
void cUSBAudioManagerForm::SetStatus(const QString &text)
{
    mUi->mMainPanel->SetTitle(text, mUi->mMainPanel->GetTitleHeight());
}

// ------------------------------------------------------------ enabling

void cUSBAudioManagerForm::SetTransportControlsEnabled(bool play, bool record, bool stop, bool navigation)
{
    const Ui_cUSBAudioManagerForm &ui = *mUi;
    // Puts out all three lamps, so a state that lights any has to call LightTransport after this
    // method; called before, its lamps would be lost.
    LightTransport(false, false, false);
    ui.mReverseTrackButton->SetState(0);
    ui.mForwardTrackButton->SetState(0);
    ui.mStopTrackButton->setEnabled(stop);
    ui.mPlayPauseButton->setEnabled(play);
    // A full disk overrules the state: record stays off even where the state would allow it.
    ui.mRecordButton->setEnabled(record && !mNetObject->IsDiskFull());
    if (mCurrentList == nullptr)
        return;
    // The navigation flag is a permission that the place in the list can still narrow. With three
    // files, row 0 turns the back button off, row 2 turns the forward button off, and row 1 leaves
    // both to the flag. With fewer than two files there is nowhere to step, so both are off.
    const int count = mCurrentList->Count();
    const int selected = mCurrentList->GetSelectedIndex();
    if (count < 2)
    {
        ui.mForwardTrackButton->setEnabled(false);
        ui.mReverseTrackButton->setEnabled(false);
    }
    else if (selected == count - 1)
    {
        ui.mForwardTrackButton->setEnabled(false);
        ui.mReverseTrackButton->setEnabled(navigation);
    }
    else
    {
        ui.mReverseTrackButton->setEnabled(navigation && selected != 0);
        ui.mForwardTrackButton->setEnabled(navigation);
    }
}

void cUSBAudioManagerForm::LightTransport(bool stop, bool play, bool record)
{
    mUi->mStopTrackButton->SetState(stop ? 1 : 0);
    mUi->mPlayPauseButton->SetState(play ? 1 : 0);
    mUi->mRecordButton->SetState(record ? 1 : 0);
}

// Works out the track buttons from the list alone, without a permission from the state, for use
// after a selection has moved. With two files and row 1 selected, back is on and forward is off;
// with a single file both are off.
void cUSBAudioManagerForm::UpdateNavigationButtons()
{
    if (mCurrentList == nullptr)
        return;
    const int count = mCurrentList->Count();
    const int selected = mCurrentList->GetSelectedIndex();
    if (count < 2 || selected == count - 1)
    {
        mUi->mForwardTrackButton->setEnabled(false);
        mUi->mReverseTrackButton->setEnabled(count >= 2);
        return;
    }
    mUi->mReverseTrackButton->setEnabled(selected != 0);
    mUi->mForwardTrackButton->setEnabled(true);
}

// Called when a request goes out, so that a second press cannot follow before the answer. Nothing
// here undoes it: the state methods switch the controls on again, several of them only when their
// unlock argument is true.
void cUSBAudioManagerForm::Lock()
{
    SetTransportControlsEnabled(false, false, false, false);
    SetListsEnabled(false);
}

void cUSBAudioManagerForm::SetListsEnabled(bool enabled)
{
    mUi->mPlayList->setEnabled(enabled);
    mUi->mRecList->setEnabled(enabled);
}

// A separate step from disabling the lists. The states that build a folder, arm or record do both,
// as does a press of the record button.
void cUSBAudioManagerForm::ReleaseListsFromExternalControl()
{
    mUi->mPlayList->PublicRequestDisconnection();
    mUi->mRecList->PublicRequestDisconnection();
}

void cUSBAudioManagerForm::EmptyLists()
{
    mUi->mPlayList->RemoveAndDeleteAllItems();
    mUi->mRecList->RemoveAndDeleteAllItems();
}

void cUSBAudioManagerForm::ClearTexts()
{
    for (cTextDisplay *text : {mUi->mFileNameText, mUi->mTimeElapsedText, mUi->mTimeRemainingText,
                               mUi->mSampleRateAndBitDepthText})
        text->SetText(QString());
}

// ------------------------------------------------------------ states

void cUSBAudioManagerForm::NoKeyState()
{
    SetStatus(tr("USB - Unplugged"));
    EmptyLists();
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
    if (cExternalControllerManagerBase *controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
}

void cUSBAudioManagerForm::KeyIncompatibleState()
{
    SetStatus(tr("Error - Key Incompatible"));
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
}

void cUSBAudioManagerForm::CheckingFileSystemState()
{
    SetStatus(tr("Checking File System..."));
    SetTransportControlsEnabled(false, false, false, false);
}

void cUSBAudioManagerForm::InvalidFileSystemState()
{
    SetStatus(tr("Error - Invalid File System"));
    SetTransportControlsEnabled(false, false, false, false);
    // Formatting is offered as the way out of this state, so this is the one button switched on;
    // KeyIncompatibleState leaves it off as well.
    mUi->mFormatButton->setEnabled(true);
}

void cUSBAudioManagerForm::BuildingRecFolderState()
{
    SetStatus(tr("Building Record Folder..."));
    SetTransportControlsEnabled(false, false, false, false);
    SetListsEnabled(false);
    ReleaseListsFromExternalControl();
    mUi->mFormatButton->setEnabled(false);
}

void cUSBAudioManagerForm::BuildingPlayFolderState()
{
    SetStatus(tr("Building Play Folder..."));
    SetTransportControlsEnabled(false, false, false, false);
    SetListsEnabled(false);
    ReleaseListsFromExternalControl();
    mUi->mFormatButton->setEnabled(false);
}

void cUSBAudioManagerForm::ChangingFolderState()
{
    SetStatus(tr("Changing Folder State"));
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
}

// In the methods that take it, unlock false refreshes the title, texts and labels but returns
// before the controls are touched, so whatever Lock switched off stays off.
void cUSBAudioManagerForm::NoPlaybackFileSetState(bool unlock)
{
    SetStatus(tr("No Playback File Set"));
    ClearTexts();
    if (!unlock)
        return;
    SetTransportControlsEnabled(false, true, false, false);
    mUi->mFormatButton->setEnabled(true);
    SetListsEnabled(true);
}

void cUSBAudioManagerForm::InvalidFileState()
{
    SetStatus(tr("Invalid File"));
    // Play is off for a file that cannot be used, but navigation stays on so that the user can
    // step to another one.
    SetTransportControlsEnabled(false, true, false, true);
    SetListsEnabled(true);
    mUi->mFormatButton->setEnabled(true);
    ClearTexts();
}

void cUSBAudioManagerForm::StoppedState(bool unlock)
{
    SetStatus(tr("Stopped"));
    // Puts back the name and total time remembered by UpdateCurrentFileListSlot and
    // TotalTrackTimeSlot, since playing or recording may have overwritten the fields and other
    // states clear them.
    mUi->mFileNameText->SetText(mCurrentFileName);
    mUi->mTimeRemainingText->SetText(mTotalTimeText);
    mUi->mTimeElapsedText->SetText(TimeText(0));
    if (!unlock)
        return;
    // A selection in either list will do: playing and stepping need a file, while recording is
    // allowed without one.
    const bool selection = mUi->mPlayList->GetSelectedIndex() >= 0 || mUi->mRecList->GetSelectedIndex() >= 0;
    SetTransportControlsEnabled(selection, true, false, selection);
    mUi->mFormatButton->setEnabled(true);
    SetListsEnabled(true);
    LightTransport(true, false, false);
}

void cUSBAudioManagerForm::PausedState(bool unlock)
{
    SetStatus(tr("Paused"));
    SetPausedLabelVisible(true);
    if (!unlock)
        return;
    // Play stays on for resuming and stop for ending; record, the track buttons and formatting are
    // off while a file is held open in pause.
    SetTransportControlsEnabled(true, false, true, false);
    mUi->mFormatButton->setEnabled(false);
    SetListsEnabled(true);
}

void cUSBAudioManagerForm::PlayingState(bool unlock)
{
    SetStatus(tr("Playing"));
    if (!unlock)
        return;
    SetTransportControlsEnabled(true, false, true, true);
    mUi->mFormatButton->setEnabled(false);
    SetListsEnabled(true);
    LightTransport(false, true, false);
}

void cUSBAudioManagerForm::RecordArmingState()
{
    SetStatus(tr("Arming..."));
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    // Only the two times are emptied; the file name and the sample rate stay, unlike in the states
    // that call ClearTexts.
    mUi->mTimeElapsedText->SetText(QString());
    mUi->mTimeRemainingText->SetText(QString());
}

void cUSBAudioManagerForm::RecordingArmedState(bool unlock)
{
    SetStatus(tr("Armed"));
    SetTimeRemainingLabelVisible(true);
    mUi->mTimeElapsedText->SetText(TimeText(0));
    SetArmedLabelVisible(true);
    if (!unlock)
        return;
    // Play and stop are the two ways on from here. The lists are disabled and released as well, so
    // that the selection cannot move under an armed recording.
    SetTransportControlsEnabled(true, false, true, false);
    mUi->mFormatButton->setEnabled(false);
    SetListsEnabled(false);
    ReleaseListsFromExternalControl();
    // Stop and record lit together show the armed state; RecordingState lights play and record
    // instead.
    LightTransport(true, false, true);
}

void cUSBAudioManagerForm::RecordingState(bool unlock)
{
    SetStatus(tr("Recording"));
    SetTimeRemainingLabelVisible(true);
    if (!unlock)
        return;
    SetTransportControlsEnabled(false, false, true, false);
    mUi->mFormatButton->setEnabled(false);
    SetListsEnabled(false);
    ReleaseListsFromExternalControl();
    LightTransport(false, true, true);
}

void cUSBAudioManagerForm::FormattingState()
{
    SetStatus(tr("Formatting..."));
    SetTransportControlsEnabled(false, false, false, false);
    // The files are about to be deleted, so their rows go at once and not when the formatting is
    // done.
    EmptyLists();
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
    SetFormatLabelsVisible(true);
}

void cUSBAudioManagerForm::ResettingState()
{
    SetStatus(tr("Resetting..."));
    SetTransportControlsEnabled(false, false, false, false);
    mUi->mFormatButton->setEnabled(false);
    ClearTexts();
}

// ------------------------------------------------------------ labels

void cUSBAudioManagerForm::ShowBlinking(QWidget *label, QTimer *timer, bool visible)
{
    label->setVisible(visible);
    // Hiding has to stop the timer too, or its next timeout would turn the label on again. Showing
    // a label that already blinks restarts the interval.
    if (visible)
        timer->start();
    else
        timer->stop();
}

void cUSBAudioManagerForm::SetTimeRemainingLabelVisible(bool visible)
{
    mUi->mTimeRemainingLabel->setVisible(visible);
}

void cUSBAudioManagerForm::SetPausedLabelVisible(bool visible)
{
    ShowBlinking(mUi->mPausedLabel, mPausedTimer, visible);
}

void cUSBAudioManagerForm::SetArmedLabelVisible(bool visible)
{
    ShowBlinking(mUi->mArmedLabel, mArmedTimer, visible);
}

void cUSBAudioManagerForm::SetFormatLabelsVisible(bool visible)
{
    mUi->mFormattingProgressBar->setVisible(visible);
    mUi->mFormatPercentLabel->setVisible(visible);
    ShowBlinking(mUi->mFormattingLabel, mFormatTimer, visible);
}

void cUSBAudioManagerForm::PausedLabelTimerTimeout()
{
    // isHidden tells whether the label itself was hidden, whatever its parents do. isVisible would
    // be false throughout while the page is not on screen, and the label would stop alternating.
    mUi->mPausedLabel->setHidden(!mUi->mPausedLabel->isHidden());
}

void cUSBAudioManagerForm::ArmedLabelTimerTimeout()
{
    mUi->mArmedLabel->setHidden(!mUi->mArmedLabel->isHidden());
}

void cUSBAudioManagerForm::FormatLabelTimerTimeout()
{
    mUi->mFormattingLabel->setHidden(!mUi->mFormattingLabel->isHidden());
}

// ------------------------------------------------------------ values

QString cUSBAudioManagerForm::TimeText(UWORD seconds)
{
    using namespace USBAudioManagerFormDetail;
    // Hours, minutes and seconds by whole division: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and
    // 3725 % 60 = 5, shown as 01:02:05.
    const int total = seconds;
    return TwoDigits(total / 3600) + QLatin1Char(':') + TwoDigits((total / 60) % 60) + QLatin1Char(':') +
           TwoDigits(total % 60);
}

QString cUSBAudioManagerForm::RateText(ULONG rate, UWORD bitDepth)
{
    using namespace USBAudioManagerFormDetail;
    // A rate of 0 means there is nothing to show, so the bit depth is dropped as well.
    if (rate == 0)
        return QString();
    // The plain form is the fallback and a match in RATES replaces it: 48000 with 24 bits reads
    // "24bit / 48 kHz", while 32000 reads "24bit / 32000 Hz".
    QString text = QString::number(rate) + QStringLiteral(" Hz");
    for (const sRate &known : RATES)
        if (known.mRate == rate)
            text = QLatin1String(known.mText);
    return QString::number(bitDepth) + QStringLiteral("bit / ") + text;
}

void cUSBAudioManagerForm::TotalTrackTimeSlot(UWORD seconds)
{
    // Remembered because the field is shared with the time remaining, and StoppedState has to
    // bring the total back.
    mTotalTimeText = TimeText(seconds);
    mUi->mTimeRemainingText->SetText(mTotalTimeText);
    // The field now holds a total, so the label that calls it time remaining is hidden;
    // TimeRemainingSlot shows it again.
    SetTimeRemainingLabelVisible(false);
}

void cUSBAudioManagerForm::TimeElapsedSlot(UWORD seconds)
{
    mUi->mTimeElapsedText->SetText(TimeText(seconds));
}

void cUSBAudioManagerForm::PlaybackSeekPosUpdate(float fraction)
{
    // While the user holds the slider, position reports are dropped; they would pull it away from
    // the finger.
    if (mUi->mSeekSlider->isSliderDown())
        return;
    // The slider counts in hundredths of the track: a fraction of 0.256 becomes 26.
    // SeekSliderMoved divides by the same 100, so the two have to change together.
    mUi->mSeekSlider->setValue(qRound(fraction * 100.0f));
}

void cUSBAudioManagerForm::SeekSliderMoved()
{
    // Reads sliderPosition, which follows the finger during a drag even if value is set to change
    // only on release. A drag sends its last position once more when it is let go.
    mNetObject->PlaybackSeekSliderMoved(float(mUi->mSeekSlider->sliderPosition()) / 100.0f);
}

void cUSBAudioManagerForm::TimeRemainingSlot(UWORD seconds)
{
    mUi->mTimeRemainingText->SetText(TimeText(seconds));
    SetTimeRemainingLabelVisible(true);
}

void cUSBAudioManagerForm::SampleRateAndBitDepthSlot(ULONG rate, UWORD bitDepth)
{
    mUi->mSampleRateAndBitDepthText->SetText(RateText(rate, bitDepth));
}

void cUSBAudioManagerForm::SetTrackTitleText(QString title)
{
    mUi->mFileNameText->SetText(title);
}

void cUSBAudioManagerForm::SetFormatPercentElapsed(UBYTE percent)
{
    using namespace USBAudioManagerFormDetail;
    // Limits the report to 100, so 120 is shown as 100 %. FULL_PERCENT is a UBYTE because std::min
    // needs both arguments to have one type.
    const UBYTE shown = std::min(percent, FULL_PERCENT);
    mUi->mFormattingProgressBar->setValue(shown);
    mUi->mFormatPercentLabel->SetText(QString::number(shown) + QStringLiteral(" %"));
}

void cUSBAudioManagerForm::DiskFull(bool full)
{
    // Only a full disk writes the title; the end of that condition leaves it for the next state to
    // replace.
    if (full)
        SetStatus(tr("Disk is full! Cannot record."));
    mUi->mRecordButton->setEnabled(!full);
}

// ------------------------------------------------------------ lists

void cUSBAudioManagerForm::AddFile(cQVTListboxWidget *list, const QString &name)
{
    const QFontMetrics metrics(cTouchScreenFontManager::Instance()->mLabelStyle.mFont->mFont);
    // Long names are cut with an ellipsis to fit the play list's width, which serves for both
    // lists.
    const QString shown = metrics.elidedText(name, Qt::ElideRight, mUi->mPlayList->width() - ELIDE_MARGIN);
    // The count before the row is added is its position, so the first file gets 0. The row holds
    // the shortened name, not a path that could be opened; files are therefore named to the net
    // object by folder and index.
    list->AddItemLater(new cUSBAudioFileListWidgetPainter(QFileInfo(shown), UWORD(list->Count()), list));
    list->UpdateingListIsComplete();
}

void cUSBAudioManagerForm::AddFileToPlayList(QString name)
{
    AddFile(mUi->mPlayList, name);
}

void cUSBAudioManagerForm::AddFileToRecList(QString name)
{
    AddFile(mUi->mRecList, name);
}

void cUSBAudioManagerForm::SelectedFileChanged(cQVTListboxWidget *list, cQVTListboxWidget *other,
                                               eUSBAudioPlaybackFolder folder)
{
    // Comes before Lock, because it may switch the track buttons on again and would undo part of
    // the locking.
    UpdateNavigationButtons();
    if (mNetObject->GetAudioState() == USB_AUDIO_STOPPED)
        Lock();
    // Clears the other list so that the selection stays in one of the two folders; the test spares
    // a list that has none.
    if (other->GetSelectedIndex() >= 0)
        other->SetNoSelectedItem();
    // A change caused by UpdateCurrentFileListSlot is swallowed once, and the flag is set again
    // for the next change, which then counts as the user's.
    if (mReportSelection)
        mNetObject->SelectedItemChanged(UWORD(list->GetSelectedIndex()), folder, mNavigation);
    else
        mReportSelection = true;
    // Cleared after each change, reported or not, so that a later tap on a row is not taken for a
    // step with the track buttons.
    mNavigation = false;
}

void cUSBAudioManagerForm::SelectedPlayFileChanged()
{
    SelectedFileChanged(mUi->mPlayList, mUi->mRecList, USB_AUDIO_PLAY_FOLDER);
}

void cUSBAudioManagerForm::SelectedRecFileChanged()
{
    SelectedFileChanged(mUi->mRecList, mUi->mPlayList, USB_AUDIO_RECORD_FOLDER);
}

void cUSBAudioManagerForm::UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index)
{
    cQVTListboxWidget *list = nullptr;
    if (folder == USB_AUDIO_RECORD_FOLDER)
        list = mUi->mRecList;
    else if (folder == USB_AUDIO_PLAY_FOLDER)
        list = mUi->mPlayList;
    if (list == nullptr)
    {
        // An unknown folder changes nothing: the current list, the name and the selection stay as
        // they were.
        ERR_TRACE("Invalid Playback Folder");
        return;
    }
    mCurrentList = list;
    // The index may be past the end, for instance 3 in a list of three rows. The track buttons
    // then still move over to this list, but name and selection are kept and mReportSelection is
    // left alone, since no selection change would come to use it up.
    if (int(index) < list->Count())
    {
        if (const auto *item = qobject_cast<cUSBAudioFileListWidgetPainter *>(list->GetItemAtIndex(index)))
        {
            mCurrentFileName = item->GetFileInfo().fileName();
            mUi->mFileNameText->SetText(mCurrentFileName);
        }
        // Announced also when unchanged: exactly one selection change
        // follows, and it is not reported back.
        mReportSelection = false;
        list->SetSelectedIndex(index);
    }
    UpdateNavigationButtons();
}

// The list that has just been covered by the other tab is asked to disconnect; the one now in
// front is not touched.
void cUSBAudioManagerForm::TabChanged(UBYTE tab)
{
    if (tab == 0)
        mUi->mRecList->PublicRequestDisconnection();
    else if (tab == 1)
        mUi->mPlayList->PublicRequestDisconnection();
}

// ------------------------------------------------------------ playback mode

void cUSBAudioManagerForm::PlaybackModeComboChanged()
{
    using namespace USBAudioManagerFormDetail;
    int index = mUi->mPlaybackModeCombo->CurrentIndex();
    // An index outside the four modes, such as -1, falls back to single play, so the cast below
    // always gets a known mode.
    if (index < 0 || index > LAST_PLAYBACK_MODE)
    {
        ERR_TRACE("Unknown PlaybackMode. Using PLAY_SINGLE_MODE...");
        index = PLAY_SINGLE_MODE;
    }
    mNetObject->SetPlaybackMode(eUSBAudioPlaybackMode(index));
}

void cUSBAudioManagerForm::PlaybackModeInitSlot(eUSBAudioPlaybackMode mode)
{
    using namespace USBAudioManagerFormDetail;
    // A mode out of range is ignored and the list keeps its row, unlike above, where a bad row is
    // replaced by single play.
    if (int(mode) < 0 || int(mode) > LAST_PLAYBACK_MODE)
        return;
    mUi->mPlaybackModeCombo->SetCurrentIndex(int(mode));
}

// ------------------------------------------------------------ presses

void cUSBAudioManagerForm::StepSelection(int step)
{
    Lock();
    // Set before the index moves, because SelectedFileChanged reads and clears it during the
    // change. The new index is not checked here: the enabling of the buttons stops a step back
    // from the first row or forward from the last.
    mNavigation = true;
    if (mCurrentList != nullptr)
        mCurrentList->SetIndex(mCurrentList->GetSelectedIndex() + step, true);
}

void cUSBAudioManagerForm::BackButtonPressed()
{
    StepSelection(-1);
}

void cUSBAudioManagerForm::ForwardButtonPressed()
{
    StepSelection(1);
}

void cUSBAudioManagerForm::StopButtonPressed()
{
    Lock();
    mNetObject->StopButtonPressed();
}

void cUSBAudioManagerForm::PlayPauseButtonPressed()
{
    Lock();
    mNetObject->PlayPauseButtonPressed();
}

void cUSBAudioManagerForm::RecordButtonPressed()
{
    Lock();
    // Lock only disables the lists; this also asks them to disconnect before the recording is
    // requested.
    ReleaseListsFromExternalControl();
    mNetObject->RecordButtonPressed();
}

void cUSBAudioManagerForm::FormatButtonPressed()
{
    // Asks first and sends nothing; the request to format goes out from ActionPopupResult.
    mFormatPopup->Display(UI_LAYER_POPUP);
}

void cUSBAudioManagerForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Needs both the right popup and a positive answer; with Cancel, or an answer to some other
    // popup, nothing is erased.
    if (source == mFormatPopup && result == MESSAGE_RESULT_POSITIVE)
        mNetObject->FormatButtonPressed();
}
