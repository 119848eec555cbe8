/*
 * Checks image, colour and password helpers by exact pixels and values. Small ARGB images with
 * known contents are run through the down and disabled conversions and sampled at chosen pixels,
 * then the same conversions are applied to a whole switch image set. The remaining tests pin
 * points on the colour ramps, the contrast formula, the shared password value, and what is set on
 * a widget or a gradient.
 */
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace ProjectUIImageUtilityTestDetail
{
QImage Marked(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so it is cleared before the mark is drawn.
    image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 10, 10), QColor(255, 0, 0));
    return image;
}

TEST(ProjectUIImageUtility, DownImageIsShiftedByHalfTheReduction)
{
    const QImage up = Marked(QSize(100, 40));
    EXPECT_EQ(cProjectUIUtility::CreateDownFromUp(up, 1.0f), up);
    // At 0.9 a 100 by 40 image would shrink by 10 by 4, and half of that is the shift. The square
    // keeps its 10 by 10 size, so the content is moved, not scaled.
    const QImage down = cProjectUIUtility::CreateDownFromUp(up, 0.9f);
    ASSERT_EQ(down.size(), up.size());
    EXPECT_EQ(down.format(), QImage::Format_ARGB32);
    // Moved by (5, 2): the red square now spans 5..14 and 2..11.
    EXPECT_EQ(QColor::fromRgba(down.pixel(5, 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor::fromRgba(down.pixel(14, 11)), QColor(255, 0, 0));
    EXPECT_EQ(QColor::fromRgba(down.pixel(4, 2)).alpha(), 0);
    EXPECT_EQ(QColor::fromRgba(down.pixel(5, 1)).alpha(), 0);
    EXPECT_EQ(QColor::fromRgba(down.pixel(15, 12)).alpha(), 0);
    EXPECT_TRUE(cProjectUIUtility::CreateDownFromUp(QImage(), 0.9f).isNull());
}

TEST(ProjectUIImageUtility, DisabledImageFollowsTheUpImagesShape)
{
    QImage clear(20, 20, QImage::Format_ARGB32);
    clear.fill(QColor(0, 0, 0, 0));
    const QImage clearDisabled = cProjectUIUtility::CreateDisabledFromUp(clear);
    QImage white(20, 20, QImage::Format_ARGB32);
    white.fill(QColor(255, 255, 255));
    const QImage whiteDisabled = cProjectUIUtility::CreateDisabledFromUp(white);
    // White under rgba(50, 50, 50, 180): 255 - (255 - 50) * 180 / 255 = 110.
    for (const QPoint &p : {QPoint(0, 0), QPoint(10, 10), QPoint(19, 19)})
    {
        EXPECT_EQ(QColor::fromRgba(clearDisabled.pixel(p)).alpha(), 0);
        const QColor veiled = QColor::fromRgba(whiteDisabled.pixel(p));
        EXPECT_EQ(veiled.alpha(), 255);
        // One step of tolerance allows for rounding in the blend.
        EXPECT_NEAR(veiled.red(), 110, 1);
        EXPECT_EQ(veiled.red(), veiled.blue());
    }
}

TEST(ProjectUIImageUtility, SwitchSetsGetDerivedImagesForEveryState)
{
    cSwitchImages images(2);
    // Two different sizes show that a derived image comes from the up image at the same index,
    // which has to be set first.
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, Marked(QSize(40, 40)));
    images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, Marked(QSize(30, 30)));
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&images, 0.5f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&images);
    EXPECT_EQ(images.GetDownPixmap(1), cProjectUIUtility::CreateDownFromUp(images.GetUpPixmap(1), 0.5f));
    EXPECT_EQ(images.GetDisabledPixmap(0), cProjectUIUtility::CreateDisabledFromUp(images.GetUpPixmap(0)));
    // A null set is accepted; this check passes by returning from the call.
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(nullptr, 0.5f);
}

TEST(ProjectUIImageUtility, SonogramRamps)
{
    EXPECT_EQ(cProjectUIUtility::GetSonogramColour(0.5), QColor(0, 255, 127));
    // Values outside 0 to 1 are held at the ends of the ramp. The 127s are half of 255 with the
    // fraction dropped, so a conversion that rounds to 128 would fail.
    EXPECT_EQ(cProjectUIUtility::GetSonogramColour(1.2), QColor(255, 0, 0));
    EXPECT_EQ(cProjectUIUtility::GetSonogramColour(-1), QColor(0, 0, 0));
    EXPECT_EQ(cProjectUIUtility::GetSonogramColour(0.05), QColor(38, 0, 38));
    EXPECT_EQ(cProjectUIUtility::GetSonogramColour(0.3), QColor(0, 127, 255));
    EXPECT_EQ(cProjectUIUtility::GetAlternativeSonogramColour(0.5), QColor(0, 0, 0));
    EXPECT_EQ(cProjectUIUtility::GetAlternativeSonogramColour(0), QColor(0, 255, 255));
    EXPECT_EQ(cProjectUIUtility::GetAlternativeSonogramColour(0.875), QColor(255, 127, 0));
    EXPECT_EQ(cProjectUIUtility::GetAlternativeSonogramColour(7), QColor(255, 255, 0));
}

TEST(ProjectUIImageUtility, ContrastRatio)
{
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    // The first colour is the numerator, so swapping the two gives the reciprocal of (1 + 0.05) /
    // (0 + 0.05) = 21.
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(Qt::black, Qt::white), 1.0 / 21.0, 1e-9);
    // 5 / 255 is about 0.0196, in the linear part of the sRGB curve near black, where the value is
    // just divided by 12.92.
    EXPECT_NEAR(cProjectUIUtility::GetLuminancePartial(5), 5 / 255.0 / 12.92, 1e-12);
}

TEST(ProjectUIImageUtility, PasswordValueIsTheSharedOne)
{
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    // Rules out that the next line compares two failures, since 0 is also the result for seventeen
    // characters.
    EXPECT_NE(cProjectUIUtility::EncryptPassword(sixteen), 0u);
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(sixteen), cPasswordText::PasswordValue(sixteen));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(QString()), cPasswordText::PasswordValue(QString(16, QLatin1Char(' '))));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(sixteen + QLatin1Char('q')), 0u);
}

TEST(ProjectUIImageUtility, DropShadowReplacesTheEffect)
{
    QWidget widget;
    cProjectUIUtility::SetDropShadow(&widget);
    // QWidget deletes the previous effect when a new one is set, and the QPointer turns null when
    // that happens.
    QPointer<QGraphicsEffect> first = widget.graphicsEffect();
    cProjectUIUtility::SetDropShadow(&widget);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget.graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(shadow->blurRadius(), 10.0);
    EXPECT_EQ(shadow->offset(), QPointF(0, 0));
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0));
}

TEST(ProjectUIImageUtility, GradientPresetsAddTheirStops)
{
    QLinearGradient gradient;
    cProjectUIUtility::SetListSliderGradient(gradient);
    ASSERT_EQ(gradient.stops().size(), 9);
    EXPECT_EQ(gradient.stops().at(4), QGradientStop(0.87, QColor(20, 20, 20)));
    QLinearGradient steel;
    cProjectUIUtility::SetPanelSteelGradient(steel);
    EXPECT_EQ(steel.stops().at(1), QGradientStop(0.5, QColor(180, 212, 225)));
}
} // namespace ProjectUIImageUtilityTestDetail
