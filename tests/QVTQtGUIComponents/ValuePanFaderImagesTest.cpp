/*
 * Paints value frames, slider bars, list boxes, pan bands and faders through the graphics factory
 * and checks chosen pixels of the images. A painter gets just a size and a style string, and the
 * string carries the state and any parameters, such as a slider's position. Flat areas are
 * compared exactly, while shaded or antialiased ones are checked by range, by alpha or by counting
 * pixels. The last test paints a mix of images on four threads and expects them to equal those
 * painted on the test's own.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "QVTQtGUIComponents/PainterTest.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QThread>
#include <QVector>

#include <cmath>
#include <memory>
#include <vector>

namespace ValuePanFaderImagesTestDetail
{
using Factory = cProjectGraphicsFactory;
using ValuePanFaderImagesTest = cPainterTest;

// Lets a test name the painter as a template argument and the style as a plain literal, which is
// read as Latin-1.
template <typename tPainter> QImage Paint(const char *style, const QSize &size)
{
    return tPainter::GetPixmap(size, QString::fromLatin1(style));
}

TEST_F(ValuePanFaderImagesTest, ValueFramesByStateAndBand)
{
    const QImage inactive = Paint<Factory::ValueWidgetBase>("VALUE_INACTIVE_SLIDER_PEQ_12BAND_03", QSize(100, 40));
    // A QColor made from three numbers has alpha 255 and equality includes alpha, so such a check
    // also requires an opaque pixel.
    EXPECT_EQ(PixelAt(inactive, 50, 0), QColor(160, 0, 0));
    EXPECT_EQ(PixelAt(inactive, 50, 10), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(inactive, 50, 39), QColor(160, 0, 0));
    const QImage active = Paint<Factory::ValueWidgetBase>("VALUE_ACTIVE_SLIDER_PEQ_12BAND_03", QSize(100, 40));
    EXPECT_EQ(PixelAt(active, 50, 0), QColor(247, 173, 52));
    const QColor body = PixelAt(active, 50, 12);
    // The active body is shaded, so the test asks for a clear surplus of blue rather than one
    // exact colour.
    EXPECT_GT(body.blue(), body.red() + 40);
    EXPECT_EQ(PixelAt(active, 50, 36), QColor(0, 0, 0));
    // The gap of 2d between body and track stays clear.
    EXPECT_EQ(PixelAt(active, 50, 27).alpha(), 0);
    const QImage disabled = Paint<Factory::ValueWidgetBase>("VALUE_DISABLED", QSize(100, 40));
    EXPECT_EQ(PixelAt(disabled, 50, 0), QColor(82, 87, 92));
    // Without a slider the top-left corner is square, the top-right round.
    EXPECT_EQ(PixelAt(disabled, 0, 0), QColor(82, 87, 92));
    // Alpha 0 in the outermost pixel shows that the corner is cut away.
    EXPECT_EQ(PixelAt(disabled, 99, 0).alpha(), 0);
    EXPECT_EQ(PixelAt(Paint<Factory::ValueWidgetBase>("VALUE_INACTIVE_SLIDER_RTA_NEQ", QSize(100, 40)), 50, 10),
              QColor(40, 40, 40));
}

TEST_F(ValuePanFaderImagesTest, SliderBarsFillFromTheLeftOrTheMiddle)
{
    const QSize size(100, 40);
    // The expected end of the bar is worked out from the clip path, not from the widget's 100
    // pixels, because the bar runs within that path.
    const QRectF bounds = Factory::GetValueWidgetClipPath(size).boundingRect();
    const int y = 35;
    const QImage normal = Paint<Factory::ValueWidgetSlider>("0.5_ACTIVE_NORMAL", size);
    // With bounds from 0 to 100 this would be 50. The checks stay 2 pixels away on either side,
    // clear of a blended edge.
    const int end = int(bounds.x() + 0.5 * bounds.width());
    EXPECT_EQ(PixelAt(normal, end - 2, y), QColor(247, 173, 52));
    EXPECT_EQ(PixelAt(normal, 10, y), QColor(247, 173, 52));
    EXPECT_EQ(PixelAt(normal, end + 2, y).alpha(), 0);
    const QImage width = Paint<Factory::ValueWidgetSlider>("0.5_INACTIVE_WIDTH", size);
    // A width of 0.5 is spread evenly about the middle, a quarter of the bounds each way: with
    // bounds of 100 the bar runs from 25 to 75, so 27 is painted while 23 and 77 are not.
    const double half = 0.25 * bounds.width();
    EXPECT_EQ(PixelAt(width, 50, y), QColor(189, 189, 189));
    EXPECT_EQ(PixelAt(width, int(50 - half) + 2, y), QColor(189, 189, 189));
    EXPECT_EQ(PixelAt(width, int(50 - half) - 2, y).alpha(), 0);
    EXPECT_EQ(PixelAt(width, int(50 + half) + 2, y).alpha(), 0);
    // A position that is not a number paints an empty bar.
    EXPECT_EQ(CountPixelsIn(Paint<Factory::ValueWidgetSlider>("x_ACTIVE_NORMAL", size), QRect(0, 0, 100, 40),
                      [](const QColor &c) { return c.alpha() > 0; }),
              0);
}

TEST_F(ValuePanFaderImagesTest, ListSelectionBoxAndHandle)
{
    const QImage box = Paint<Factory::ListSelectionWidgetBase>("LIST_SELECTION", QSize(100, 30));
    EXPECT_EQ(PixelAt(box, 50, 0), QColor(0, 174, 239));
    EXPECT_EQ(PixelAt(box, 50, 15), QColor(0, 0, 0));
    // The state follows the style after an asterisk here, and changes the rim from blue to grey.
    EXPECT_EQ(PixelAt(Paint<Factory::ListSelectionWidgetBase>("LIST_SELECTION*DISABLED", QSize(100, 30)), 50, 0),
              QColor(82, 87, 92));
    const QImage handle = Paint<Factory::ListSelectionWidgetHandle>("LIST_SELECTION_HANDLE", QSize(30, 30));
    EXPECT_EQ(PixelAt(handle, 15, 15), QColor(35, 31, 32));
    // The handle is dark in its middle with blue above it, so two pixels of one column tell the
    // parts apart.
    EXPECT_EQ(PixelAt(handle, 15, 5), QColor(0, 174, 239));
}

TEST_F(ValuePanFaderImagesTest, PanBackgrounds)
{
    // At s = 2: the band is 16 high with a rim 3 wide, 20 below the top
    // with labels and at the top without.
    cScreenScaling::SetScalingFactor(2.0);
    const QSize size(160, 80);
    const auto drawn = [](const QColor &c) { return c.alpha() > 0; };
    const QImage plain = Paint<Factory::PanWidgetBase>("PAN_INACTIVE", size);
    const QImage noLabels = Paint<Factory::PanWidgetBase>("PAN_INACTIVE_NO_LR", size);
    // The band covers rows 20 to 35 and its rim rows 20 to 22, so row 21 is rim and row 28 inside.
    // Column 88 keeps clear of the centre mark at 80.
    EXPECT_EQ(PixelAt(plain, 88, 21), QColor(147, 149, 152));
    EXPECT_EQ(PixelAt(plain, 88, 28), QColor(35, 31, 32));
    EXPECT_EQ(PixelAt(plain, 88, 8).alpha(), 0);
    // The same two places moved up by 20, rows 1 and 8.
    EXPECT_EQ(PixelAt(noLabels, 88, 1), QColor(147, 149, 152));
    EXPECT_EQ(PixelAt(noLabels, 88, 8), QColor(35, 31, 32));
    // The centre mark crosses the band only with labels.
    EXPECT_EQ(PixelAt(plain, 80, 28), QColor(147, 149, 152));
    EXPECT_EQ(PixelAt(noLabels, 80, 8), QColor(35, 31, 32));
    // The box at the left above the band must hold some drawn pixels, which are those of a label;
    // its shape is not checked.
    EXPECT_GT(CountPixelsIn(plain, QRect(8, 8, 12, 16), drawn), 3);
    // Apart from the mark, the image without labels is the other moved
    // up by 20: no labels show in it.
    int differing = 0;
    // Row 4 here matches row 24 there, just below the label box of rows 8 to 23, and row 59
    // matches 79, the last one in the image.
    for (int y = 4; y < 60; ++y)
        for (int x = 0; x < 160; ++x)
            if ((x < 76 || x > 84) && PixelAt(noLabels, x, y) != PixelAt(plain, x, y + 20))
                ++differing;
    EXPECT_EQ(differing, 0);

    const QImage aux = Paint<Factory::PanWidgetBase>("PAN_INACTIVE_AUX", size);
    EXPECT_EQ(PixelAt(aux, 88, 21), QColor(73, 200, 206));
    // Needs some opacity as well, so that faint edge pixels, whose colour is inexact, do not
    // count.
    const auto cyan = [](const QColor &c) { return c.alpha() > 60 && c.blue() > c.red() + 30; };
    // The auxiliary style colours the rim but not the labels: none of their pixels is cyan,
    // although the next check finds them drawn.
    EXPECT_EQ(CountPixelsIn(aux, QRect(8, 8, 12, 16), cyan), 0);
    EXPECT_GT(CountPixelsIn(aux, QRect(8, 8, 12, 16), drawn), 3);
    EXPECT_EQ(PixelAt(Paint<Factory::PanWidgetBase>("PAN_ACTIVE", size), 88, 21), QColor(247, 173, 52));
}

TEST_F(ValuePanFaderImagesTest, FaderKnobSlotAndBackground)
{
    const QImage knob = Paint<Factory::FaderKnob>("FADER_STYLE_DEFAULT", QSize(40, 20));
    // The knob is 20 high, so its middle falls between rows 9 and 10. The pairs 9 and 10, and 6
    // and 13, lie evenly about it and must match.
    EXPECT_EQ(PixelAt(knob, 20, 9), QColor(209, 211, 212));
    EXPECT_EQ(PixelAt(knob, 20, 10), QColor(209, 211, 212));
    EXPECT_EQ(PixelAt(knob, 20, 6), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(knob, 20, 13), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(knob, 20, 3), QColor(35, 31, 32));
    EXPECT_EQ(PixelAt(Paint<Factory::FaderKnob>("FADER_STYLE_DEFAULT HIGHLIGHTED", QSize(40, 20)), 20, 1),
              QColor(247, 173, 52));
    const QImage editorKnob = Paint<Factory::FaderKnob>("FADER_STYLE_EDITOR_FADER KNOB", QSize(40, 20));
    EXPECT_EQ(PixelAt(editorKnob, 20, 10).alpha(), 255);

    const QImage lit = Paint<Factory::FaderSlot>("BRUSHED_ALU_FADER", QSize(20, 100));
    const QColor centre = PixelAt(lit, 10, 50);
    EXPECT_EQ(centre.alpha(), 255);
    EXPECT_GT(centre.red(), 150);
    // The lit slot is shaded, so green is allowed to be 6 off and red only has a lower bound.
    EXPECT_NEAR(centre.green(), 110, 6);
    EXPECT_EQ(centre.blue(), 0);
    const QImage idle = Paint<Factory::FaderSlot>("BRUSHED_ALU_FADER INACTIVE", QSize(20, 100));
    EXPECT_EQ(PixelAt(idle, 10, 50), QColor(0, 0, 0));
    // The edge of the idle slot is partly transparent, so its alpha need only be above 0; at
    // column 4 nothing is left of it.
    EXPECT_GT(PixelAt(idle, 6, 50).alpha(), 0);
    EXPECT_EQ(PixelAt(idle, 6, 50).red(), 255);
    EXPECT_EQ(PixelAt(idle, 4, 50).alpha(), 0);

    const QImage unknown = Paint<Factory::FaderSlot>("WOODEN_FADER INACTIVE", QSize(20, 100));
    // Counted before the default style is painted for comparison. The unknown name leaves one
    // trace and falls back to the default, keeping the INACTIVE part.
    EXPECT_EQ(CountTraces("Unhandled Fader Style: WOODEN_FADER INACTIVE"), 1);
    EXPECT_EQ(unknown, Paint<Factory::FaderSlot>("FADER_STYLE_DEFAULT INACTIVE", QSize(20, 100)));

    EXPECT_EQ(PixelAt(Paint<Factory::FaderBackground>("FADER_STYLE_DEFAULT BACKGROUND", QSize(60, 400)), 30, 30),
              QColor(0, 0, 0));
    const QImage scale = Paint<Factory::FaderBackground>("FADER_STYLE_EDITOR_FADER SCALE**1**T**40**", QSize(60, 400));
    // Judges by opacity alone, despite its name; colour plays no part.
    const auto white = [](const QColor &c) { return c.alpha() > 100; };
    // The scale has two marks. Their labels lie in rows 12 to 27 and 95 to 110, with nothing
    // between them or further down.
    EXPECT_GT(CountPixelsIn(scale, QRect(0, 12, 25, 16), white), 10);
    EXPECT_GT(CountPixelsIn(scale, QRect(0, 95, 25, 16), white), 5);
    EXPECT_EQ(CountPixelsIn(scale, QRect(0, 36, 60, 50), white), 0);
    EXPECT_EQ(CountPixelsIn(scale, QRect(0, 120, 60, 280), white), 0);
    // The ticks sit at the right, about level with the middle of each label: rows 19 and 20 for
    // the first, 102 to 104 for the second.
    EXPECT_GT(CountPixelsIn(scale, QRect(45, 19, 5, 2), white), 0);
    EXPECT_GT(CountPixelsIn(scale, QRect(45, 102, 5, 3), white), 0);
}
} // namespace ValuePanFaderImagesTestDetail

namespace ValuePanFaderImagesTestDetail
{
// QML loads images on its own threads: painters that read shared pictures,
// fonts and fill styles give the same pixels on every thread.
TEST_F(ValuePanFaderImagesTest, PaintersAgreeAcrossThreads)
{
    // Captures nothing, so the threads share only what the painters themselves use. The styles mix
    // buttons, cells, glows, faders, pans and meters.
    const auto paintAll = [] {
        QVector<QImage> images;
        images << Factory::ButtonPixmap::GetPixmap(QSize(100, 160), QStringLiteral("MAIN_LR_INDIVIDUAL_BUTTON *OFF*"))
               << Factory::ButtonPixmap::GetPixmap(QSize(60, 40), QStringLiteral("TEXT_EDIT_BUTTON *OFF*"))
               << Factory::Cell::GetPixmap(QSize(80, 40), QStringLiteral("CELL_STEREO_INVALID_VSRECORD"))
               << Factory::SelectionGlow::GetPixmap(QSize(100, 80), QStringLiteral("GLOW_EFFECT_PAN"))
               << Factory::FaderSlot::GetPixmap(QSize(30, 120), QStringLiteral("BACK_IN_BLACK_FADER"))
               << Factory::PanWidgetBase::GetPixmap(QSize(80, 40), QStringLiteral("PAN_ACTIVE"))
               << Factory::ScaledMeter::GetPixmap(
                      QSize(12, 200), QStringLiteral("METER_STYLE_DEFAULT Mono Min:**-15360** Max:**2560** ACTIVE_NUMERICAL_SCALE"));
        return images;
    };
    // Painted on the test's thread before the others start, as the reference for all four.
    const QVector<QImage> expected = paintAll();
    // Sized before the threads start, so none of them makes the vector grow; each writes the one
    // element with its own index.
    QVector<QVector<QImage>> results(4);
    std::vector<std::unique_ptr<QThread>> threads;
    // The index is captured by value, since the loop changes it while the threads hold on to
    // theirs.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(QThread::create([&results, &paintAll, i] { results[i] = paintAll(); }));
    // Started in a loop of their own, after all four are made, so that their painting overlaps as
    // much as possible.
    for (auto &thread : threads)
        thread->start();
    // The results may be read only after every thread has ended; wait() gives false if one takes
    // longer than 30 seconds.
    for (auto &thread : threads)
        ASSERT_TRUE(thread->wait(30000));
    // qAsConst keeps the loop from detaching the vector, which would copy it if it were shared.
    for (const QVector<QImage> &result : qAsConst(results))
        EXPECT_EQ(result, expected);
}
} // namespace ValuePanFaderImagesTestDetail
