// The USB audio page against the manager of the surface it is linked to,
// the surface in this process (no prefix) or a far unit on a loopback
// address of its own, whose manager the page names "<host>/Surface USB
// Audio Manager" and reaches over TCP: the page takes the surface's prefix
// from the surface discovery, follows the manager's state, list, file and
// mode reports, and every press reaches that manager, and no other.
#include "USBAudioPageFixture.h"

#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QTest>

#include <string>

namespace USBAudioFarManagerTestDetail
{
namespace P = USBAudioProtocol;
using tCommands = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
using S = cUSBAudioPageModel;

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QCoreApplication::processEvents();
}

std::string SurfaceName(const testing::TestParamInfo<S::eSurface> &info)
{
    return info.param == S::FAR_SURFACE ? "FarSurface" : "OwnSurface";
}
} // namespace USBAudioFarManagerTestDetail

class USBAudioSurfaceManager : public testing::TestWithParam<cUSBAudioPageModel::eSurface>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cUSBAudioPageModel>(1.0, TOUCHSCREEN_UNIFIED, GetParam());
        ASSERT_TRUE(mModel->Build());
    }
    void TearDown() override { mModel.reset(); }
    bool Far() const { return GetParam() == cUSBAudioPageModel::FAR_SURFACE; }
    cUSBAudioManagerForm &F() { return *mModel->Form(); }
    const Ui_cUSBAudioManagerForm &Ui() { return mModel->Ui(); }

    // What the manager was asked since the last call, each command checked
    // to have come the surface's way: over a link to the far unit, or
    // within this process.
    USBAudioFarManagerTestDetail::tCommands Commands()
    {
        std::vector<UWORD> links;
        USBAudioFarManagerTestDetail::tCommands commands = mModel->Commands(&links);
        for (UWORD link : links)
        {
            if (Far())
                EXPECT_NE(link, LOCAL_CONNECTION_ID) << "a command to the far manager stayed in this process";
            else
                EXPECT_EQ(link, LOCAL_CONNECTION_ID);
        }
        return commands;
    }

    std::unique_ptr<cUSBAudioPageModel> mModel;
};

TEST_P(USBAudioSurfaceManager, ThePageNamesTheManagerByTheSurfacesPrefix)
{
    using namespace USBAudioFarManagerTestDetail;
    cUSBAudioFarSurface *far = mModel->FarSurface();
    EXPECT_EQ(cSurfaceDiscovery::NamePrefix(), far != nullptr ? far->Host() + "/" : std::string());
    // The page's own objects keep the screen's prefix whatever the surface.
    EXPECT_STREQ(mModel->Object()->GetName(), "Un USBTouchScreenNetObject");
    if (far != nullptr)
        EXPECT_NE(far->OutgoingLink(), INVALID_CONNECTION_ID) << "no link to " << far->Host();
    Ui().mPlaybackModeCombo->SetCurrentIndex(PLAY_ALL_MODE);
    QCoreApplication::processEvents();
    EXPECT_EQ(Commands(), (tCommands{{P::P_SET_PLAYBACK_MODE, {PLAY_ALL_MODE}}}));
}

TEST_P(USBAudioSurfaceManager, ThePageFollowsTheManagersStateListFileAndModeReports)
{
    mModel->State(USB_AUDIO_NO_DRIVE);
    EXPECT_EQ(F().GetStatusText(), QStringLiteral("USB - Unplugged"));
    EXPECT_EQ(mModel->Enabled().left(6), QStringLiteral("000000"));

    for (const char *name : {"Intro.wav", "Verse.wav", "Outro.wav"})
        mModel->PlayFile(name);
    mModel->RecFile("Take 1.wav");
    ASSERT_EQ(Ui().mPlayList->Count(), 3);
    EXPECT_EQ(Ui().mPlayList->GetItemDescriptionAtIndex(2), QStringLiteral("3)  Outro.wav"));
    ASSERT_EQ(Ui().mRecList->Count(), 1);
    EXPECT_EQ(Ui().mRecList->GetItemDescriptionAtIndex(0), QStringLiteral("1)  Take 1.wav"));

    // Two minutes of the middle file at 48 kHz, 24 bits.
    mModel->Report(USBAudioProtocol::P_FILE_DETAILS,
                   USBAudioPageFixtureDetail::FileDetails(120, 48000, 24, USB_AUDIO_PLAY_FOLDER, 1));
    EXPECT_EQ(Ui().mPlayList->GetSelectedIndex(), 1);
    EXPECT_EQ(Ui().mFileNameText->GetText(), QStringLiteral("Verse.wav"));
    EXPECT_EQ(Ui().mTimeRemainingText->GetText(), QStringLiteral("00:02:00"));
    EXPECT_EQ(Ui().mSampleRateAndBitDepthText->GetText(), QStringLiteral("24bit / 48 kHz"));

    // Unasked for: the text at once, the controls 100 ticks later.
    mModel->State(USB_AUDIO_STOPPED);
    EXPECT_EQ(F().GetStatusText(), QStringLiteral("Stopped"));
    EXPECT_FALSE(Ui().mPlayPauseButton->isEnabled());
    mModel->Ticks(cUSBAudioTouchScreenNetObject::UNLOCK_DELAY_TICKS);
    EXPECT_EQ(mModel->Enabled(), QStringLiteral("1011111"));
    EXPECT_EQ(mModel->Lit(), QStringLiteral("100"));

    // The page asked nothing of the manager while it listened.
    EXPECT_EQ(Commands(), USBAudioFarManagerTestDetail::tCommands{});

    // The reported mode is selected, and the selector sends it back once.
    mModel->Report(USBAudioProtocol::P_PLAYBACK_MODE, {REPEAT_ALL_MODE});
    EXPECT_EQ(Ui().mPlaybackModeCombo->CurrentIndex(), int(REPEAT_ALL_MODE));
    EXPECT_EQ(Commands(),
              (USBAudioFarManagerTestDetail::tCommands{{USBAudioProtocol::P_SET_PLAYBACK_MODE, {REPEAT_ALL_MODE}}}));
    mModel->Report(USBAudioProtocol::P_DISK_FULL, {1});
    EXPECT_EQ(F().GetStatusText(), QStringLiteral("Disk is full! Cannot record."));
    EXPECT_FALSE(Ui().mRecordButton->isEnabled());
}

TEST_P(USBAudioSurfaceManager, EveryPressReachesTheManagerWhoseReportsThePageThenFollows)
{
    using namespace USBAudioFarManagerTestDetail;
    for (const char *name : {"A.wav", "B.wav", "C.wav"})
        mModel->PlayFile(name);
    mModel->RecFile("Take 1.wav");
    mModel->RecFile("Take 2.wav");
    mModel->Current(USB_AUDIO_PLAY_FOLDER, 1);
    mModel->State(USB_AUDIO_STOPPED);
    mModel->Ticks(cUSBAudioTouchScreenNetObject::UNLOCK_DELAY_TICKS);
    ASSERT_EQ(mModel->Enabled(), QStringLiteral("1011111"));
    Commands();

    // Play: locked until the manager says it plays.
    Click(Ui().mPlayPauseButton);
    EXPECT_EQ(mModel->Enabled().left(5), QStringLiteral("00000"));
    EXPECT_EQ(Commands(), (tCommands{{P::P_TRANSPORT, {USB_AUDIO_TRANSPORT_PLAY}}}));
    mModel->State(USB_AUDIO_PLAYING);
    EXPECT_EQ(F().GetStatusText(), QStringLiteral("Playing"));
    EXPECT_EQ(mModel->Enabled(), QStringLiteral("1111001"));
    EXPECT_EQ(mModel->Lit(), QStringLiteral("010"));

    // Stop, and the manager stops.
    Click(Ui().mStopTrackButton);
    EXPECT_EQ(Commands(), (tCommands{{P::P_TRANSPORT, {USB_AUDIO_TRANSPORT_STOP}}}));
    mModel->State(USB_AUDIO_STOPPED);
    EXPECT_EQ(F().GetStatusText(), QStringLiteral("Stopped"));
    EXPECT_EQ(mModel->Enabled(), QStringLiteral("1011111"));
    EXPECT_EQ(Commands(), tCommands{});

    // A recording chosen from the record folder.
    Ui().mRecList->PrivateItemClicked(1);
    mModel->Ticks(cUSBAudioTouchScreenNetObject::SELECTION_DELAY_TICKS);
    EXPECT_EQ(Commands(), (tCommands{{P::P_CHOOSE_TRACK, {USB_AUDIO_RECORD_FOLDER, 0, 1}}}));

    // Format, once confirmed.
    mModel->State(USB_AUDIO_INVALID_FILE_SYSTEM);
    mModel->Ticks(cUSBAudioTouchScreenNetObject::UNLOCK_DELAY_TICKS);
    ASSERT_TRUE(Ui().mFormatButton->isEnabled());
    Click(Ui().mFormatButton);
    cPopupMessage *popup = F().GetFormatPopup();
    ASSERT_NE(popup, nullptr);
    F().ActionPopupResult(popup, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(Commands(), (tCommands{{P::P_FORMAT, {}}}));
    mModel->State(USB_AUDIO_FORMATTING);
    EXPECT_EQ(F().GetStatusText(), QStringLiteral("Formatting..."));
    EXPECT_EQ(Ui().mPlayList->Count(), 0);
    EXPECT_EQ(Ui().mRecList->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, USBAudioSurfaceManager,
                         testing::Values(cUSBAudioPageModel::LOCAL_SURFACE, cUSBAudioPageModel::FAR_SURFACE),
                         USBAudioFarManagerTestDetail::SurfaceName);
