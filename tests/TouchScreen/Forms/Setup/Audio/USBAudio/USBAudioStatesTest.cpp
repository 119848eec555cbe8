// The USB audio page's seventeen states, as the user sees each one: the
// status in the main panel's title, what the transport, Format and the
// lists allow, which buttons are lit, which labels show and what the
// texts and lists keep. An operation that takes the unlock flag changes
// the controls only with it; without it they keep what they had.
#include "USBAudioPageFixture.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QTimer>

#include <functional>

namespace USBAudioStatesTestDetail
{
using F = cUSBAudioManagerForm;

struct sStateRow
{
    int mState;
    std::function<void(F &, bool)> mShow;
    bool mTakesUnlock;
    bool mUnlock;
    const char *mStatus;
    const char *mEnabled; // back stop play forward record format lists
    const char *mLit;     // stop play record
    const char *mLabels;  // remaining paused armed formatting
    const char *mElapsed;
    bool mListsEmptied;
};

// What the page shows before each state: three play files with the middle
// one current, its times and rate, every control enabled and lit.
const char *const PRIOR_ENABLED = "1111111";
const char *const PRIOR_LIT = "111";
const char *const PRIOR_ELAPSED = "00:00:05";

void PrintTo(const sStateRow &row, std::ostream *out)
{
    *out << "state " << row.mState << (row.mUnlock ? " unlocked" : "");
}

std::vector<sStateRow> Rows()
{
    const auto plain = [](void (F::*operation)()) { return [operation](F &f, bool) { (f.*operation)(); }; };
    const auto unlocking = [](void (F::*operation)(bool)) {
        return [operation](F &f, bool unlock) { (f.*operation)(unlock); };
    };
    std::vector<sStateRow> rows = {
        {0, plain(&F::NoKeyState), false, true, "USB - Unplugged", "0000001", "000", "0000", "", true},
        {1, plain(&F::KeyIncompatibleState), false, true, "Error - Key Incompatible", "0000001", "000", "0000", "",
         false},
        {2, plain(&F::CheckingFileSystemState), false, true, "Checking File System...", "0000011", "000", "0000",
         PRIOR_ELAPSED, false},
        {3, plain(&F::InvalidFileSystemState), false, true, "Error - Invalid File System", "0000011", "000", "0000",
         PRIOR_ELAPSED, false},
        {4, plain(&F::BuildingRecFolderState), false, true, "Building Record Folder...", "0000000", "000", "0000",
         PRIOR_ELAPSED, false},
        {5, plain(&F::BuildingPlayFolderState), false, true, "Building Play Folder...", "0000000", "000", "0000",
         PRIOR_ELAPSED, false},
        {6, plain(&F::ChangingFolderState), false, true, "Changing Folder State", "0000001", "000", "0000", "", false},
        {7, unlocking(&F::NoPlaybackFileSetState), true, true, "No Playback File Set", "0000111", "000", "0000", "",
         false},
        {8, plain(&F::InvalidFileState), false, true, "Invalid File", "1001111", "000", "0000", "", false},
        {9, unlocking(&F::StoppedState), true, true, "Stopped", "1011111", "100", "0000", "00:00:00", false},
        {10, unlocking(&F::PausedState), true, true, "Paused", "0110001", "000", "0100", PRIOR_ELAPSED, false},
        {11, unlocking(&F::PlayingState), true, true, "Playing", "1111001", "010", "0000", PRIOR_ELAPSED, false},
        {12, plain(&F::RecordArmingState), false, true, "Arming...", "0000001", "000", "0000", "", false},
        {13, unlocking(&F::RecordingArmedState), true, true, "Armed", "0110000", "101", "1010", "00:00:00", false},
        {14, unlocking(&F::RecordingState), true, true, "Recording", "0100000", "011", "1000", PRIOR_ELAPSED, false},
        {15, plain(&F::FormattingState), false, true, "Formatting...", "0000001", "000", "0001", "", true},
        {16, plain(&F::ResettingState), false, true, "Resetting...", "0000001", "000", "0000", "", false},
    };
    // The same states without the flag: texts and labels only.
    const std::vector<sStateRow> unlocked = rows;
    for (sStateRow row : unlocked)
        if (row.mTakesUnlock)
        {
            row.mUnlock = false;
            row.mEnabled = PRIOR_ENABLED;
            row.mLit = PRIOR_LIT;
            rows.push_back(row);
        }
    return rows;
}
} // namespace USBAudioStatesTestDetail

class USBAudioStates : public testing::TestWithParam<USBAudioStatesTestDetail::sStateRow>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cUSBAudioPageModel>(1.0);
        ASSERT_TRUE(mModel->Build());
        for (const char *name : {"A.wav", "B.wav", "C.wav"})
            mModel->PlayFile(name);
        mModel->Current(USB_AUDIO_PLAY_FOLDER, 1);
        F().TimeElapsedSlot(5);
        const Ui_cUSBAudioManagerForm &ui = mModel->Ui();
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 ui.mReverseTrackButton, ui.mStopTrackButton, ui.mPlayPauseButton, ui.mForwardTrackButton,
                 ui.mRecordButton, ui.mFormatButton, ui.mPlayList, ui.mRecList})
            widget->setEnabled(true);
        for (cSwitchWidget *button : {ui.mStopTrackButton, ui.mPlayPauseButton, ui.mRecordButton})
            button->SetState(1);
        // As the USB audio object does before each state.
        F().SetTimeRemainingLabelVisible(false);
        F().SetPausedLabelVisible(false);
        F().SetArmedLabelVisible(false);
        F().SetFormatLabelsVisible(false);
    }
    void TearDown() override { mModel.reset(); }
    cUSBAudioManagerForm &F() { return *mModel->Form(); }

    std::unique_ptr<cUSBAudioPageModel> mModel;
};

TEST_P(USBAudioStates, EachStateShowsItsStatusControlsLabelsAndTexts)
{
    const USBAudioStatesTestDetail::sStateRow &row = GetParam();
    const Ui_cUSBAudioManagerForm &ui = mModel->Ui();
    ASSERT_EQ(ui.mFileNameText->GetText(), QStringLiteral("B.wav"));
    row.mShow(F(), row.mUnlock);

    EXPECT_EQ(F().GetStatusText(), QLatin1String(row.mStatus));
    EXPECT_EQ(mModel->Enabled(), QLatin1String(row.mEnabled));
    EXPECT_EQ(mModel->Lit(), QLatin1String(row.mLit));
    const QString labels = QString::number(int(ui.mTimeRemainingLabel->isVisibleTo(&F()))) +
                           QString::number(int(ui.mPausedLabel->isVisibleTo(&F()))) +
                           QString::number(int(ui.mArmedLabel->isVisibleTo(&F()))) +
                           QString::number(int(ui.mFormattingLabel->isVisibleTo(&F()) &&
                                               ui.mFormattingProgressBar->isVisibleTo(&F()) &&
                                               ui.mFormatPercentLabel->isVisibleTo(&F())));
    EXPECT_EQ(labels, QLatin1String(row.mLabels));
    // A blinking label's timer runs exactly while it shows.
    EXPECT_EQ(F().GetPausedTimer()->isActive(), labels[1] == QLatin1Char('1'));
    EXPECT_EQ(F().GetArmedTimer()->isActive(), labels[2] == QLatin1Char('1'));
    EXPECT_EQ(F().GetFormatTimer()->isActive(), labels[3] == QLatin1Char('1'));
    EXPECT_EQ(ui.mTimeElapsedText->GetText(), QLatin1String(row.mElapsed));
    EXPECT_EQ(ui.mPlayList->Count(), row.mListsEmptied ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(States, USBAudioStates, testing::ValuesIn(USBAudioStatesTestDetail::Rows()));

class USBAudioStateReports : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cUSBAudioPageModel>(1.0);
        ASSERT_TRUE(mModel->Build());
    }
    void TearDown() override { mModel.reset(); }
    std::unique_ptr<cUSBAudioPageModel> mModel;
};

TEST_F(USBAudioStateReports, TheFirstReportOfNoDriveShowsUnpluggedWithEverythingDisabled)
{
    // At construction nothing is enabled and the status is empty.
    EXPECT_EQ(mModel->Form()->GetStatusText(), QString());
    EXPECT_EQ(mModel->Enabled().left(6), QStringLiteral("000000"));
    mModel->State(USB_AUDIO_NO_DRIVE);
    EXPECT_EQ(mModel->Form()->GetStatusText(), QStringLiteral("USB - Unplugged"));
    EXPECT_EQ(mModel->Enabled().left(6), QStringLiteral("000000"));
}

TEST_F(USBAudioStateReports, AnUnrequestedStateChangesTheTextsAtOnceAndTheButtons100TicksLater)
{
    mModel->PlayFile("A.wav");
    mModel->PlayFile("B.wav");
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 0);
    // Stopped was not asked for (the object expects No Playback File Set).
    mModel->State(USB_AUDIO_STOPPED);
    EXPECT_EQ(mModel->Form()->GetStatusText(), QStringLiteral("Stopped"));
    EXPECT_EQ(mModel->Ui().mFileNameText->GetText(), QStringLiteral("A.wav"));
    // Play, Record and Format as they were (the selection set the
    // navigation buttons).
    const auto playRecordFormat = [this] {
        const Ui_cUSBAudioManagerForm &ui = mModel->Ui();
        return QString::number(int(ui.mPlayPauseButton->isEnabled())) +
               QString::number(int(ui.mRecordButton->isEnabled())) +
               QString::number(int(ui.mFormatButton->isEnabled()));
    };
    EXPECT_EQ(playRecordFormat(), QStringLiteral("000"));
    mModel->Ticks(cUSBAudioTouchScreenNetObject::UNLOCK_DELAY_TICKS - 1);
    EXPECT_EQ(playRecordFormat(), QStringLiteral("000"));
    mModel->Ticks(1);
    // Play, Record, Forward; Back not from the first file.
    EXPECT_EQ(mModel->Enabled(), QStringLiteral("0011111"));
    EXPECT_EQ(mModel->Lit(), QStringLiteral("100"));
}

TEST_F(USBAudioStateReports, FormattingEmptiesBothListsAndTheNextListNumbersFromOneAgain)
{
    mModel->PlayFile("A.wav");
    mModel->RecFile("R.wav");
    mModel->State(USB_AUDIO_FORMATTING);
    EXPECT_EQ(mModel->Ui().mPlayList->Count(), 0);
    EXPECT_EQ(mModel->Ui().mRecList->Count(), 0);
    EXPECT_EQ(mModel->Object()->GetPlayListCount(), 0);
    EXPECT_EQ(mModel->Object()->GetRecListCount(), 0);
    mModel->State(USB_AUDIO_NO_FILE_SET);
    // The blinking stopped with the label.
    EXPECT_FALSE(mModel->Form()->GetFormatTimer()->isActive());
    EXPECT_FALSE(mModel->Ui().mFormattingLabel->isVisibleTo(mModel->Form()));
    mModel->PlayFile("New.wav");
    EXPECT_EQ(mModel->Ui().mPlayList->GetItemDescriptionAtIndex(0), QStringLiteral("1)  New.wav"));
}
