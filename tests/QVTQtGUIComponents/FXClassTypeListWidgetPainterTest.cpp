// The FX class rows of the FX library's class list: the class name, centred
// in whatever row the list box hands over.
#include "Constants/FXTypes.h"
#include "QVTQtGUIComponents/FXClassTypeListWidgetPainter.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace FXClassTypeListWidgetPainterTestDetail
{
class FXClassTypeListWidgetPainterTest : public testing::Test
{
protected:
    void SetUp() override { cProjectFontManager::Init(1.0f); }
    // The row painted in white on black into `row` of a 400 by 120 image.
    static QImage Paint(cFXClassTypeListWidgetPainter &item, QRect row)
    {
        QImage image(400, 120, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(cFontManager::Instance()->mScaledFont12.mFont);
        painter.setPen(Qt::white);
        item.CustomPaint(painter, row);
        return image;
    }
    // The smallest rectangle holding every clearly lit pixel.
    static QRect InkBounds(const QImage &image)
    {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) > 60)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
};

struct sCentringCase
{
    const char *mRow;
    QString mName;
    QRect mRect;
};

TEST_F(FXClassTypeListWidgetPainterTest, TheClassNameSitsInTheMiddleOfItsRow)
{
    const sCentringCase cases[] = {
        {"first class at the top-left", FX_CLASS_ORDER[0], QRect(0, 0, 200, 40)},
        {"short name in a wide row", QStringLiteral("ADT"), QRect(20, 30, 360, 44)},
        {"last class in an offset row", FX_CLASS_ORDER[NUMBER_OF_FX_CLASSES - 1], QRect(50, 70, 300, 36)},
    };
    for (const sCentringCase &row : cases)
    {
        SCOPED_TRACE(row.mRow);
        cFXClassTypeListWidgetPainter item(sFXClassType{row.mName});
        EXPECT_EQ(item.GetDescription(), row.mName);
        const QRect ink = InkBounds(Paint(item, row.mRect));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(row.mRect.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // Glyph ink is not perfectly symmetric within the font's box: allow a few pixels.
        EXPECT_NEAR(ink.center().x(), row.mRect.center().x(), 3);
        EXPECT_NEAR(ink.center().y(), row.mRect.center().y(), 4);
        // Centred, not merely inside: the text leaves room on both sides.
        EXPECT_GT(ink.left() - row.mRect.left(), 5);
        EXPECT_GT(row.mRect.right() - ink.right(), 5);
    }
}

TEST_F(FXClassTypeListWidgetPainterTest, TheRowKeepsItsOwnCopyOfTheName)
{
    sFXClassType classType{FX_CATEGORY_REVERBS};
    cFXClassTypeListWidgetPainter item(classType);
    const QImage before = Paint(item, QRect(0, 0, 200, 40));
    classType.mName = QStringLiteral("Something Much Longer");
    EXPECT_EQ(item.GetDescription(), FX_CATEGORY_REVERBS);
    EXPECT_EQ(Paint(item, QRect(0, 0, 200, 40)), before);
}
} // namespace FXClassTypeListWidgetPainterTestDetail
