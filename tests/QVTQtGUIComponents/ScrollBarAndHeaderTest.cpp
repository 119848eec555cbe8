/*
 * Checks the geometry, painting and press handling of a custom scroll bar and a custom header by
 * pixel position. The fixture sets the global scaling factor to 1.0, so the sizes in the tests are
 * plain pixels, and puts the earlier factor back afterwards. It also initialises the font manager,
 * from which the header test takes its text style.
 */
#include "QVTQtGUIComponents/CustomHeader.h"
#include "QVTQtGUIComponents/CustomScrollBar.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace
{
class ScrollBarAndHeaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cFontManager::Init(1.0f);
    }
    void TearDown() override { cScreenScaling::SetScalingFactor(mFactor); }
    double mFactor = 1.0;
};

TEST_F(ScrollBarAndHeaderTest, ThumbRunsFromStartToEnd)
{
    cCustomScrollBar bar(nullptr, true, 28, 8, QColor(0, 0, 0));
    bar.resize(300, 8);
    bar.setRange(0, 100);
    bar.setValue(0);
    EXPECT_EQ(bar.GetScrollerRect(), QRect(0, 0, 28, 8));
    bar.setValue(100);
    // QRect::right() is left + width - 1, so a thumb flush with the end of a 300-pixel bar reports
    // 299.
    EXPECT_EQ(bar.GetScrollerRect().right(), 299);
    bar.setValue(50);
    // The thumb can travel 300 - 28 = 272 pixels, so the middle value puts its left edge at 136.
    EXPECT_EQ(bar.GetScrollerRect().left(), (300 - 28) / 2);
    bar.setRange(0, 0);
    EXPECT_EQ(bar.GetScrollerRect().topLeft(), QPoint(0, 0)) << "an empty range divides by nothing";

    cCustomScrollBar vertical(nullptr, false, 28, 8, QColor(0, 0, 0));
    vertical.resize(8, 200);
    vertical.setRange(0, 10);
    vertical.setValue(10);
    EXPECT_EQ(vertical.GetScrollerRect(), QRect(0, 172, 8, 28));
    const QImage image = vertical.grab().toImage();
    // Row 186 is the middle of the thumb, 172 + 14.
    EXPECT_NE(image.pixelColor(4, 186), QColor(0, 0, 0)) << "the thumb";
}

TEST_F(ScrollBarAndHeaderTest, SizeHintIsNeverBelowTheGlobalStrut)
{
    // The strut belongs to the whole application, so it is put back for the tests that follow.
    const QSize strut = QApplication::globalStrut();
    QApplication::setGlobalStrut(QSize(30, 30));
    cCustomScrollBar bar(nullptr, true, 28, 8, QColor(0, 0, 0));
    EXPECT_GE(bar.sizeHint().width(), 30);
    EXPECT_GE(bar.sizeHint().height(), 30);
    QApplication::setGlobalStrut(strut);
    EXPECT_GE(bar.sizeHint().width(), 16);
}

TEST_F(ScrollBarAndHeaderTest, HeaderSectionsAreFixedButtonsAndOnlyLeftPressesOnSectionsCount)
{
    QPixmap icon(10, 10);
    icon.fill(QColor(255, 0, 0));
    QStandardItemModel model(3, 3);
    // The second string of a list switches the section's icon on or off; a plain string is text
    // without an icon.
    model.setHeaderData(0, Qt::Horizontal, QStringList{"Name", "0"});
    model.setHeaderData(1, Qt::Horizontal, QStringList{"Gain", "1"});
    model.setHeaderData(2, Qt::Horizontal, QString("Pan"));
    cCustomHeader header(icon, cFontManager::Instance()->mStyle12White, Qt::Horizontal, nullptr);
    EXPECT_EQ(header.GetFixedCellSize(), QSize(110, 40));
    header.setModel(&model);
    header.SetFixedCellSize(QSize(120, 50));
    header.resize(500, 50);
    header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));
    EXPECT_EQ(header.height(), 50);
    for (int section = 0; section < 3; ++section)
        EXPECT_EQ(header.sectionSize(section), 120);
    // A column added after the size was set must take that size too.
    model.insertColumn(3);
    EXPECT_EQ(header.sectionSize(3), 120);

    const QImage image = header.grab().toImage();
    image.save("/tmp/custom-header.png");
    EXPECT_NE(image.pixelColor(4 + 5, 25), QColor(255, 0, 0)) << "\"0\": no icon";
    EXPECT_EQ(image.pixelColor(120 + 4 + 5, 25), QColor(255, 0, 0)) << "\"1\": the icon 4 pixels in";
    EXPECT_NE(image.pixelColor(240 + 4 + 5, 25), QColor(255, 0, 0)) << "a text alone: no icon";

    QSignalSpy clicked(&header, &cCustomHeader::HeaderClicked);
    QTest::mousePress(header.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(130, 20));
    // Four sections of 120 pixels end at 480, so x = 490 lies in the header but on no section.
    QTest::mousePress(header.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(490, 20));
    EXPECT_TRUE(clicked.isEmpty());
    // x = 130 falls in section 1, which covers 120 to 239.
    QTest::mousePress(header.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 20));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
}
} // namespace
