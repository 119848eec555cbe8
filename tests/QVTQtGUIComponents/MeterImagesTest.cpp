/*
 * Checks the images that the graphics factory draws for meters by sampling single pixels and
 * counting matching ones. Each request is a size and a key string, in which the style word picks
 * the look, Min and Max give the gain range, and further words choose channel, active or inactive
 * form and scale overlay. Gains count 256 to the dB and the range is spread over the image height
 * with the maximum at the top, which is how the expected row numbers are found.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "QVTQtGUIComponents/PainterTest.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>


namespace MeterImagesTestDetail
{
using Factory = cProjectGraphicsFactory;
using MeterImagesTest = cPainterTest;

// -15360 / 256 = -60 dB and 2560 / 256 = +10 dB, a span of 70 dB. The spaces at both ends separate
// it from the style before it and the state word after it.
const QString RANGE = QStringLiteral(" Mono Min:**-15360** Max:**2560** ");

// Any trace of paint counts, even a faint antialiased edge, so a count of 0 means the area was
// left untouched.
bool Visible(const QColor &c)
{
    return c.alpha() > 0;
}

// Allows one step of rounding in each colour channel. Alpha is not compared.
void ExpectNear(const QColor &actual, const QColor &expected)
{
    EXPECT_NEAR(actual.red(), expected.red(), 1);
    EXPECT_NEAR(actual.green(), expected.green(), 1);
    EXPECT_NEAR(actual.blue(), expected.blue(), 1);
}

// Red at the given strength, with at most the trace of the next stop that
// the first row's sampling point picks up.
void ExpectReddish(const QColor &actual, int red)
{
    EXPECT_NEAR(actual.red(), red, 1);
    EXPECT_LE(actual.green(), 6);
    EXPECT_LE(actual.blue(), 1);
}

TEST_F(MeterImagesTest, DefaultMeterBarAndItsInactiveForm)
{
    const QImage active = Factory::MeterGradient::GetPixmap(QSize(8, 200), "METER_STYLE_DEFAULT" + RANGE + "ACTIVE");
    ASSERT_EQ(active.size(), QSize(8, 200));
    // The bottom row is compared exactly, in a middle column away from the rounded corners.
    EXPECT_EQ(PixelAt(active, 4, 199), QColor(5, 130, 25));
    // The stops at +15 and +14 dB lie above +10 dB and clamp to the top,
    // where the top's own red still shows; below it the bar runs towards
    // the amber of +1.5 dB, 24 rows down: half way, half the green.
    ExpectReddish(PixelAt(active, 4, 0), 255);
    const QColor halfWay = PixelAt(active, 4, 12);
    EXPECT_EQ(halfWay.red(), 255);
    EXPECT_NEAR(halfWay.green(), 91, 4);
    // The corners of radius 1 let the grey ground show.
    EXPECT_NE(PixelAt(active, 0, 0), PixelAt(active, 4, 0));
    // The bar's own blue at the bottom is 25, so a higher value in the corner must come from the
    // ground behind it.
    EXPECT_GT(PixelAt(active, 0, 199).blue(), 25);

    const QImage inactive =
        Factory::MeterGradient::GetPixmap(QSize(8, 200), "METER_STYLE_DEFAULT" + RANGE + "INACTIVE");
    // The unlit form has the same run of colours at about a fifth of the strength: green 130
    // becomes 25 and red 255 becomes 50.
    ExpectNear(PixelAt(inactive, 4, 199), QColor(1, 25, 5));
    ExpectReddish(PixelAt(inactive, 4, 0), 50);
}

TEST_F(MeterImagesTest, PlainBarsByStyle)
{
    struct sCase
    {
        const char *mStyle;
        QColor mColour;
    };
    // Each of these keys must give one flat colour. In the three-colour case the range ends at 0
    // dB, below the +3 dB where yellow starts, so only green is left.
    const sCase cases[] = {
        {"SQUARE_GREEN_METER Min:**-100** Max:**100** INACTIVE", QColor(0, 112, 0)},
        {"SQUARE_ORANGE_METER Min:**-100** Max:**100** ACTIVE", QColor(206, 110, 0)},
        {"PEAK_METER_STYLE_DEFAULT_ORANGE Mono Min:**-100** Max:**100** INACTIVE", QColor(69, 33, 29)},
        {"PEAK_METER_STYLE_DEFAULT_ORANGE Mono Min:**-100** Max:**100** ACTIVE", QColor(255, 122, 0)},
        {"PEAK_METER_STYLE_DEFAULT_ORANGE Mono Min:**-100** Max:**100** PEAK_LINE_SCALE", QColor(255, 177, 0)},
        {"SQUARE_THRESHOLD_FOCUSED_METER Min:**-15360** Max:**0** ACTIVE", QColor(0, 255, 0)},
        {"SQUARE_THREE_COLOUR_METER Min:**-15360** Max:**0** ACTIVE", QColor(0, 255, 0)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QImage image = Factory::MeterGradient::GetPixmap(QSize(6, 50), QString::fromLatin1(c.mStyle));
        ASSERT_FALSE(image.isNull());
        // 6 x 50 is 300, so every pixel must match exactly, with no border and no rounded corner.
        EXPECT_EQ(CountPixelsIn(image, image.rect(), [&](const QColor &p) { return p == c.mColour; }), 300);
    }
    // This key has no range at all and still gives an image, in a format without alpha.
    EXPECT_EQ(Factory::MeterGradient::GetPixmap(QSize(6, 50), "SQUARE_GREEN_METER INACTIVE").format(),
              QImage::Format_RGB32);
    // Three bands: red above +14 dB, yellow down to +3 dB, green below.
    const QImage bands =
        Factory::ThreeColourMeter::GetPixmap(QSize(4, 180), QStringLiteral("SQUARE_THREE_COLOUR_METER Min:**-15360** Max:**7680** INACTIVE"));
    // The range is -60 to +30 dB, 90 dB on 180 rows, so 2 rows per dB. +14 dB is 16 dB below the
    // top, at row 32, and +3 dB is 27 dB below it, at row 54.
    EXPECT_EQ(PixelAt(bands, 1, 0), QColor(112, 0, 0));
    // Rows 0..31, 32..53 and 54 on.
    EXPECT_EQ(PixelAt(bands, 1, 31), QColor(112, 0, 0));
    EXPECT_EQ(PixelAt(bands, 1, 32), QColor(111, 112, 0));
    EXPECT_EQ(PixelAt(bands, 1, 53), QColor(111, 112, 0));
    EXPECT_EQ(PixelAt(bands, 1, 54), QColor(0, 112, 0));
}

TEST_F(MeterImagesTest, ScaleLinesLieStrictlyInsideTheRange)
{
    // A mark's row is its distance below +10 dB times 200 / 70, rounded: 0 dB gives 28.6, row 29;
    // -10 dB gives 57.1, row 57; -20 dB gives 85.7, row 86; -40 dB gives 142.9, row 143. The -30
    // dB mark would be at row 114.
    const QImage scale = Factory::GetMeterScale(QSize(20, 200), "METER_STYLE_DEFAULT" + RANGE + "ACTIVE_LINE_SCALE");
    // 0, -10, -20 and -40 dB; +10 and -60 dB are the ends, -30 dB only
    // for the PAFL meter.
    for (int row : {29, 57, 86, 143})
        EXPECT_GT(PixelAt(scale, 10, row).alpha(), 0) << row;
    for (int row : {0, 100, 114, 199})
        EXPECT_EQ(PixelAt(scale, 10, row).alpha(), 0) << row;
    const QImage pafl = Factory::GetMeterScale(QSize(20, 200), "METER_STYLE_EDITOR_PAFL" + RANGE + "ACTIVE_LINE_SCALE");
    EXPECT_GT(PixelAt(pafl, 10, 114).alpha(), 0);

    const QImage histogram =
        Factory::GetMeterScale(QSize(100, 200), "HISTOGRAM: Min:**-15360** Max:**2560** ACTIVE_LINE_SCALE");
    // On a histogram 100 wide the lines fill only the middle, columns 20 to 79, and leave a fifth
    // free on each side.
    EXPECT_EQ(PixelAt(histogram, 19, 29).alpha(), 0);
    EXPECT_GT(PixelAt(histogram, 20, 29).alpha(), 0);
    EXPECT_GT(PixelAt(histogram, 79, 29).alpha(), 0);
    EXPECT_EQ(PixelAt(histogram, 80, 29).alpha(), 0);
}

TEST_F(MeterImagesTest, NumbersNeedRoom)
{
    // Between the -10 and -20 dB lines (rows 57 and 86) only the number
    // under -10 dB paints anything.
    const auto numbers = [](const QImage &image) {
        // Rows 59 to 72 start just below the -10 dB line and end well above the -20 dB one, so a
        // line cannot be mistaken for a digit.
        return CountPixelsIn(image, QRect(0, 59, image.width(), 14), &Visible);
    };
    const QString numerical = "METER_STYLE_DEFAULT" + RANGE + "ACTIVE_NUMERICAL_SCALE";
    // A mono meter gets its numbers at width 8 but not at 6; each half of a stereo meter already
    // gets them at 3 but not at 2.
    EXPECT_EQ(numbers(Factory::GetMeterScale(QSize(6, 200), numerical)), 0);
    EXPECT_GT(numbers(Factory::GetMeterScale(QSize(8, 200), numerical)), 10);
    EXPECT_EQ(numbers(Factory::GetMeterScale(QSize(8, 200), "METER_STYLE_DEFAULT" + RANGE + "ACTIVE_LINE_SCALE")), 0);
    const QString stereo = QStringLiteral("METER_STEREO_STYLE_DEFAULT LEFT Min:**-15360** Max:**2560** ACTIVE_NUMERICAL_SCALE");
    EXPECT_GT(numbers(Factory::GetStereoMeterScale(QSize(3, 200), stereo)), 3);
    EXPECT_EQ(numbers(Factory::GetStereoMeterScale(QSize(2, 200), stereo)), 0);
    // The combined image carries bar and scale.
    const QImage scaled = cGraphicsFactory::Instance()->GetImage<Factory::ScaledMeter>(QSize(8, 200), numerical);
    // Column 4 of row 62 lies within the number under -10 dB. The scaled image must differ there
    // from the plain bar drawn with the same key.
    EXPECT_NE(PixelAt(scaled, 4, 62), PixelAt(Factory::MeterGradient::GetPixmap(QSize(8, 200), numerical), 4, 62));
}

TEST_F(MeterImagesTest, StereoHalvesLoseTheirInnerColumn)
{
    const QString right = QStringLiteral("METER_STEREO_STYLE_DEFAULT RIGHT Min:**-15360** Max:**2560** ACTIVE");
    const QString left = QStringLiteral("METER_STEREO_STYLE_DEFAULT LEFT Min:**-15360** Max:**2560** ACTIVE");
    // The reference is one column wider than a half. The right half equals it without column 0 and
    // the left half without column 10, so the edge where the two halves meet is missing.
    const QImage wide = Factory::MeterBorderedBackground::GetPixmap(QSize(11, 60), right);
    const QImage rightHalf = Factory::StereoMeterBorderedBackground::GetPixmap(QSize(10, 60), right);
    const QImage leftHalf = Factory::StereoMeterBorderedBackground::GetPixmap(QSize(10, 60), left);
    for (int x = 0; x < 10; ++x)
    {
        EXPECT_EQ(PixelAt(rightHalf, x, 0), PixelAt(wide, x + 1, 0)) << x;
        EXPECT_EQ(PixelAt(leftHalf, x, 0), PixelAt(wide, x, 0)) << x;
    }
    const QImage inactive = Factory::StereoMeterGradient::GetPixmap(QSize(10, 60), right + QStringLiteral(" INACTIVE"));
    EXPECT_EQ(PixelAt(inactive, 9, 30).alpha(), 255);
}

TEST_F(MeterImagesTest, SeparateScaleShowsItsFourLabels)
{
    // -30 to +18 dB is 48 dB on 240 rows, 5 rows per dB. +10 dB is 8 dB below the top, hence row
    // 40, and each further 10 dB adds 50 rows.
    const QString style = QStringLiteral("METER_SCALE LEFT Min:**-7680** Max:**4608**");
    const QImage left = Factory::SeparateMeterScale::GetPixmap(QSize(30, 240), style);
    // The limits on alpha and red take in the solid parts of the letters and skip their faint
    // edges.
    const auto white = [](const QColor &c) { return c.alpha() > 100 && c.red() > 150; };
    // +10, 0, -10 and -20 dB at rows 40, 90, 140 and 190.
    for (int row : {40, 90, 140, 190})
        EXPECT_GT(CountPixelsIn(left, QRect(0, row - 5, 30, 10), white), 3) << row;
    EXPECT_EQ(CountPixelsIn(left, QRect(0, 0, 30, 30), white), 0);
    // Left of the meter the labels hug its edge.
    EXPECT_GT(CountPixelsIn(left, QRect(20, 35, 10, 10), white), 0);
    EXPECT_EQ(CountPixelsIn(left, QRect(0, 35, 8, 10), white), 0);
    const QImage right =
        Factory::SeparateMeterScale::GetPixmap(QSize(30, 240), QStringLiteral("METER_SCALE RIGHT Min:**-7680** Max:**4608**"));
    // To the right of the meter the labels move to the other side of the image, so columns 0 to 7,
    // empty in the left version, now hold text.
    EXPECT_GT(CountPixelsIn(right, QRect(0, 35, 8, 10), white), 0);
}

TEST_F(MeterImagesTest, UnknownStylesAndEmptyRanges)
{
    // An unrecognised style gives a null image and one trace. Callers therefore have to be ready
    // for a null result.
    EXPECT_TRUE(Factory::MeterGradient::GetPixmap(QSize(8, 100), QStringLiteral("VU_METER Min:**-10** Max:**10**")).isNull());
    EXPECT_EQ(CountTraces("trying to get a meter gradient for a non meter-type widget! VU_METER"), 1);
    EXPECT_TRUE(Factory::GetMeterScale(QSize(8, 100), QStringLiteral("VU Min:**-2600** Max:**10** NUMERICAL_SCALE")).isNull());
    EXPECT_EQ(CountTraces("trying to get a meter scale for an unrecognised/non meter-type widget! VU"), 1);

    // Without a range nothing is lit and no mark is drawn.
    for (const char *style : {"METER_STYLE_DEFAULT Mono ACTIVE", "METER_STYLE_DEFAULT Mono Min:**5** Max:**5** ACTIVE"})
    {
        SCOPED_TRACE(style);
        const QImage bar = Factory::MeterGradient::GetPixmap(QSize(8, 100), QString::fromLatin1(style));
        ASSERT_FALSE(bar.isNull());
        EXPECT_EQ(PixelAt(bar, 4, 50), QColor(0, 0, 0));
        const QImage scale = Factory::GetMeterScale(QSize(8, 100), QString::fromLatin1(style) + " NUMERICAL_SCALE");
        EXPECT_EQ(CountPixelsIn(scale, scale.rect(), &Visible), 0);
        EXPECT_EQ(PixelAt(Factory::ThreeColourMeter::GetPixmap(QSize(8, 100), QString::fromLatin1(style)), 4, 50),
                  QColor(0, 0, 0));
        EXPECT_FALSE(Factory::SeparateMeterScale::GetPixmap(QSize(8, 100), QString::fromLatin1(style)).isNull());
    }
}
} // namespace MeterImagesTestDetail
