// The styled progress bar: its names, the step rule that moves it only
// for a visible growth, the end cap that follows the progress, and archive
// progress reported from the writer's own thread.
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTQtGUIComponents/ProgressBar.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

namespace ProgressBarTestDetail
{
class ProgressBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
    }
    void TearDown() override { cScreenScaling::SetScalingFactor(mFactor); }
    double mFactor = 1.0;
};

TEST_F(ProgressBarTest, NamedAfterItsParentAndRunningFromZeroTo255)
{
    cProgressBar alone(nullptr, 1);
    EXPECT_EQ(alone.objectName(), QStringLiteral("ProgressBar"));
    EXPECT_EQ(alone.minimum(), 0);
    EXPECT_EQ(alone.maximum(), 255);
    EXPECT_EQ(alone.value(), 0);
    EXPECT_TRUE(alone.ArePixmapsMade());
    QWidget popup;
    popup.setObjectName(QStringLiteral("StorePopup"));
    auto *bar = new cProgressBar(&popup, 4);
    EXPECT_EQ(bar->objectName(), QStringLiteral("ProgressBar:StorePopup"));
    EXPECT_EQ(bar->GetStep(), 4);
}

TEST_F(ProgressBarTest, ABarInAnUnnamedParentStillCarriesTheParentsMark)
{
    QWidget unnamed;
    auto *bar = new cProgressBar(&unnamed, 1);
    EXPECT_EQ(bar->objectName(), QStringLiteral("ProgressBar:"));
}

// Values the bar takes as `done` of 1000 arrives in turn.
struct sStepCase
{
    int mWidth;
    int mStep;
    std::vector<qint64> mDone;
    std::vector<int> mValues;
};

TEST_F(ProgressBarTest, MovesOnlyForAVisibleGrowthOfAtLeastTheStepAndNeverBack)
{
    // 1000 / 255 bytes make one value step: 4 bytes is 1, 8 is 2, 12 is 3.
    const sStepCase cases[] = {
        {255, 1, {4, 8, 12, 16}, {1, 2, 3, 4}},
        {255, 4, {4, 8, 12, 16, 20}, {0, 0, 0, 4, 4}},
        {100, 1, {4, 8, 12, 16}, {0, 0, 3, 3}},
        {100, 4, {40, 80, 200}, {0, 20, 51}},
        {400, 1, {4, 8, 2, 12}, {1, 2, 2, 3}},
        {400, 4, {12, 20, 40, 20}, {3, 3, 10, 10}},
        {255, 1, {500, 100, 1000}, {127, 127, 255}},
        {400, 1, {2000}, {255}},
    };
    for (const sStepCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mWidth << " px, step " << c.mStep);
        cProgressBar bar(nullptr, c.mStep);
        bar.resize(c.mWidth, 20);
        for (size_t i = 0; i < c.mDone.size(); ++i)
        {
            bar.ProgressUpdate(c.mDone[i], 1000);
            EXPECT_EQ(bar.value(), c.mValues[i]) << "after " << c.mDone[i];
        }
    }
}

TEST_F(ProgressBarTest, ATotalOfZeroChangesNothing)
{
    cProgressBar bar(nullptr, 1);
    bar.resize(255, 20);
    bar.ProgressUpdate(50, 100);
    bar.ProgressUpdate(80, 0);
    bar.ProgressUpdate(-5, 100);
    EXPECT_EQ(bar.value(), 127);
}

TEST_F(ProgressBarTest, FinishedFillsTheBarWithTheEndCapAtTheRight)
{
    cProgressBar bar(nullptr, 1);
    bar.resize(200, 16);
    bar.ProgressUpdate(1, 4);
    EXPECT_EQ(bar.GetEndRect().right(), 200 * 63 / 255 - 1);
    QImage image = bar.grab().toImage();
    const QRgb fill = image.pixel(10, 8);
    EXPECT_NE(fill, image.pixel(190, 8)) << "a quarter shows the background at the right";
    bar.Finished();
    EXPECT_EQ(bar.value(), 255);
    EXPECT_EQ(bar.GetEndRect().right(), 199);
    EXPECT_EQ(bar.GetEndRect().size(), bar.GetEndImage().size());
    image = bar.grab().toImage();
    EXPECT_EQ(image.pixel(190, 8), fill);
}

TEST_F(ProgressBarTest, AResizeRemakesTheThreeImagesAtTheNewSize)
{
    cProgressBar bar(nullptr, 1);
    bar.resize(120, 16);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(bar.GetBackgroundImage().size(), QSize(120, 16));
    EXPECT_EQ(bar.GetBarImage().size(), QSize(120, 16));
    bar.resize(300, 20);
    EXPECT_EQ(bar.GetBackgroundImage().size(), QSize(300, 20));
    EXPECT_EQ(bar.GetBarImage().size(), QSize(300, 20));
    EXPECT_EQ(bar.GetEndImage().height(), 20);
}

// A real archive written on a thread of its own: what the writer reports
// reaches the bar on the GUI thread.
TEST_F(ProgressBarTest, FollowsAnArchiveWrittenOnAnotherThread)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("show"));
    ASSERT_TRUE(QDir().mkpath(source));
    for (int file = 0; file < 8; ++file)
    {
        QFile out(source + QStringLiteral("/object%1.dat").arg(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(64 * 1024, char('a' + file)));
    }
    auto bar = std::make_unique<cProgressBar>(nullptr, 1);
    bar->resize(255, 16);
    bool packed = false;
    std::thread writer([&] {
        packed = cArchiveManager::ArchiveDirectory(source, folder.filePath(QStringLiteral("show.tar.gz")),
                                                   cArchiveManager::COMPRESSION_GZIP, bar.get());
    });
    writer.join();
    ASSERT_TRUE(packed);
    EXPECT_EQ(bar->value(), 0) << "the writer's thread never touches the bar";
    QElapsedTimer waited;
    waited.start();
    while (bar->value() != 255 && waited.elapsed() < 5000)
        QApplication::processEvents();
    EXPECT_EQ(bar->value(), 255);
    // A bar that goes while calls are still queued takes none of them.
    bar->ProgressUpdate(10, 100);
    std::thread late([&] { bar->Finished(); });
    late.join();
    bar.reset();
    QApplication::processEvents();
}
} // namespace ProgressBarTestDetail
