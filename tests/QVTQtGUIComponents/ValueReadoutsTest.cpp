// The read-outs built on the value control base: the compact value label
// that sizes itself to its texts, and the custom value control with its
// arc slider.
#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/CustomValueWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainterPath>
#include <QSignalSpy>

#include <memory>

namespace ValueReadoutsTestDetail
{
// mStyle keeps this colour's address, so it has to be an object that outlives the widgets built
// from that style, not a temporary. The tests also use it as the reference for an untouched
// background.
const QColor gWhite(255, 255, 255);

// Holds what the pixel checks depend on: a scale of 1.0, so that sizes and sample points can be
// written as plain numbers, and helpers that render a widget into an image and match its pixels
// with a tolerance.
class ValueReadoutsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        // The connected look is shown only where the settings allow it.
        if (gUISettings == nullptr)
            gUISettings = mSettings = new cUISettings;
        // Must run before the next statement, which takes the address of a font inside the manager
        // instance.
        cFontManager::Init(1.0f);
        mStyle = sFontStyle{&cFontManager::Instance()->mScaledFont12, &gWhite};
    }
    void TearDown() override
    {
        cScreenScaling::SetScalingFactor(mFactor);
        // mSettings is set only when SetUp found no settings object, so settings that came from
        // elsewhere are neither cleared nor deleted here. The global is nulled before the delete,
        // so it does not point at a destroyed object.
        if (mSettings != nullptr)
        {
            gUISettings = nullptr;
            delete mSettings;
        }
    }

    // The control alone (no texts) over white.
    static QImage OverWhite(QWidget &widget)
    {
        QImage image(widget.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        // Empty render flags leave out DrawChildren as well as the window background, which is
        // what keeps the child text displays out of the picture.
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
    // Renders like OverWhite but onto transparency, so a pixel the widget did not paint keeps
    // alpha 0 and cannot pass Is, whatever colour is asked for.
    static QImage Alone(QWidget &widget)
    {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
    // Each channel may be off by up to 39, which absorbs antialiasing and rounding yet keeps the
    // tested colours apart: the connected orange (247, 173, 52) differs from yellow (255, 255, 0)
    // by 82 in green. The alpha limit rejects the faint pixels at the rim of a shape.
    static bool Is(QRgb pixel, const QColor &colour)
    {
        return std::abs(qRed(pixel) - colour.red()) < 40 && std::abs(qGreen(pixel) - colour.green()) < 40 &&
               std::abs(qBlue(pixel) - colour.blue()) < 40 && qAlpha(pixel) > 200;
    }
    static int Count(const QImage &image, const QColor &colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += Is(image.pixel(x, y), colour) ? 1 : 0;
        return count;
    }

    double mFactor = 1.0;
    cUISettings *mSettings = nullptr;
    sFontStyle mStyle;
};

// ---------------------------------------------------------------- compact

TEST_F(ValueReadoutsTest, ACompactLabelWithoutMarginIsExactlyItsTwoTextsOnNoBackground)
{
    cCompactValueWidget label(0, nullptr, 0);
    label.Init(mStyle, cValueWidgetBase::TEXT_ONLY);
    label.GetTextDisplay()->SetText(QStringLiteral("1.25k"));
    label.GetUnitsTextDisplay()->SetText(QStringLiteral("Hz"));
    cTextDisplay *value = label.GetTextDisplay();
    cTextDisplay *units = label.GetUnitsTextDisplay();
    // The label has to be the bounding box of the two displays, with no spare pixel, and the units
    // have to begin exactly where the value ends.
    EXPECT_EQ(label.size(), value->geometry().united(units->geometry()).size());
    EXPECT_EQ(value->x(), 0);
    EXPECT_EQ(units->x(), value->width());
    // One baseline.
    EXPECT_EQ(value->y() + value->GetAscent(), units->y() + units->GetAscent());
    const QImage image = OverWhite(label);
    // The texts are not rendered, so a background of noticeable strength would be the thing that
    // darkens pixels and lowers this count.
    EXPECT_EQ(Count(image, gWhite), image.width() * image.height());
}

TEST_F(ValueReadoutsTest, AMarginOfFourAddsEightPixelsAndARoundedTranslucentBlackBackground)
{
    cCompactValueWidget plain(0, nullptr, 0);
    cCompactValueWidget framed(0, nullptr, 4);
    for (cCompactValueWidget *label : {&plain, &framed})
    {
        label->Init(mStyle, cValueWidgetBase::TEXT_ONLY);
        label->GetTextDisplay()->SetText(QStringLiteral("-12.5"));
        label->GetUnitsTextDisplay()->SetText(QStringLiteral("dB"));
    }
    // The margin applies to both sides of each axis, hence 2 * 4 = 8 more in width and in height,
    // while the value text moves by one margin.
    EXPECT_EQ(framed.size(), plain.size() + QSize(8, 8));
    EXPECT_EQ(framed.GetTextDisplay()->pos().x(), 4);
    const QImage image = OverWhite(framed);
    // Black at alpha 110 over white.
    const int blended = 255 - 110;
    // Both samples lie one pixel inside an edge and halfway along it, within the margin and away
    // from the rounded corners. White under black at alpha 110 gives 255 - 110 = 145, with 3
    // allowed for rounding.
    EXPECT_NEAR(qRed(image.pixel(1, image.height() / 2)), blended, 3);
    EXPECT_NEAR(qRed(image.pixel(image.width() / 2, 1)), blended, 3);
    // Corners of radius 8 leave the very corner white.
    EXPECT_EQ(image.pixel(0, 0), gWhite.rgb());
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), gWhite.rgb());
}

TEST_F(ValueReadoutsTest, ContentChangedOnlyWhenTheTextChangesTheSize)
{
    cCompactValueWidget label(0, nullptr, 2);
    label.Init(mStyle, cValueWidgetBase::TEXT_ONLY);
    label.GetTextDisplay()->SetText(QStringLiteral("100"));
    // The spy is attached after the first text is set, so the resize that text causes is not
    // counted.
    QSignalSpy changed(&label, &cCompactValueWidget::ContentChanged);
    label.GetTextDisplay()->SetText(QStringLiteral("10000"));
    EXPECT_EQ(changed.count(), 1);
    const QSize wide = label.size();
    // "00001" has the same glyphs as "10000", one 1 and four 0s, so the width should stay equal
    // even in a font whose digits differ in width.
    label.GetTextDisplay()->SetText(QStringLiteral("00001"));
    EXPECT_EQ(label.size(), wide);
    EXPECT_EQ(changed.count(), 1) << "an equal size is no change";
}

// ---------------------------------------------------------------- custom

class CustomValueTest : public ValueReadoutsTest
{
protected:
    // Builds a slider control with its style string set before the sizes are updated and the
    // position applied. Events are then processed so that queued work is done before a test
    // samples pixels. At the default 100 x 80 size the sample points below lie on the arc; another
    // size needs other points.
    std::unique_ptr<cCustomValueWidget> Make(bool fill, const QString &style, float position,
                                             QSize size = QSize(100, 80))
    {
        auto widget =
            std::make_unique<cCustomValueWidget>(mStyle, size, 0, cValueWidgetBase::SLIDER, fill, nullptr);
        widget->SetCustomStyle(style);
        widget->UpdateSizes();
        widget->UpdateToPos(position);
        QApplication::processEvents();
        return widget;
    }
    // On the arc (radius 84 about (50, 88)): its left end, top and right end.
    static QPoint Left() { return QPoint(8, 15); }
    // The centre's y less the radius: 88 - 84 = 4.
    static QPoint Top() { return QPoint(50, 4); }
    // Mirrors Left about x = 50. Both ends are 42 across and 73 up from the centre, and 42² + 73²
    // = 7093 is about 84.2², so they lie on the arc some 30 degrees from the vertical.
    static QPoint Right() { return QPoint(92, 15); }
};

TEST_F(CustomValueTest, TheStyleStringPicksTheSliderColourYellowFirst)
{
    struct sCase
    {
        const char *mStyle;
        QColor mColour;
    };
    // The first case contains both colour words and must give yellow, so the order of the checks
    // matters. Without a known word the colour is red, and lower-case "yellow" counts as unknown
    // because the match is case sensitive.
    const sCase cases[] = {{"YELLOW_GREEN_NO_LR", QColor(255, 255, 0)},
                           {"GREEN_NO_LR", QColor(0, 255, 0)},
                           {"NO_LR", QColor(255, 0, 0)},
                           {"yellow_NO_LR", QColor(255, 0, 0)}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        // Position 0.5 puts the tick at the top of the arc, the point sampled below.
        auto widget = Make(false, QString::fromLatin1(c.mStyle), 0.5f);
        EXPECT_EQ(widget->GetSliderColour(), c.mColour);
        EXPECT_TRUE(Is(Alone(*widget).pixel(Top()), c.mColour)) << Alone(*widget).pixelColor(Top()).name().toStdString();
    }
}

TEST_F(CustomValueTest, TheTickTravelsFromTheArcsLeftEndOverTheTopToItsRightEnd)
{
    const QColor yellow(255, 255, 0);
    struct sCase
    {
        float mPosition;
        bool mLeft, mTop, mRight;
    };
    // Exactly one of the three sample points is lit per position, which shows both that the tick
    // arrives and that it leaves the other places.
    const sCase cases[] = {{0.0f, true, false, false}, {0.5f, false, true, false}, {1.0f, false, false, true}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPosition);
        auto widget = Make(false, QStringLiteral("YELLOW_NO_LR"), c.mPosition);
        const QImage image = Alone(*widget);
        // The saved picture is for viewing. The result of save is not tested, so a folder that
        // does not exist does not fail the case.
        if (c.mPosition == 0.5f)
            image.save("/tmp/shots/custom-value-tick.png");
        EXPECT_EQ(Is(image.pixel(Left()), yellow), c.mLeft);
        EXPECT_EQ(Is(image.pixel(Top()), yellow), c.mTop);
        EXPECT_EQ(Is(image.pixel(Right()), yellow), c.mRight);
        // Off the band nothing of the slider shows.
        EXPECT_FALSE(Is(image.pixel(50, 40), yellow));
    }
}

TEST_F(CustomValueTest, TheWedgeCoversTheWholeArcAtZeroAndNarrowsToTheTopAtOne)
{
    const QColor green(0, 255, 0);
    // With fill on, the slider is a wedge that shrinks as the position grows, so 0 is the widest
    // case and 1 the narrowest.
    auto empty = Make(true, QStringLiteral("GREEN_NO_LR"), 0.0f);
    QImage image = Alone(*empty);
    image.save("/tmp/shots/custom-value-wedge.png");
    EXPECT_TRUE(Is(image.pixel(Left()), green));
    EXPECT_TRUE(Is(image.pixel(Top()), green));
    EXPECT_TRUE(Is(image.pixel(Right()), green));

    auto full = Make(true, QStringLiteral("GREEN_NO_LR"), 1.0f);
    image = Alone(*full);
    EXPECT_FALSE(Is(image.pixel(Left()), green));
    EXPECT_TRUE(Is(image.pixel(Top()), green));
    EXPECT_FALSE(Is(image.pixel(Right()), green));
    // 8 pixels wide at the outer circle: a few pixels either side of the top.
    EXPECT_TRUE(Is(image.pixel(47, 4), green));
    // With 8 pixels centred on x = 50 the wedge reaches about 4 to either side: x = 47 is 3 away
    // and inside, x = 40 is 10 away and outside.
    EXPECT_FALSE(Is(image.pixel(40, 4), green));
}

TEST_F(CustomValueTest, WhileConnectedTheSliderIsOrangeAndDisabledOnlyTheDisabledArtworkShows)
{
    auto widget = Make(false, QStringLiteral("YELLOW_NO_LR"), 0.5f);
    widget->DisplayAsConnectedToExternalControl();
    EXPECT_TRUE(widget->IsDisplayedAsConnected());
    // Drawn through its glow.
    const QImage connected = widget->grab().toImage();
    EXPECT_TRUE(Is(connected.pixel(Top()), QColor(247, 173, 52)))
        << connected.pixelColor(Top()).name(QColor::HexArgb).toStdString();
    // Ends the connected look first, so the disabled check starts from the ordinary yellow slider.
    widget->DisplayAsDisconnectedFromExternalControl();

    widget->setEnabled(false);
    const QImage image = Alone(*widget);
    EXPECT_EQ(Count(image, QColor(255, 255, 0)), 0);
    ASSERT_FALSE(widget->GetDisabledImage().isNull());
    // QImage comparison treats images of different formats as unequal, so the artwork is converted
    // to the format Alone renders in.
    EXPECT_EQ(image, widget->GetDisabledImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(CustomValueTest, TextsSitBetweenTheArcAndTheBottomAtEveryScale)
{
    for (double factor : {1.0, 1.5})
    {
        SCOPED_TRACE(factor);
        // Set before the widget is built, so construction and size update both see the new factor.
        // TearDown restores the old one even if a check fails.
        cScreenScaling::SetScalingFactor(factor);
        const QSize size(int(100 * factor), int(80 * factor));
        auto widget = Make(false, QStringLiteral("RED_NO_LR"), 0.5f, size);
        widget->GetTextDisplay()->SetText(QStringLiteral("2.0"));
        widget->GetUnitsTextDisplay()->SetText(QStringLiteral("oct"));
        // QRect made from two points includes both corners, hence the - 1. At factor 1.5 the
        // control is 150 x 120 and the area runs from (12, 45) to (137, 89).
        const QRect area(QPoint(int(8 * factor), int(30 * factor)),
                         QPoint(size.width() - 1 - int(8 * factor), size.height() - 1 - int(20 * factor)));
        EXPECT_TRUE(area.contains(widget->GetTextDisplay()->geometry()));
        EXPECT_TRUE(area.contains(widget->GetUnitsTextDisplay()->geometry()));
        EXPECT_FALSE(widget->GetSliderClipRegion().isEmpty());
    }
}
} // namespace ValueReadoutsTestDetail
