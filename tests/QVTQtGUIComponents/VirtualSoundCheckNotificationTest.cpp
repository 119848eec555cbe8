#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace VirtualSoundCheckNotificationTestDetail
{
constexpr UWORD MODE = 0x108A;

// The rack's channel mapper as the banner meets it: it reports its virtual
// sound check mode.
class cMapperStandIn : public cProbe
{
public:
    cMapperStandIn() : cProbe(ChannelMapperProtocol::OBJECT_NAME, 390) {}
    // Sends the mode as a one-byte message to the objects linked to this one. SetLength comes
    // before the write so that the message has its data byte when it is filled.
    void ReportMode(UBYTE mode)
    {
        cJTNetMessage message(1);
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = MODE;
        message.SetLength(1);
        message.GetDataBuffer()[0] = mode;
        InformOtherObjects(message);
    }
};

// A dialog that records what a banner asks of it.
class cRecordingHost : public QWidget, public cScreenStateHost
{
public:
    int GetTFTState() const override
    {
        return mTFTState;
    }
    // Also stores the state, so a later GetTFTState returns it as a real dialog would. The
    // combined SetSettingsScreenState call is logged without changing the stored state.
    void SetTFTState(int state) override
    {
        mTFTState = state;
        mCalls.push_back("tft " + std::to_string(state));
    }
    void SetScreenState(int state) override
    {
        mCalls.push_back("screen " + std::to_string(state));
    }
    void SetSettingsScreenState(int tft, int screen) override
    {
        mCalls.push_back("settings " + std::to_string(tft) + " " + std::to_string(screen));
    }
    void ShutDown() override { mCalls.push_back("shut down"); }
    int mTFTState = 0;
    std::vector<std::string> mCalls;
};

// Global because the lookup is installed as a plain function pointer, which cannot carry a host
// with it.
QWidget *gBannerHost = nullptr;
// Answers for the processing dialog alone. A recorded call therefore proves that the banner looked
// up that dialog, whatever type of screen the banner itself sits on.
QWidget *BannerHostForType(int type)
{
    return type == TOUCHSCREEN_PROCESSING ? gBannerHost : nullptr;
}

class VirtualSoundCheckNotificationTest : public testing::Test
{
protected:
    // The order matters: the core runs before a network object is made, and the mapper exists
    // before the dialog creates its banner, so the banner has something to link to. Settle then
    // lets the link and its sync go through before a test begins.
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mMapper = std::make_unique<cMapperStandIn>();
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->resize(1024, 768);
        mDialog->CreateVirtualSoundCheckNotification();
        mBanner = mDialog->GetVirtualSoundCheckNotification();
        ASSERT_NE(mBanner, nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Undoes SetUp backwards. The lookup is removed first, the dialog goes while the mapper and
    // the core still exist, events left over from it are processed, and the core stops last.
    void TearDown() override
    {
        SetUserInterfaceDialogGetter(nullptr);
        gBannerHost = nullptr;
        mDialog.reset();
        QCoreApplication::processEvents();
        {
            cSyscallPollLocker lock;
            mMapper.reset();
        }
        mCore.reset();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // Reads the layout and not the widget's visibility, so it gives an answer even while the
    // dialog has not been shown.
    bool OnLayer() const
    {
        return mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_NOTIFICATION).contains(mBanner);
    }
    // The mode arrives from the mapper; the banner follows on the GUI thread.
    bool Report(UBYTE mode)
    {
        // Settle covers the core's side, and qWaitFor runs the GUI event loop until the driver
        // holds the mode and the banner has acted on it. Mode 2 is the one that shows it. IsShown
        // is the banner's own wish and is true even while it is suspended, so layer membership is
        // checked separately.
        mMapper->ReportMode(mode);
        return cCoreRunner::Settle() && QTest::qWaitFor(
                                            [this, mode] {
                                                return mBanner->GetDriver()->GetIntegerValue() == mode &&
                                                       mBanner->IsShown() == (mode == 2);
                                            },
                                            5000);
    }
    // Gives 0xFFFF when no object has the name, so comparing against that value tests for
    // existence.
    static UWORD HandleOf(const char *name)
    {
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(name);
        return object ? object->GetHandle() : UWORD(0xFFFF);
    }

    double mFactor = 1.0;
    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cMapperStandIn> mMapper;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cVirtualSoundCheckNotification *mBanner = nullptr;
};

TEST_F(VirtualSoundCheckNotificationTest, PlaybackModeShowsTheOrangeBannerOnTheNotificationLayer)
{
    EXPECT_NE(HandleOf("Un Virtual SoundCheck Notification"), 0xFFFF);
    ASSERT_EQ(mMapper->mSyncs.size(), 1u) << "linked with sync";
    EXPECT_EQ(mMapper->mSyncs[0].mSourceMethod, MODE);
    EXPECT_FALSE(OnLayer());
    EXPECT_FALSE(mBanner->isVisible());

    // A child widget reports isVisible only when its window is shown too, so the dialog must be up
    // before the mode is reported.
    mDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
    ASSERT_TRUE(Report(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return OnLayer(); }, WaitLimits::ConditionMs()));
    EXPECT_TRUE(mBanner->isVisible());
    // Centred across the 1024-pixel dialog: (1024 - 300) / 2 = 362.
    EXPECT_EQ(mBanner->geometry(), QRect(362, 605, 300, 35));
    EXPECT_EQ(mBanner->GetTextDisplay()->GetText(), QStringLiteral("Virtual SoundCheck Active"));
    EXPECT_EQ(mBanner->GetTextDisplay()->size(), QSize(300, 35));

    // What the banner itself paints, over transparency.
    QImage shot(mBanner->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the image transparent where the banner
    // paints nothing, so the alpha read below is the banner's own. Green 90 at alpha 210 is stored
    // premultiplied as 74 and comes back as 90, so the exact comparisons hold.
    mBanner->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    shot = shot.convertToFormat(QImage::Format_ARGB32);
    const QColor edge = shot.pixelColor(20, 3);
    EXPECT_EQ(edge.red(), 255);
    EXPECT_EQ(edge.green(), 90);
    EXPECT_EQ(edge.blue(), 0);
    EXPECT_EQ(edge.alpha(), 210);
    // Counts pixels that are exactly opaque white. The blended rims of the letters do not match,
    // so the limit is kept low.
    int white = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            white += shot.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 40) << "the words in white";

    // The banner is showing at mode 2 when the loop starts, so each step flips it: 1 hides, 2
    // shows, 0 hides.
    for (UBYTE mode : {UBYTE(1), UBYTE(2), UBYTE(0)})
    {
        SCOPED_TRACE(int(mode));
        ASSERT_TRUE(Report(mode));
        EXPECT_EQ(OnLayer(), mode == 2);
        EXPECT_EQ(mBanner->isVisible(), mode == 2);
    }
}

TEST_F(VirtualSoundCheckNotificationTest, SuspendingAndTheFullScreenPositionDecideWhereItShows)
{
    ASSERT_TRUE(Report(0));
    mBanner->Suspend();
    EXPECT_FALSE(OnLayer()) << "suspending a hidden banner changes nothing";
    // The earlier suspension is still in force although the banner was hidden when it came: the
    // mode makes it shown, but it stays off the layer until Resume.
    ASSERT_TRUE(Report(2));
    EXPECT_TRUE(mBanner->IsShown());
    EXPECT_FALSE(OnLayer());
    mBanner->Resume();
    EXPECT_TRUE(OnLayer());
    EXPECT_EQ(mBanner->geometry(), QRect(362, 605, 300, 35));

    mBanner->SetFullScreenPosition(true);
    EXPECT_TRUE(OnLayer());
    EXPECT_EQ(mBanner->geometry(), QRect(565, 2, 300, 35));
    // Moving a visible banner must not leave a second entry for it on the layer.
    EXPECT_EQ(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_NOTIFICATION).count(mBanner), 1);

    ASSERT_TRUE(Report(1));
    EXPECT_FALSE(OnLayer());
    mBanner->SetFullScreenPosition(false);
    EXPECT_FALSE(OnLayer()) << "a hidden banner only stores the position";
    mBanner->SetFullScreenPosition(true);
    ASSERT_TRUE(Report(2));
    EXPECT_EQ(mBanner->geometry(), QRect(565, 2, 300, 35));

    mBanner->Suspend();
    EXPECT_FALSE(OnLayer());
    // A position set during suspension is kept and applied on Resume, without bringing the banner
    // back early.
    mBanner->SetFullScreenPosition(false);
    EXPECT_FALSE(OnLayer());
    mBanner->Resume();
    EXPECT_TRUE(OnLayer());
    EXPECT_EQ(mBanner->geometry(), QRect(362, 605, 300, 35));
    mBanner->Hide();
    EXPECT_FALSE(OnLayer());
    mBanner->Show();
    EXPECT_TRUE(OnLayer());
}

TEST_F(VirtualSoundCheckNotificationTest, ATouchOpensTheVirtualSoundCheckPage)
{
    struct sCase
    {
        eTouchScreenType mType;
        int mTFTState;
        std::vector<std::string> mCalls;
    };
    // The goal is TFT state 3 with screen 15. Unified and settings screens set the TFT state first
    // and skip that call when it is already 3; a processing screen passes both values in one call;
    // an external screen does nothing.
    const sCase cases[] = {
        {TOUCHSCREEN_UNIFIED, 0, {"tft 3", "screen 15"}},
        {TOUCHSCREEN_SETTINGS, 1, {"tft 3", "screen 15"}},
        {TOUCHSCREEN_SETTINGS, 3, {"screen 15"}},
        {TOUCHSCREEN_PROCESSING, 0, {"settings 3 15"}},
        {TOUCHSCREEN_EXTERNAL, 0, {}},
    };
    cRecordingHost host;
    gBannerHost = &host;
    SetUserInterfaceDialogGetter(&BannerHostForType);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mType) + " tft " + std::to_string(c.mTFTState));
        // The banner is given a pointer to this record, so the record is declared before the
        // banner and outlives it within the pass.
        cControlData::cControlDataInternal record{nullptr, 0, c.mType, nullptr};
        QWidget screen;
        screen.resize(1024, 768);
        cLayeredWidgetLayout *layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &screen);
        screen.setLayout(layout);
        auto *banner = new cVirtualSoundCheckNotification(cControlData(&record), layout, &screen);
        banner->Show();
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        // Assigned directly and not through SetTFTState, which would log a call of its own.
        host.mTFTState = c.mTFTState;
        host.mCalls.clear();
        QTest::mouseClick(banner, Qt::LeftButton, Qt::NoModifier, QPoint(150, 17));
        EXPECT_EQ(host.mCalls, c.mCalls);
        // Deleted while the layout still exists, to show that a dying banner takes itself off its
        // layer.
        delete banner;
        EXPECT_TRUE(layout->WidgetsOnLayer(UI_LAYER_NOTIFICATION).isEmpty());
    }
}

TEST_F(VirtualSoundCheckNotificationTest, RectanglesFollowTheScreenScaling)
{
    // The factor is set before the banner is built. Halves round up: 605 * 1.5 = 907.5 becomes
    // 908, 35 * 1.5 = 52.5 becomes 53 and 565 * 1.5 = 847.5 becomes 848.
    cScreenScaling::SetScalingFactor(1.5);
    cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    QWidget screen;
    cVirtualSoundCheckNotification banner(cControlData(&record), nullptr, &screen);
    EXPECT_EQ(banner.GetNormalRect(), QRect(543, 908, 450, 53));
    EXPECT_EQ(banner.GetFullScreenRect(), QRect(848, 3, 450, 53));
    EXPECT_EQ(banner.GetTextDisplay()->size(), QSize(450, 53));
    EXPECT_EQ(banner.GetDriver()->netObjectName(), QStringLiteral("Pr Virtual SoundCheck Notification"));
}
} // namespace VirtualSoundCheckNotificationTestDetail
