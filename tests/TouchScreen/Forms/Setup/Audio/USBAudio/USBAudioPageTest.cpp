// The USB audio page with its real USB audio object and a stand-in
// manager: the transport rule, what each press sends and locks, the
// format question, how selections are reported and how the surface's own
// current file is shown without being sent back, the time, rate and
// percentage texts, the numbered and elided file rows and the playback
// mode selector. The page is shown offscreen at factor 1 and 1.5.
#include "USBAudioPageFixture.h"

#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/TabController.h"
#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProgressBar.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioFileListWidgetPainter.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace USBAudioPageTestDetail
{
namespace P = USBAudioProtocol;
using tCommands = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

// Presses and releases at the widget's centre, then runs the events this queued, so callers can
// check the page straight after the call.
void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QCoreApplication::processEvents();
}
} // namespace USBAudioPageTestDetail

// The parameter is the page's scaling factor. Each test gets a model and page of its own, so no
// selection or command carries over from the test before.
class USBAudioPage : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The other arguments keep their defaults: the unified screen and this process's own
        // surface, so no far unit is started and Run() has no links to drain.
        mModel = std::make_unique<cUSBAudioPageModel>(GetParam());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test touches a page
        // whose object never linked to the manager. TearDown still runs.
        ASSERT_TRUE(mModel->Build());
    }
    // The model's destructor takes back the process-wide pieces its constructor installed, such as
    // the switch driver factory and the audio point environment, before the next test installs
    // them again.
    void TearDown() override { mModel.reset(); }
    // Valid only after Build() has made the form; both accessors dereference it without a check.
    cUSBAudioManagerForm &F() { return *mModel->Form(); }
    const Ui_cUSBAudioManagerForm &Ui() { return mModel->Ui(); }
    // Files in the play list, the one at `current` current, stopped and
    // unlocked as after the surface loaded it.
    void Stopped(std::initializer_list<const char *> files, int current)
    {
        // The names go first: a current index is taken only if the list already has that row.
        for (const char *name : files)
            mModel->PlayFile(name);
        // A negative index skips the file details, which leaves the page with files but no
        // selection.
        if (current >= 0)
            mModel->Current(USB_AUDIO_PLAY_FOLDER, UWORD(current));
        // The report tells the USB audio object, through the manager; the direct call after it
        // puts the page itself in the stopped state.
        mModel->State(USB_AUDIO_STOPPED);
        F().StoppedState(true);
        // Throws away what the preparation caused to be sent, so a test's first Commands() holds
        // only the results of its own actions.
        mModel->Commands();
    }

    std::unique_ptr<cUSBAudioPageModel> mModel;
};

TEST_P(USBAudioPage, ThePageShowsItsPanelsListsAndControlsAndEveryTextFits)
{
    const Ui_cUSBAudioManagerForm &ui = Ui();
    const double s = GetParam();
    EXPECT_EQ(F().objectName(), QStringLiteral("USBAudioManagerForm"));
    EXPECT_EQ(F().GetHelpName(), QStringLiteral("USBAudio"));
    EXPECT_EQ(F().GetActiveHelpTags(), QStringList{QStringLiteral("USBAudio")});
    // The design size is 770 by 502; at factor 1.5 the page must be 1155 by 753.
    EXPECT_EQ(F().size(), QSize(qRound(770 * s), qRound(502 * s)));
    EXPECT_EQ(ui.mDiskPanel->GetTitle(), QStringLiteral("USB Drive"));
    // Fatal, because tabs 0 and 1 are dereferenced next.
    ASSERT_EQ(F().GetFolderTabs()->GetNumberOfTabs(), 2);
    EXPECT_EQ(F().GetFolderTabs()->GetTab(0)->GetLabel(), QStringLiteral("Play Folder"));
    EXPECT_EQ(F().GetFolderTabs()->GetTab(1)->GetLabel(), QStringLiteral("Rec Folder"));
    // isVisibleTo() asks whether the widget would show within the form, so the answer depends on
    // the page's own hiding and not on the window. The play folder is the tab shown first.
    EXPECT_TRUE(ui.mPlayList->isVisibleTo(&F()));
    EXPECT_FALSE(ui.mRecList->isVisibleTo(&F()));
    EXPECT_EQ(ui.mFormatButton->GetLabelText(), QStringLiteral("Format"));
    EXPECT_EQ(ui.mFormatButton->GetStyle(), QStringLiteral("MOMENTARY_RED"));
    EXPECT_EQ(ui.mPlayPauseButton->GetStyle(), QStringLiteral("TRANSPORT_PLAY_BUTTON"));
    ASSERT_EQ(ui.mPlaybackModeCombo->Count(), 4);
    QStringList modes;
    for (int index = 0; index < 4; ++index)
        modes << ui.mPlaybackModeCombo->GetUserControl()->GetItemDescriptionAtIndex(index);
    EXPECT_EQ(modes, (QStringList{"Play Single", "Play All", "Repeat Single", "Repeat All"}));
    EXPECT_EQ(ui.mPlaybackModeCombo->CurrentIndex(), 0);
    for (const QWidget *hidden : std::initializer_list<const QWidget *>{
             ui.mTimeRemainingLabel, ui.mPausedLabel, ui.mArmedLabel, ui.mFormattingLabel, ui.mFormatPercentLabel,
             ui.mFormattingProgressBar})
        EXPECT_FALSE(hidden->isVisibleTo(&F())) << hidden->objectName().toStdString();
    // With a maximum of 100 the bar's value is the percentage itself.
    EXPECT_EQ(ui.mFormattingProgressBar->maximum(), 100);
    // The driver wrappers, under the screen's prefix.
    EXPECT_STREQ(mModel->Object()->GetName(), "Un USBTouchScreenNetObject");
    // The names are compared whole, prefix included.
    EXPECT_STREQ(F().GetPlayListDriver()->GetAudioObject()->GetName(), "Un USB Audio Manager Play List Box");
    EXPECT_STREQ(F().GetRecListDriver()->GetAudioObject()->GetName(), "Un USB Audio Manager Rec List Box");
    EXPECT_STREQ(F().GetPlaybackModeDriver()->GetAudioObject()->GetName(), "Un USB Audio Play Mode Combo");
    EXPECT_EQ(F().GetPlayListDriver()->GetType(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    EXPECT_EQ(F().GetPlaybackModeDriver()->GetType(), cListboxControlDriverWrapper::SWITCH);

    // A drive with files, playing: every text in its place.
    mModel->State(USB_AUDIO_NO_DRIVE);
    mModel->PlayFile("Walk-in music.wav");
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 0);
    F().PausedState(true);
    F().TimeElapsedSlot(3725);
    F().SetTimeRemainingLabelVisible(true);
    // Each misfit is added as a failure of its own, so one run lists them all instead of stopping
    // at the first.
    const auto misfits = TextFit::Check(&F(), QStringLiteral("USB audio"));
    for (const auto &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
    const QImage shot = F().grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The panels are painted: not all one colour across the page.
    EXPECT_NE(shot.pixelColor(shot.width() / 4, shot.height() / 2), shot.pixelColor(2, 2));
}

// With one file, index 0 is both the first and the last row, so there is nowhere to step in either
// direction.
TEST_P(USBAudioPage, AOneFileListKeepsBackAndForwardDisabledInEveryState)
{
    Stopped({"Only.wav"}, 0);
    // The states are entered one after the other on the same page, so each must itself keep the
    // two buttons disabled.
    for (const auto &show : std::vector<std::function<void()>>{[&] { F().StoppedState(true); },
                                                               [&] { F().PlayingState(true); },
                                                               [&] { F().InvalidFileState(); }})
    {
        show();
        EXPECT_FALSE(Ui().mReverseTrackButton->isEnabled());
        EXPECT_FALSE(Ui().mForwardTrackButton->isEnabled());
    }
}

TEST_P(USBAudioPage, TheLastFileDisablesForwardAndTheFirstDisablesBack)
{
    // Index 2 is the last of three rows, so only back has somewhere to go; index 0 below is the
    // mirror case.
    Stopped({"A.wav", "B.wav", "C.wav"}, 2);
    F().PlayingState(true);
    EXPECT_TRUE(Ui().mReverseTrackButton->isEnabled());
    EXPECT_FALSE(Ui().mForwardTrackButton->isEnabled());
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 0);
    // The state is entered again after the current file changes, so the checks read the buttons as
    // playing sets them for index 0.
    F().PlayingState(true);
    EXPECT_FALSE(Ui().mReverseTrackButton->isEnabled());
    EXPECT_TRUE(Ui().mForwardTrackButton->isEnabled());
}

TEST_P(USBAudioPage, StoppedWithNoSelectionAllowsOnlyRecord)
{
    Stopped({"A.wav", "B.wav"}, -1);
    // Read by position: back, stop, play and forward are off; record, format and both lists are
    // on.
    EXPECT_EQ(mModel->Enabled(), QStringLiteral("0000111"));
}

TEST_P(USBAudioPage, AFullDiskKeepsRecordDisabledInEveryStateAndSaysSo)
{
    Stopped({"A.wav", "B.wav"}, 0);
    // Shows that record was available beforehand, so the disabled button below is the disk
    // report's doing.
    ASSERT_TRUE(Ui().mRecordButton->isEnabled());
    mModel->Report(USBAudioProtocol::P_DISK_FULL, {1});
    EXPECT_EQ(F().GetStatusText(), QStringLiteral("Disk is full! Cannot record."));
    EXPECT_FALSE(Ui().mRecordButton->isEnabled());
    // Each state is entered while the disk is still full; none of them may switch record on again.
    F().NoPlaybackFileSetState(true);
    EXPECT_FALSE(Ui().mRecordButton->isEnabled());
    F().InvalidFileState();
    EXPECT_FALSE(Ui().mRecordButton->isEnabled());
    F().StoppedState(true);
    EXPECT_FALSE(Ui().mRecordButton->isEnabled());
    // A full disk blocks recording only; the loaded file can still be played.
    EXPECT_TRUE(Ui().mPlayPauseButton->isEnabled());
    mModel->Report(USBAudioProtocol::P_DISK_FULL, {0});
    // Clearing the report is enough to bring record back, with no new state entered in between.
    EXPECT_TRUE(Ui().mRecordButton->isEnabled());
}

TEST_P(USBAudioPage, EachTransportPressLocksThePageAndSendsItsCommand)
{
    using namespace USBAudioPageTestDetail;
    // A button and the commands the manager must get from pressing it. An empty list means that
    // the press sends nothing at once.
    struct sPress
    {
        QWidget *mButton;
        tCommands mSent;
    };
    // Stop from playing, the others from stopped.
    const std::vector<sPress> presses = {
        {Ui().mPlayPauseButton, {{P::P_TRANSPORT, {USB_AUDIO_TRANSPORT_PLAY}}}},
        {Ui().mRecordButton, {{P::P_TRANSPORT, {USB_AUDIO_TRANSPORT_ARM}}}},
        {Ui().mStopTrackButton, {{P::P_TRANSPORT, {USB_AUDIO_TRANSPORT_STOP}}}},
        {Ui().mForwardTrackButton, {}},
    };
    // The middle of three files has a neighbour on both sides, so forward is enabled. Forward is
    // also pressed last, which leaves its delayed selection pending for the check after the loop.
    Stopped({"A.wav", "B.wav", "C.wav"}, 1);
    for (const sPress &press : presses)
    {
        const bool stop = press.mButton == Ui().mStopTrackButton;
        // The object's state and the page's are both set for each press, because the press before
        // it locked the page.
        mModel->State(stop ? USB_AUDIO_PLAYING : USB_AUDIO_STOPPED);
        if (stop)
            F().PlayingState(true);
        else
            F().StoppedState(true);
        mModel->Commands();
        // The button must start enabled, or the lock check below would prove nothing about the
        // press.
        ASSERT_TRUE(press.mButton->isEnabled()) << press.mButton->objectName().toStdString();
        Click(press.mButton);
        // The first five places are the transport buttons, back to record. Format is left out, and
        // the play list is checked on its own.
        EXPECT_EQ(mModel->Enabled().left(5), QStringLiteral("00000")) << press.mButton->objectName().toStdString();
        EXPECT_FALSE(Ui().mPlayList->isEnabled());
        EXPECT_EQ(mModel->Commands(), press.mSent) << press.mButton->objectName().toStdString();
    }
    // Forward moved the selection on and reported it, as navigation.
    EXPECT_EQ(Ui().mPlayList->GetSelectedIndex(), 2);
    // A selection is sent only after this many ticks, which is why the forward press itself showed
    // no command.
    mModel->Ticks(cUSBAudioTouchScreenNetObject::SELECTION_DELAY_TICKS);
    // The payload is the folder, then the index with its high byte first: {0, 0, 2} is row 2 of
    // the play folder.
    EXPECT_EQ(mModel->Commands(), (tCommands{{P::P_CHOOSE_TRACK, {0, 0, 2}}}));
}

TEST_P(USBAudioPage, BackAndForwardDuringPlaybackReportNavigation)
{
    using namespace USBAudioPageTestDetail;
    // Starts in the middle, so that back is enabled and leads to row 0.
    Stopped({"A.wav", "B.wav", "C.wav"}, 1);
    mModel->State(USB_AUDIO_PLAYING);
    F().PlayingState(true);
    Click(Ui().mReverseTrackButton);
    EXPECT_EQ(Ui().mPlayList->GetSelectedIndex(), 0);
    // Playing and navigating: the object stops first, to play the new file.
    EXPECT_EQ(mModel->Object()->GetRequestedState(), USB_AUDIO_PLAYING);
    mModel->Ticks(cUSBAudioTouchScreenNetObject::SELECTION_DELAY_TICKS);
    // Only the stop is expected, not P_CHOOSE_TRACK: the test never reports that the surface has
    // stopped.
    EXPECT_EQ(mModel->Commands(), (tCommands{{P::P_TRANSPORT, {USB_AUDIO_TRANSPORT_STOP}}}));
}

TEST_P(USBAudioPage, RecordAsksBothListsToLetGoOfTheExternalController)
{
    Stopped({"A.wav"}, 0);
    // The spies are made after the preparation, so they count only what the press emits. The
    // record list must ask too, although it is empty here.
    QSignalSpy play(Ui().mPlayList, &cUserControl::DisconnectionRequested);
    QSignalSpy rec(Ui().mRecList, &cUserControl::DisconnectionRequested);
    USBAudioPageTestDetail::Click(Ui().mRecordButton);
    EXPECT_EQ(play.count(), 1);
    EXPECT_EQ(rec.count(), 1);
}

TEST_P(USBAudioPage, FormatAsksFirstAndOnlyOKSendsTheRequest)
{
    using namespace USBAudioPageTestDetail;
    // This state leaves format enabled without any files in the lists.
    F().InvalidFileSystemState();
    ASSERT_TRUE(Ui().mFormatButton->isEnabled());
    Click(Ui().mFormatButton);
    cPopupMessage *popup = F().GetFormatPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    // The buttons are looked up by object name, so renaming them in the popup breaks this check.
    EXPECT_NE(popup->findChild<QObject *>(QStringLiteral("OK Button")), nullptr);
    EXPECT_NE(popup->findChild<QObject *>(QStringLiteral("Cancel Button")), nullptr);
    // The texts of all the popup's displays are joined before the search, so the check doesn't
    // depend on how the message is divided among them.
    QStringList texts;
    for (const cTextDisplay *text : popup->findChildren<cTextDisplay *>())
        texts << text->GetText();
    const QString shown = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("Format"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("This will delete everything on your USB key."))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Continue?"))) << shown.toStdString();
    // Opening the question must send nothing by itself.
    EXPECT_TRUE(mModel->Commands().empty());
    // The answers are handed straight to the page's handler in place of button clicks: first one
    // without an action, which must send nothing, then the positive one.
    F().ActionPopupResult(popup, MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(mModel->Commands().empty());
    F().ActionPopupResult(popup, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(mModel->Commands(), (tCommands{{P::P_FORMAT, {}}}));
    EXPECT_EQ(mModel->Object()->GetRequestedState(), USB_AUDIO_NO_FILE_SET);
}

TEST_P(USBAudioPage, SelectingARecordFileClearsThePlaySelectionAndReportsFolderOne)
{
    using namespace USBAudioPageTestDetail;
    // The record files arrive before Stopped(), which then discards anything sent so far.
    mModel->RecFile("Take 1.wav");
    mModel->RecFile("Take 2.wav");
    Stopped({"A.wav", "B.wav"}, 0);
    ASSERT_EQ(Ui().mPlayList->GetSelectedIndex(), 0);
    Ui().mRecList->PrivateItemClicked(1);
    // The two lists share one selection: choosing a row in one clears the other, and -1 means no
    // row.
    EXPECT_EQ(Ui().mPlayList->GetSelectedIndex(), -1);
    // Stopped: the page locks until the new file is loaded.
    EXPECT_FALSE(Ui().mPlayPauseButton->isEnabled());
    mModel->Ticks(cUSBAudioTouchScreenNetObject::SELECTION_DELAY_TICKS);
    // Folder 1, then index 0x0001: the second record file.
    EXPECT_EQ(mModel->Commands(), (tCommands{{P::P_CHOOSE_TRACK, {1, 0, 1}}}));
}

TEST_P(USBAudioPage, TheSurfacesCurrentFileIsSelectedOnceAndNotSentBack)
{
    using namespace USBAudioPageTestDetail;
    Stopped({"A.wav", "B.wav", "C.wav"}, -1);
    // Made after the preparation, which selected nothing, so the count starts at zero.
    QSignalSpy changes(Ui().mPlayList, &cListboxWidget::SelectedItemChanged);
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(Ui().mPlayList->GetSelectedIndex(), 2);
    EXPECT_EQ(Ui().mFileNameText->GetText(), QStringLiteral("C.wav"));
    EXPECT_EQ(F().GetCurrentFileName(), QStringLiteral("C.wav"));
    // Waits one tick longer than the delay, so a selection wrongly queued for sending would have
    // gone out by now.
    mModel->Ticks(cUSBAudioTouchScreenNetObject::SELECTION_DELAY_TICKS + 1);
    EXPECT_TRUE(mModel->Commands().empty());
    // The same file again is announced again, and still not sent.
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 2);
    EXPECT_EQ(changes.count(), 2);
    mModel->Ticks(cUSBAudioTouchScreenNetObject::SELECTION_DELAY_TICKS + 1);
    EXPECT_TRUE(mModel->Commands().empty());
    // The next touch is reported again.
    Ui().mPlayList->PrivateItemClicked(0);
    mModel->Ticks(cUSBAudioTouchScreenNetObject::SELECTION_DELAY_TICKS);
    // Holding back the surface's own choice must not outlast it: a touch on row 0 goes out as {0,
    // 0, 0}.
    EXPECT_EQ(mModel->Commands(), (tCommands{{P::P_CHOOSE_TRACK, {0, 0, 0}}}));
}

TEST_P(USBAudioPage, AnUnknownFolderOnlyTracesAndAnIndexPastTheListChangesNothing)
{
    Stopped({"A.wav", "B.wav"}, 1);
    cTraceCollector traces;
    // Folders 0 and 1 are the play and record folders, so 2 is cast in as a value that names
    // neither.
    F().UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder(2), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Playback Folder")), 1);
    EXPECT_EQ(Ui().mPlayList->GetSelectedIndex(), 1);
    EXPECT_EQ(F().GetCurrentList(), Ui().mPlayList);
    // Two files have indexes 0 and 1, so 2 is the first one past the end. Selection, file name and
    // title must all stay on row 1.
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 2);
    EXPECT_EQ(Ui().mPlayList->GetSelectedIndex(), 1);
    EXPECT_EQ(F().GetCurrentFileName(), QStringLiteral("B.wav"));
    EXPECT_EQ(Ui().mFileNameText->GetText(), QStringLiteral("B.wav"));
}

TEST_P(USBAudioPage, FileRowsAreNumberedFromOneInArrivalOrderAndLongNamesAreElided)
{
    // The 200 extra letters make the name too wide for the list at both scaling factors.
    const QString longName = QStringLiteral("A very long recording name ") + QString(200, QLatin1Char('x')) +
                             QStringLiteral(".wav");
    mModel->PlayFile("Intro.wav");
    mModel->PlayFile("Outro.wav");
    // The temporary byte array lives until the call returns, and the payload is built from a copy
    // of the text within it.
    mModel->PlayFile(longName.toLatin1().constData());
    mModel->RecFile("Take.wav");
    EXPECT_EQ(Ui().mPlayList->GetItemDescriptionAtIndex(0), QStringLiteral("1)  Intro.wav"));
    EXPECT_EQ(Ui().mPlayList->GetItemDescriptionAtIndex(1), QStringLiteral("2)  Outro.wav"));
    EXPECT_EQ(Ui().mRecList->GetItemDescriptionAtIndex(0), QStringLiteral("1)  Take.wav"));
    const QString third = Ui().mPlayList->GetItemDescriptionAtIndex(2);
    ASSERT_TRUE(third.startsWith(QStringLiteral("3)  A very long")));
    // Drops the four characters "3)  " to leave the name alone; U+2026 is the ellipsis it must end
    // in.
    const QString shown = third.mid(4);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    const QFontMetrics metrics(cTouchScreenFontManager::Instance()->mLabelStyle.mFont->mFont);
    // The width limit covers the name without its number, and leaves ELIDE_MARGIN of the list's
    // width free.
    EXPECT_LE(metrics.horizontalAdvance(shown), Ui().mPlayList->width() - cUSBAudioManagerForm::ELIDE_MARGIN);
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 2);
    EXPECT_EQ(Ui().mFileNameText->GetText(), shown);
    // Drawn inset 10 on the left and 8 elsewhere, scaled.
    const double s = GetParam();
    // At factor 1.5 the insets are 15 on the left and 12 elsewhere, so 300 by 40 becomes 273 by 16
    // at (15, 12).
    EXPECT_EQ(cUSBAudioFileListWidgetPainter::TextRect(QRect(0, 0, 300, 40)),
              QRect(0, 0, 300, 40).adjusted(int(10 * s), int(8 * s), -int(8 * s), -int(8 * s)));
}

// A length in whole seconds and the text it must give.
struct sTimeCase
{
    UWORD mSeconds;
    const char *mText;
};

// TimeText() is called without a form, so these cases need no model and don't run once per scaling
// factor.
class USBAudioTimeTexts : public testing::TestWithParam<sTimeCase>
{
};

TEST_P(USBAudioTimeTexts, SecondsReadAsHoursMinutesAndSeconds)
{
    EXPECT_EQ(cUSBAudioManagerForm::TimeText(GetParam().mSeconds), QLatin1String(GetParam().mText));
}

// 65535 is the largest 16-bit count: 18 hours take 64800, 12 minutes take 720 and 15 seconds
// remain. Hours, minutes and seconds keep two digits even when zero.
INSTANTIATE_TEST_SUITE_P(Times, USBAudioTimeTexts,
                         testing::Values(sTimeCase{0, "00:00:00"}, sTimeCase{59, "00:00:59"},
                                         sTimeCase{3600, "01:00:00"}, sTimeCase{3725, "01:02:05"},
                                         sTimeCase{36000, "10:00:00"}, sTimeCase{65535, "18:12:15"}));

// A rate in Hz, a depth in bits and the text they must give together. The rate needs the wider
// type, as 96000 doesn't fit in 16 bits.
struct sRateCase
{
    ULONG mRate;
    UWORD mBits;
    const char *mText;
};

class USBAudioRateTexts : public testing::TestWithParam<sRateCase>
{
};

TEST_P(USBAudioRateTexts, RatesReadAsTheirDepthAndFrequency)
{
    EXPECT_EQ(cUSBAudioManagerForm::RateText(GetParam().mRate, GetParam().mBits), QLatin1String(GetParam().mText));
}

// A rate of 0 gives an empty text whatever the depth. 32000 is shown in Hz, while the other rates
// are divided by 1000 without trailing zeros: 22050 gives 22.05 and 96000 gives 96.
INSTANTIATE_TEST_SUITE_P(
    Rates, USBAudioRateTexts,
    testing::Values(sRateCase{0, 24, ""}, sRateCase{48000, 24, "24bit / 48 kHz"},
                    sRateCase{32000, 16, "16bit / 32000 Hz"}, sRateCase{22050, 16, "16bit / 22.05 kHz"},
                    sRateCase{44100, 16, "16bit / 44.1 kHz"}, sRateCase{88200, 24, "24bit / 88.2 kHz"},
                    sRateCase{96000, 24, "24bit / 96 kHz"}, sRateCase{192000, 24, "24bit / 192 kHz"}));

TEST_P(USBAudioPage, TheReportedTimesRateAndProgressReachTheirTexts)
{
    // The file must be in the list before the details name index 0 as current.
    mModel->PlayFile("A.wav");
    // One minute at 44.1 kHz, 16 bits.
    mModel->Report(USBAudioProtocol::P_FILE_DETAILS, USBAudioPageFixtureDetail::FileDetails(60, 44100, 16, 0, 0));
    // The length counts at 96000 per second, so 5760000 samples are 60 seconds. Divided by the
    // file's own 44100 they would read as 00:02:10.
    EXPECT_EQ(Ui().mTimeRemainingText->GetText(), QStringLiteral("00:01:00"));
    EXPECT_EQ(Ui().mSampleRateAndBitDepthText->GetText(), QStringLiteral("16bit / 44.1 kHz"));
    // A percentage above 100 is held at 100 in both the label and the bar.
    F().SetFormatPercentElapsed(150);
    EXPECT_EQ(Ui().mFormatPercentLabel->GetText(), QStringLiteral("100 %"));
    EXPECT_EQ(Ui().mFormattingProgressBar->value(), 100);
    F().SetFormatPercentElapsed(42);
    EXPECT_EQ(Ui().mFormatPercentLabel->GetText(), QStringLiteral("42 %"));
    F().SetTrackTitleText(QStringLiteral("Rec 0001"));
    EXPECT_EQ(Ui().mFileNameText->GetText(), QStringLiteral("Rec 0001"));
    // A title set directly changes only the shown text; the current file keeps its name.
    EXPECT_EQ(F().GetCurrentFileName(), QStringLiteral("A.wav"));
}

TEST_P(USBAudioPage, BlinkingLabelsToggleEvery750Milliseconds)
{
    // Only the intervals are read here. The timeouts below are called by hand, so the test doesn't
    // wait for real time to pass.
    for (const QTimer *timer : {F().GetPausedTimer(), F().GetArmedTimer(), F().GetFormatTimer()})
        EXPECT_EQ(timer->interval(), 750);
    F().SetArmedLabelVisible(true);
    ASSERT_TRUE(Ui().mArmedLabel->isVisibleTo(&F()));
    F().ArmedLabelTimerTimeout();
    EXPECT_FALSE(Ui().mArmedLabel->isVisibleTo(&F()));
    F().ArmedLabelTimerTimeout();
    EXPECT_TRUE(Ui().mArmedLabel->isVisibleTo(&F()));
    F().SetArmedLabelVisible(false);
    // The timer has to stop with the label, or its next timeout would show the hidden label again.
    EXPECT_FALSE(F().GetArmedTimer()->isActive());
    EXPECT_FALSE(Ui().mArmedLabel->isVisibleTo(&F()));
}

TEST_P(USBAudioPage, TheModeSelectorSendsItsModeAndIgnoresReportsOutsideTheModes)
{
    using namespace USBAudioPageTestDetail;
    Ui().mPlaybackModeCombo->SetCurrentIndex(REPEAT_SINGLE_MODE);
    QCoreApplication::processEvents();
    EXPECT_EQ(mModel->Commands(), (tCommands{{P::P_SET_PLAYBACK_MODE, {REPEAT_SINGLE_MODE}}}));
    // 5 names none of the four modes, so the selector must keep the one it has.
    mModel->Report(P::P_PLAYBACK_MODE, {5});
    EXPECT_EQ(Ui().mPlaybackModeCombo->CurrentIndex(), int(REPEAT_SINGLE_MODE));
    mModel->Report(P::P_PLAYBACK_MODE, {REPEAT_ALL_MODE});
    EXPECT_EQ(Ui().mPlaybackModeCombo->CurrentIndex(), int(REPEAT_ALL_MODE));
    // Empties the record of commands, so the last check sees only the fallback.
    mModel->Commands();
    // An index past the modes is sent as the first mode.
    Ui().mPlaybackModeCombo->AddItem(QStringLiteral("Shuffle"), false);
    Ui().mPlaybackModeCombo->UpdateList();
    // Collects from here on, so the count of 1 belongs to the selection below.
    cTraceCollector traces;
    Ui().mPlaybackModeCombo->SetCurrentIndex(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown PlaybackMode. Using PLAY_SINGLE_MODE...")), 1);
    EXPECT_EQ(mModel->Commands(), (tCommands{{P::P_SET_PLAYBACK_MODE, {PLAY_SINGLE_MODE}}}));
}

// Runs each USBAudioPage test twice, at factors 1 and 1.5; the time and rate cases have
// instantiations of their own.
INSTANTIATE_TEST_SUITE_P(Scales, USBAudioPage, testing::Values(1.0, 1.5));
