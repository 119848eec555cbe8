/*
 * Checks the provider that turns an image id into a painted picture, in two stages.
 * RouteFactoryImageId picks a painter from the words in the id and hands on a style text and, for
 * some ids, a fixed size; a table tests this without painting anything. The other tests call
 * requestImage directly and judge it by the type and flags it declares, single pixels, the
 * reported size and the trace on stdout. Together they pin down what unknown ids, empty sizes, the
 * BI_ mark and the state words of buttons lead to.
 */
#include "QVTQtGUIComponents/QMLFactoryImageProvider.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace
{
// An id can hold the words of several painters, so the order in which they are tried is part of
// the contract. METER_STYLE_GEQ_RTA_PEAK also holds METER_STYLE, yet must reach the GEQ_RTA
// painter. A new word tried too early can take over ids listed here.
TEST(FactoryImageRoute, FirstMatchingWordPicksThePainter)
{
    using R = eFactoryImageRoute;
    struct sCase
    {
        const char *mId;
        R mRoute;
        // The text handed on to the painter. It equals the id except in two rows:
        // BUTTON_MOMENTARY_RED leaves MOMENTARY_RED, and METER_BORDERED_BACKGROUNDSTEREO leaves
        // STEREO.
        const char *mStyle;
        // Empty braces give QSize's default of -1 x -1, meaning no fixed size. SLIDER_ACTIVE is
        // the one row with a size, 40 x 20.
        QSize mFixed;
    };
    // Near misses matter most here: LISTEN_INDICATOR_ICON begins with LIST but is an icon,
    // PANEL_DEFAULT must not fall to PAN, and TINY_GR_METER is a gradient meter while GR_METER is
    // a scaled one. Matching is case-sensitive, so icon_tick is unhandled. FADER_STYLE_GREY has a
    // route of its own, NULL_IMAGE, and does not count as unhandled.
    const sCase cases[] = {
        {"ICON_TICK", R::ICON, "ICON_TICK", {}},
        {"CELL_STEREO_ON", R::CELL, "CELL_STEREO_ON", {}},
        {"CELL_ON", R::CELL, "CELL_ON", {}},
        {"SLIDER_ACTIVE", R::LISTBOX_SLIDER, "SLIDER_ACTIVE", {40, 20}},
        {"METER_BORDERED_BACKGROUNDSTEREO", R::METER_BORDERED_BACKGROUND, "STEREO", {}},
        {"METER_STYLE_GEQ_RTA_PEAK", R::GEQ_RTA, "METER_STYLE_GEQ_RTA_PEAK", {}},
        {"TINY_GR_METER", R::METER_GRADIENT, "TINY_GR_METER", {}},
        {"X_TINY_METER", R::METER_GRADIENT, "X_TINY_METER", {}},
        {"PEAK_HOLD_METER", R::METER_GRADIENT, "PEAK_HOLD_METER", {}},
        {"GR_METER", R::SCALED_METER, "GR_METER", {}},
        {"METER_STYLE_DEFAULT", R::SCALED_METER, "METER_STYLE_DEFAULT", {}},
        {"GREY_HISTOGRAM", R::SCALED_METER, "GREY_HISTOGRAM", {}},
        {"METER_STEREO_STYLE_DEFAULT", R::SCALED_STEREO_METER, "METER_STEREO_STYLE_DEFAULT", {}},
        {"METER_SCALE_LEFT", R::SEPARATE_METER_SCALE, "METER_SCALE_LEFT", {}},
        {"BUTTON_MOMENTARY_RED", R::BUTTON_PIXMAP, "MOMENTARY_RED", {}},
        {"TAB_TOP", R::TAB_BACKGROUND, "TAB_TOP", {}},
        {"ROTARY_DIAL_RED", R::ROTARY_DIAL, "ROTARY_DIAL_RED", {}},
        {"ROTARY_RED", R::ROTARY, "ROTARY_RED", {}},
        {"VALUE_ACTIVE", R::VALUE_WIDGET_BASE, "VALUE_ACTIVE", {}},
        {"PANEL_DEFAULT", R::PANEL, "PANEL_DEFAULT", {}},
        {"PAN_ACTIVE", R::PAN_WIDGET_BASE, "PAN_ACTIVE", {}},
        {"LIST_SELECTION_HANDLE", R::LIST_SELECTION_WIDGET_HANDLE, "LIST_SELECTION_HANDLE", {}},
        {"LIST_SELECTION_ACTIVE", R::LIST_SELECTION_WIDGET_BASE, "LIST_SELECTION_ACTIVE", {}},
        {"LIST_ITEM_SELECTED", R::LISTBOX_ITEM_BACKGROUND, "LIST_ITEM_SELECTED", {}},
        {"LIST_BOX_BACKGROUND", R::LISTBOX_BACKGROUND, "LIST_BOX_BACKGROUND", {}},
        {"WHITE_LOCK", R::ICON, "WHITE_LOCK", {}},
        {"LISTEN_INDICATOR_ICON", R::ICON, "LISTEN_INDICATOR_ICON", {}},
        {"FADER_STYLE_GREY_KNOB", R::FADER_KNOB, "FADER_STYLE_GREY_KNOB", {}},
        {"FADER_STYLE_GREY_BACKGROUND", R::FADER_BACKGROUND, "FADER_STYLE_GREY_BACKGROUND", {}},
        {"FADER_STYLE_GREY", R::NULL_IMAGE, "FADER_STYLE_GREY", {}},
        {"EDITOR_ARROW_LEFT", R::EDITOR_ARROW, "EDITOR_ARROW_LEFT", {}},
        {"GLOW_EFFECT", R::SELECTION_GLOW, "GLOW_EFFECT", {}},
        {"LED_RED", R::LED, "LED_RED", {}},
        {"RADIO_BUTTON_ON", R::RADIO_BUTTON, "RADIO_BUTTON_ON", {}},
        {"PROGRESS_BAR_BACKGROUND", R::PROGRESS_BAR_BACKGROUND, "PROGRESS_BAR_BACKGROUND", {}},
        {"PROGRESS_BAR", R::PROGRESS_BAR, "PROGRESS_BAR", {}},
        {"PAGER_DOT_ON", R::FLICKABLE_PAGER_DOT, "PAGER_DOT_ON", {}},
        {"NO_SUCH", R::UNHANDLED, "NO_SUCH", {}},
        {"icon_tick", R::UNHANDLED, "icon_tick", {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mId);
        const sFactoryImageRequest request = RouteFactoryImageId(QString::fromLatin1(c.mId));
        // Compared as int so that a failure prints readable numbers.
        EXPECT_EQ(int(request.mRoute), int(c.mRoute));
        EXPECT_EQ(request.mStyle, QString::fromLatin1(c.mStyle));
        EXPECT_EQ(request.mFixedSize, c.mFixed);
    }
}

TEST(QMLFactoryImageProvider, UnhandledIdIsTracedAndMagenta)
{
    cQMLFactoryImageProvider provider;
    EXPECT_EQ(provider.imageType(), QQmlImageProviderBase::Image);
    // With this flag QML calls requestImage away from the GUI thread, so the provider has to
    // deliver a QImage and not a QPixmap.
    EXPECT_TRUE(provider.flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);
    QSize size;
    testing::internal::CaptureStdout();
    const QImage image = provider.requestImage(QStringLiteral("NO_SUCH"), &size, QSize(12, 8));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unhandled style in cQMLFactoryImageProvider: NO_SUCH"), std::string::npos) << out;
    EXPECT_EQ(size, QSize(12, 8));
    // The last pixel of a 12 x 8 image, so the fill has to reach the far corner. The value is
    // ARGB: opaque, full red and blue, no green.
    EXPECT_EQ(image.pixel(11, 7), 0xFFFF00FFu);
}

TEST(QMLFactoryImageProvider, UnhandledIdReportsTheRequestedSizeEvenWithoutAnImage)
{
    cQMLFactoryImageProvider provider;
    struct sCase
    {
        QSize mRequested;
        bool mNull;
    };
    // One side that is not positive is enough for a null image: -1 x 6 fails just as 0 x 0 does.
    const sCase cases[] = {{QSize(20, 20), false}, {QSize(0, 0), true}, {QSize(-1, 6), true}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mRequested.width() << "x" << c.mRequested.height());
        // Starts at a value that no case requests, so a match below proves that the provider wrote
        // it.
        QSize size(3, 3);
        testing::internal::CaptureStdout();
        const QImage image = provider.requestImage(QStringLiteral("BI_NO_SUCH"), &size, c.mRequested);
        const std::string out = testing::internal::GetCapturedStdout();
        // The trace names NO_SUCH without its BI_, so the mark is taken off before the id is
        // routed. It appears for the empty sizes too, so a marked request is routed whatever its
        // size.
        EXPECT_NE(out.find("Unhandled style in cQMLFactoryImageProvider: NO_SUCH"), std::string::npos) << out;
        // The size reported is the request as given, even -1 x 6, and not the size of the null
        // image.
        EXPECT_EQ(size, c.mRequested);
        EXPECT_EQ(image.isNull(), c.mNull);
    }
}

// QML buttons name their state after the style.
TEST(QMLFactoryImageProvider, ButtonIdsGiveThePaintedStates)
{
    cQMLFactoryImageProvider provider;
    QSize size;
    // Samples the middle of a 60 x 40 button, away from its edges, and keeps alpha, so the colours
    // below must also be opaque. Each call overwrites size.
    const auto centre = [&](const char *id) {
        return QColor::fromRgba(
            provider.requestImage(QString::fromLatin1(id), &size, QSize(60, 40)).pixel(30, 20));
    };
    // States stand between asterisks at the end of the id: ON or OFF followed by UP or DOWN, or
    // DISABLED alone. Pressing the button while it is off darkens its grey from 128 to 80.
    EXPECT_EQ(centre("BUTTON_LATCHING_GREY_GREEN*ON**UP*"), QColor(0, 67, 53));
    EXPECT_EQ(centre("BUTTON_LATCHING_GREY_GREEN*OFF**UP*"), QColor(128, 128, 128));
    EXPECT_EQ(centre("BUTTON_LATCHING_GREY_GREEN*OFF**DOWN*"), QColor(80, 80, 80));
    EXPECT_EQ(centre("BUTTON_LATCHING_GREY_GREEN*DISABLED*"), QColor(47, 46, 48));
    EXPECT_EQ(size, QSize(60, 40));
}

TEST(QMLFactoryImageProvider, EmptyRequestsAreNullUnlessMarkedBI)
{
    cQMLFactoryImageProvider provider;
    QSize size(5, 5);
    // A single empty side, 0 x 10, already gives a null image.
    EXPECT_TRUE(provider.requestImage(QStringLiteral("NO_SUCH"), &size, QSize(0, 10)).isNull());
    EXPECT_TRUE(provider.requestImage(QStringLiteral("NO_SUCH"), &size, QSize(-1, -1)).isNull());
    // The BI_ mark does not make a picture out of 0 x 0: the result is null here as well.
    EXPECT_TRUE(provider.requestImage(QStringLiteral("BI_ICON_TICK"), &size, QSize(0, 0)).isNull());
    // It began as 5 x 5, so an empty value shows that the calls above wrote to it.
    EXPECT_TRUE(size.isEmpty());
}

TEST(QMLFactoryImageProvider, GraphicEqBarsAreOpaqueFillsByState)
{
    cQMLFactoryImageProvider provider;
    QSize size;
    const QImage inactive = provider.requestImage(QStringLiteral("GEQ_RTA_PEAK_INACTIVE"), &size, QSize(4, 30));
    const QImage peak = provider.requestImage(QStringLiteral("GEQ_RTA_PEAK"), &size, QSize(4, 30));
    const QImage lit = provider.requestImage(QStringLiteral("GEQ_RTA"), &size, QSize(4, 30));
    EXPECT_EQ(size, QSize(4, 30));
    for (const QImage *image : {&inactive, &peak, &lit})
        EXPECT_EQ(qAlpha(image->pixel(2, 20)), 255);
    // Only tells the states apart; the exact colours are checked in the next test.
    EXPECT_NE(inactive.pixel(0, 0), peak.pixel(0, 0));
    EXPECT_NE(peak.pixel(0, 0), lit.pixel(0, 0));
}

// The analyser bars are plain fills: black when inactive, red at a peak,
// green otherwise, whatever else the id says.
TEST(QMLFactoryImageProvider, GraphicEqBarColoursFollowTheIdsWords)
{
    cQMLFactoryImageProvider provider;
    const struct
    {
        const char *mId;
        // A QRgb reads as alpha, red, green, blue from the top byte down, so 0xFFFF0000 is opaque
        // red.
        QRgb mColour;
    } cases[] = {
        {"METER_STYLE_GEQ_RTA_PEAK", 0xFFFF0000u},
        {"GEQ_RTA_PEAK_INACTIVE", 0xFF000000u},
        {"BI_GEQ_RTA_INACTIVE", 0xFF000000u},
        {"TINY_METER_GEQ_RTA", 0xFF00FF00u},
    };
    // INACTIVE outranks PEAK: GEQ_RTA_PEAK_INACTIVE is black, not red. TINY_METER_GEQ_RTA is green
    // because GEQ_RTA is matched ahead of the meter words that send X_TINY_METER to the gradient
    // painter.
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mId);
        QSize size;
        const QImage image = provider.requestImage(QString::fromLatin1(c.mId), &size, QSize(10, 100));
        EXPECT_EQ(size, QSize(10, 100));
        EXPECT_EQ(image.pixel(0, 0), c.mColour);
        // The corner opposite the pixel above, so a gradient along the bar would show as a
        // mismatch.
        EXPECT_EQ(image.pixel(9, 99), c.mColour);
    }
}
} // namespace
