// The USB audio page's seek slider with the page's real USB audio object and
// a stand-in manager: the surface's playback position moves it, a finger
// that lets go of it (or drags it) asks the manager to seek there, and a
// position reported while the finger holds it leaves it under the finger.
// The page is shown offscreen at factor 1 and 1.5.
#include "USBAudioPageFixture.h"

#include "QVTQtGUIComponents/QVTSlider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace USBAudioSeekTestDetail
{
namespace P = USBAudioProtocol;
using tCommands = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

// The file the page shows: a minute long, its length counted in samples at
// the position rate.
constexpr ULONG LENGTH = 60 * P::POSITION_SAMPLE_RATE;

// Where on `slider` a finger presses to put it at `value` hundredths.
QPoint At(const QSlider *slider, int value)
{
    return QPoint(int(std::ceil(double(value) * slider->width() / 100.0)), slider->height() / 2);
}
} // namespace USBAudioSeekTestDetail

class USBAudioSeek : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cUSBAudioPageModel>(GetParam());
        ASSERT_TRUE(mModel->Build());
        mModel->PlayFile("Intro.wav");
        mModel->Current(USB_AUDIO_PLAY_FOLDER, 0);
        mModel->State(USB_AUDIO_PLAYING);
        mModel->Commands();
        mSlider = mModel->Ui().mSeekSlider;
        ASSERT_NE(mSlider, nullptr);
        ASSERT_TRUE(mSlider->isVisible());
    }
    void TearDown() override { mModel.reset(); }
    void Position(ULONG samples) { mModel->Report(USBAudioProtocol::P_PLAYBACK_POSITION, USBAudioPageFixtureDetail::Long(samples)); }

    std::unique_ptr<cUSBAudioPageModel> mModel;
    cQVTSlider *mSlider = nullptr;
};

TEST_P(USBAudioSeek, TheSliderIsAHorizontalHundredthsScaleBesideTheFileTexts)
{
    using namespace USBAudioSeekTestDetail;
    EXPECT_EQ(mSlider->orientation(), Qt::Horizontal);
    EXPECT_EQ(mSlider->minimum(), 0);
    EXPECT_EQ(mSlider->maximum(), 100);
    EXPECT_EQ(mSlider->styleSheet(), QString::fromLatin1(cQVTSlider::STYLE_SHEET));
    // In the main panel, on the row of the playback mode, clear of it and of
    // the transport below.
    const Ui_cUSBAudioManagerForm &ui = mModel->Ui();
    EXPECT_EQ(mSlider->parentWidget(), ui.mMainPanel);
    EXPECT_FALSE(mSlider->geometry().intersects(ui.mPlaybackModeCombo->geometry()));
    EXPECT_LE(mSlider->geometry().bottom(), ui.mPlayPauseButton->geometry().top());
    EXPECT_LE(mSlider->geometry().right(), ui.mMainPanel->width());
}

TEST_P(USBAudioSeek, TheReportedPositionMovesTheSlider)
{
    using namespace USBAudioSeekTestDetail;
    Position(LENGTH / 4);
    EXPECT_EQ(mSlider->value(), 25);
    Position(LENGTH);
    EXPECT_EQ(mSlider->value(), 100);
    // Moved by the surface, the slider asks for no seek of its own.
    EXPECT_EQ(mModel->Commands(), tCommands{});
}

TEST_P(USBAudioSeek, LettingGoOfTheSliderSeeksWhereItWasLeft)
{
    using namespace USBAudioSeekTestDetail;
    QTest::mousePress(mSlider, Qt::LeftButton, Qt::NoModifier, At(mSlider, 60));
    EXPECT_EQ(mSlider->value(), 60);
    EXPECT_EQ(mModel->Commands(), tCommands{}) << "a press alone seeks nowhere";
    QTest::mouseRelease(mSlider, Qt::LeftButton, Qt::NoModifier, At(mSlider, 60));
    EXPECT_EQ(mModel->Commands(),
              (tCommands{{P::P_SEEK, USBAudioPageFixtureDetail::Long(ULONG(double(0.6f) * LENGTH))}}));
}

TEST_P(USBAudioSeek, DraggingTheSliderSeeksAsItGoes)
{
    using namespace USBAudioSeekTestDetail;
    QTest::mousePress(mSlider, Qt::LeftButton, Qt::NoModifier, At(mSlider, 20));
    mModel->Commands();
    // A move with the button held, as a finger drags.
    QMouseEvent drag(QEvent::MouseMove, At(mSlider, 50), mSlider->mapToGlobal(At(mSlider, 50)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mSlider, &drag);
    const int dragged = mSlider->value();
    EXPECT_GT(dragged, 20);
    const auto seek = [](int value) {
        return std::make_pair(P::P_SEEK, USBAudioPageFixtureDetail::Long(ULONG(double(float(value) / 100.0f) * LENGTH)));
    };
    EXPECT_EQ(mModel->Commands(), tCommands{seek(dragged)});
    QTest::mouseRelease(mSlider, Qt::LeftButton, Qt::NoModifier, At(mSlider, 50));
    EXPECT_EQ(mModel->Commands(), tCommands{seek(dragged)});
}

TEST_P(USBAudioSeek, APositionReportedWhileTheSliderIsHeldLeavesItUnderTheFinger)
{
    using namespace USBAudioSeekTestDetail;
    QTest::mousePress(mSlider, Qt::LeftButton, Qt::NoModifier, At(mSlider, 60));
    Position(LENGTH / 4);
    EXPECT_EQ(mSlider->value(), 60);
    QTest::mouseRelease(mSlider, Qt::LeftButton, Qt::NoModifier, At(mSlider, 60));
    EXPECT_EQ(mModel->Commands(),
              (tCommands{{P::P_SEEK, USBAudioPageFixtureDetail::Long(ULONG(double(0.6f) * LENGTH))}}));
    // Let go, it follows the surface again.
    Position(LENGTH / 4);
    EXPECT_EQ(mSlider->value(), 25);
}

INSTANTIATE_TEST_SUITE_P(Scales, USBAudioSeek, testing::Values(1.0, 1.5));
