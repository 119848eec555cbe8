/*
 * Asks the graphics factory for button images by style string and checks single pixels, whole
 * images and the traces left behind. The string carries both the look and the state, with marks
 * such as *OFF*, *State:1*, DOWN and DISABLED, and some styles also carry colours or a badge text
 * between double stars. Pixel positions are worked out from the requested size, so changing a size
 * in a test means working out its points again. Derived looks are compared with the same helper
 * functions applied to another button's image, and the trace counts come from the painter fixture.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "QVTQtGUIComponents/PainterTest.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace ButtonImagesTestDetail
{
using Factory = cProjectGraphicsFactory;

// fromRgba keeps the alpha, which the plain QColor constructor for a QRgb would drop. Comparing
// with a QColor(r, g, b) therefore also checks that the pixel is opaque.
QColor At(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

// The default size of 60 x 40 is the one the sample points in most tests are meant for: column 0
// is the outline, column 2 the ring and (30, 20) the face.
QImage Button(const QString &style, const QSize &size = QSize(60, 40))
{
    return cGraphicsFactory::Instance()->GetImage<Factory::ButtonPixmap>(size, style);
}

using ButtonImagesTest = cPainterTest;

// Ring at x = 2 and face in the middle of a 60 x 40 button.
TEST_F(ButtonImagesTest, RingAndFaceByStyleAndState)
{
    struct sCase
    {
        const char *mStyle;
        QColor mRing;
        QColor mFace;
    };
    // Pairs of rows differ in one mark, to show what that mark changes: LATCHING_GREY_GREEN goes
    // from a grey ring (190) when off to a green one in state 1, and to darker greys when pressed.
    // MOMENTARY_PLAIN comes out pink in ring and face, the colour an unimplemented style also
    // gets, but it leaves no trace.
    const sCase cases[] = {
        {"LATCHING_GREY_GREEN *OFF*", QColor(190, 190, 190), QColor(128, 128, 128)},
        {"LATCHING_GREY_GREEN *OFF*DOWN*", QColor(128, 128, 128), QColor(80, 80, 80)},
        {"LATCHING_GREY_GREEN *State:1*", QColor(0, 167, 129), QColor(0, 67, 53)},
        {"LATCHING_GREY_GREEN_GBORDER *OFF*", QColor(26, 153, 77), QColor(128, 128, 128)},
        {"LATCHING_GREY_BLACK_BLKBORDER *OFF*", QColor(45, 45, 45), QColor(128, 128, 128)},
        {"LATCHING_GREY_RED *State:1*", QColor(237, 28, 36), QColor(101, 18, 20)},
        {"LATCHING_GREY_BLACK *State:1*", QColor(40, 40, 40), QColor(0, 0, 0)},
        {"LATCHING_GREY_BLACK *State:1*DOWN*", QColor(28, 117, 188), QColor(11, 46, 74)},
        {"LATCHING_DEFAULT *OFF*DOWN*", QColor(185, 223, 249), QColor(95, 114, 128)},
        {"LATCHING_GREY_GREEN *OFF*DISABLED*", QColor(88, 89, 91), QColor(47, 46, 48)},
        {"MOMENTARY_RED *OFF*", QColor(237, 28, 36), QColor(0, 0, 0)},
        {"MOMENTARY_RED *OFF*DOWN*", QColor(237, 28, 36), QColor(101, 18, 20)},
        {"MOMENTARY_DEFAULT *State:1*DOWN*", QColor(188, 190, 192), QColor(82, 84, 83)},
        {"MOMENTARY_BLUE *OFF*DISABLED*", QColor(88, 89, 91), QColor(47, 46, 48)},
        {"MOMENTARY_PLAIN *OFF*", QColor(255, 105, 180), QColor(255, 105, 180)},
        {"TABLE_HEADER_BUTTON", QColor(40, 40, 40), QColor(0, 0, 0)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QImage image = Button(QString::fromLatin1(c.mStyle));
        ASSERT_EQ(image.size(), QSize(60, 40));
        // The black outline is common to all the rows, including the disabled and the pink one.
        EXPECT_EQ(At(image, 0, 20), QColor(0, 0, 0));
        EXPECT_EQ(At(image, 2, 20), c.mRing);
        EXPECT_EQ(At(image, 30, 20), c.mFace);
    }
    // Counted after the loop, so it covers all the styles of the table together.
    EXPECT_EQ(CountTraces("Unimplemented style"), 0);
}

TEST_F(ButtonImagesTest, MomentaryIgnoresOffAndLedsAreUniform)
{
    EXPECT_EQ(Button("MOMENTARY_RED *OFF*"), Button("MOMENTARY_RED *State:1*"));
    const QImage disabledLed = Button("LATCHING_ASSIGN_LED *OFF*DISABLED*");
    const QImage litLed = Button("LATCHING_ASSIGNMG_LED *State:1*");
    // The points run from the first column to the last. An LED has one colour across its width,
    // with neither the outline nor the ring of the other buttons.
    for (const QPoint &p : {QPoint(0, 20), QPoint(2, 20), QPoint(30, 20), QPoint(59, 20)})
    {
        EXPECT_EQ(At(disabledLed, p.x(), p.y()), QColor(88, 89, 91));
        EXPECT_EQ(At(litLed, p.x(), p.y()), QColor(255, 0, 0));
    }
}

TEST_F(ButtonImagesTest, CornersAreRoundedOrOval)
{
    const QImage rounded = Button("LATCHING_GREY_GREEN *OFF*");
    // Radius 10: (1, 1) lies outside the corner arc, (5, 5) inside it.
    EXPECT_EQ(At(rounded, 1, 1).alpha(), 0);
    EXPECT_EQ(At(rounded, 5, 5).alpha(), 255);
    // With a radius of 10 the straight part of the top edge begins at x = 10, so the outline is at
    // full strength there.
    EXPECT_EQ(At(rounded, 10, 0), QColor(0, 0, 0));
    // The face's radius is 7: it covers (6, 6).
    EXPECT_EQ(At(rounded, 6, 6), QColor(128, 128, 128));
    // An oval's corner curve is much wider: (5, 5), opaque on the rounded button, is now outside,
    // while the middle of the top edge is still covered.
    const QImage oval = Button("LATCHING_GREY_GREEN_OVAL *OFF*");
    EXPECT_EQ(At(oval, 5, 5).alpha(), 0);
    EXPECT_EQ(At(oval, 30, 20), QColor(128, 128, 128));
    EXPECT_EQ(At(oval, 30, 1).alpha(), 255);
}

TEST_F(ButtonImagesTest, IconSitsAtTheRightAndIsCutOutWhenDisabled)
{
    // The same full style string is given to the button and to the icon, so the icon fetched alone
    // is the one the button draws.
    const QString style = QStringLiteral("MOMENTARY_RED_ICON_DELETE_BUTTON *OFF*DISABLED*");
    const QImage button = Button(style);
    // The icon square: (4, 4, 52, 32) shrunk, side 32 at x = 4 + 52 - 32 - 1.
    const QImage icon = cGraphicsFactory::Instance()->GetImage<Factory::Icon>(QSize(32, 32), style);
    ASSERT_FALSE(icon.isNull());
    int holes = 0;
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            // Only fully opaque icon pixels are compared. A smoothed edge pixel cuts only part of
            // the face away and would not leave an alpha of 0.
            if (At(icon, x, y).alpha() != 255)
                continue;
            ++opaque;
            holes += At(button, 23 + x, 4 + y).alpha() == 0 ? 1 : 0;
        }
    }
    // Without this the next check would pass for a blank icon, as 0 holes equal 0 opaque pixels.
    ASSERT_GT(opaque, 20);
    EXPECT_EQ(holes, opaque);
    // Up, the icon is painted over the face.
    const QImage up = Button("MOMENTARY_RED_ICON_DELETE_BUTTON *OFF*");
    EXPECT_NE(up, Button("MOMENTARY_RED *OFF*"));
}

TEST_F(ButtonImagesTest, UnknownStylesAreTracedAndMarked)
{
    EXPECT_TRUE(Button("TRANSPORT_PAUSE_BUTTON *OFF*").isNull());
    EXPECT_TRUE(Button("TRANSPORT_PAUSE_BUTTON *OFF*").isNull());
    // Two requests give two traces: a null image is not kept, so each request for an unknown style
    // runs the painter again.
    EXPECT_EQ(CountTraces("Unhandled Switch Style: TRANSPORT_PAUSE_BUTTON *OFF*"), 2);
    const QImage pink = Button("LATCHING_NOWORD *OFF*");
    EXPECT_EQ(At(pink, 30, 20), QColor(255, 105, 180));
    EXPECT_EQ(CountTraces("Unimplemented style: LATCHING_NOWORD *OFF*"), 1);
    // A negative size paints nothing.
    EXPECT_TRUE(Factory::ButtonPixmap::GetPixmap(QSize(-4, 10), QStringLiteral("MOMENTARY_RED")).isNull());
}

TEST_F(ButtonImagesTest, RtaEditorAndPanelButtons)
{
    struct sCase
    {
        const char *mStyle;
        QPoint mAt;
        QColor mColour;
    };
    // Each row names its own sample point, because these looks put their colour in different
    // places. The number between double stars picks the colour of the RGB button: 3 gives yellow,
    // and 0 gives the same grey (139) as an unlit editor button. darker(300) divides the
    // brightness by three, so 249 becomes 83, and rgb() rounds the result to the 8 bits per
    // channel that a pixel has.
    const sCase cases[] = {
        {"LATCHING_RTA_MAX *State:1*", {30, 20}, QColor(255, 100, 0)},
        {"LATCHING_RTA_MAX *OFF*", {30, 20}, QColor(70, 70, 70)},
        {"LATCHING_RTA_MUTE *State:1*", {30, 20}, QColor(200, 0, 0)},
        {"MOMENTARY_RTA *OFF*DOWN*", {30, 20}, QColor(57, 181, 74)},
        {"MOMENTARY_RTA_LIBRARY *OFF*", {30, 20}, QColor(70, 70, 70)},
        {"EDITOR_RED_RECT_BUTTON *OFF*", {30, 20}, QColor(139, 139, 139)},
        {"EDITOR_RED_RECT_BUTTON *OFF*DOWN*", {30, 20}, QColor(255, 54, 73)},
        {"EDITOR_RED_RECT_BUTTON *State:1*", {30, 20}, QColor(255, 54, 73)},
        {"EDITOR_GRAY_WHITE_OVAL_BUTTON *OFF*", {30, 20}, QColor(239, 239, 239)},
        {"EDITOR_RGB_RECT_BUTTON **3** *State:1*", {30, 20}, QColor(230, 230, 25)},
        {"EDITOR_RGB_RECT_BUTTON **0** *State:1*", {30, 20}, QColor(139, 139, 139)},
        {"SYSTEM_STATUS_PANEL_FIRST_BUTTON*ON*", {30, 20}, QColor(0, 173, 238)},
        {"SYSTEM_STATUS_PANEL_FIRST_BUTTON*ON*", {0, 20}, QColor(5, 151, 192)},
        {"SYSTEM_STATUS_PANEL_BUTTON", {59, 20}, QColor(5, 151, 192)},
        {"ROUND_ICON_DEFAULT_PLUS *OFF*", {12, 20}, QColor(88, 89, 91)},
        {"ROUND_ICON_DEFAULT_PLUS *OFF*DOWN*", {12, 20}, QColor(188, 190, 192)},
        {"TEXT_EDIT_BUTTON *OFF*", {20, 20}, QColor(QColor(185, 223, 249).darker(300).rgb())},
        {"TEXT_EDIT_BUTTON *OFF*", {0, 20}, QColor(185, 223, 249)},
        {"TEXT_ENTRY_BUTTON *OFF*DOWN*", {30, 20}, QColor(128, 128, 128)},
        {"TEXT_ENTRY_BUTTON *State:1*DISABLED*", {30, 20}, QColor(88, 89, 91)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        const QImage image = Button(QString::fromLatin1(c.mStyle));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(At(image, c.mAt.x(), c.mAt.y()), c.mColour);
    }
    // Checked before the next request, which leaves such a trace on purpose. It shows that colour
    // 0 is a known one, although it looks the same as the unknown colour 8.
    EXPECT_EQ(CountTraces("Unhandled RGB colour"), 0);
    EXPECT_EQ(At(Button("EDITOR_RGB_RECT_BUTTON **8** *State:1*"), 30, 20), QColor(139, 139, 139));
    EXPECT_EQ(CountTraces("Unhandled RGB colour in style 'EDITOR_RGB_RECT_BUTTON **8** *State:1*'"), 1);
    // The round button paints its circles in the centred square (10, 0, 40, 40).
    const QImage round = Button("ROUND_ICON_DEFAULT_PLUS *OFF*");
    // The square covers columns 10 to 49, so 9 and 50 are the first columns outside it on either
    // side.
    EXPECT_EQ(At(round, 9, 20).alpha(), 0);
    EXPECT_EQ(At(round, 50, 20).alpha(), 0);
    EXPECT_EQ(At(round, 30, 1).alpha(), 255);
    // Off, the system-status panel is an outline only.
    EXPECT_EQ(At(Button("SYSTEM_STATUS_PANEL_BUTTON"), 30, 20).alpha(), 0);
}

TEST_F(ButtonImagesTest, TextEditBoxCarriesAFaintEditIcon)
{
    // In a box 100 wide the 25 pixel icon covers columns 73 to 97 and rows 2 to 26, which leaves 2
    // pixels free at the right and above.
    const QImage box = Button("TEXT_EDIT_BUTTON *OFF*", QSize(100, 40));
    const QImage icon = cGraphicsFactory::Instance()->GetImage<Factory::Icon>(QSize(25, 25), QStringLiteral("EDIT"));
    const QColor field = QColor(QColor(185, 223, 249).darker(300).rgb());
    int marked = 0;
    int opaque = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            if (At(icon, x, y).alpha() == 255)
            {
                ++opaque;
                marked += At(box, 73 + x, 2 + y) != field ? 1 : 0;
            }
    ASSERT_GT(opaque, 10);
    // Nine tenths are enough, as a faint icon may leave a few pixels equal to the field colour.
    // The check above it keeps a blank icon from passing.
    EXPECT_GT(marked, opaque * 9 / 10);
    // Disabled, the box is veiled and carries no icon.
    const QImage disabled = Button("TEXT_EDIT_BUTTON *OFF*DISABLED*", QSize(100, 40));
    // The sample lies left of the icon's columns, so the icon in the enabled box does not affect
    // the comparison.
    EXPECT_EQ(At(disabled, 20, 20), At(cProjectUIUtility::CreateDisabledFromUp(box), 20, 20));
}

TEST_F(ButtonImagesTest, PressedOffGlossyButtonsLightWhileDisabledOffButtonsKeepTheirOffLook)
{
    // A pressed off glossy button shows its on look, dimmed; the disabled
    // images derive from the off look, not the on.
    const QImage offUp = Button("GREEN_RECT_BUTTON *OFF*");
    const QImage onUp = Button("GREEN_RECT_BUTTON *State:1*");
    // Images of different formats compare as unequal whatever they show. Bringing both to one
    // format first makes this a check of the pixels.
    ASSERT_NE(offUp.convertToFormat(QImage::Format_ARGB32), onUp.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Button("GREEN_RECT_BUTTON *OFF*DOWN*"), cProjectUIUtility::CreateDownFromUp(onUp, 0.95f));
    EXPECT_EQ(Button("GREEN_RECT_BUTTON *OFF*DISABLED*"), cProjectUIUtility::CreateDisabledFromUp(offUp));
    EXPECT_EQ(Button("QUICK_NAME_BUTTON *OFF*DISABLED*"),
              cProjectUIUtility::CreateDisabledFromUp(Button("QUICK_NAME_BUTTON *OFF*")));
    EXPECT_EQ(Button("EDITOR_RED_RECT_BUTTON *OFF*DISABLED*"),
              cProjectUIUtility::CreateDisabledFromUp(Button("EDITOR_RED_RECT_BUTTON *OFF*")));
    // Off, the glossy button is dark; on, it is bright green.
    EXPECT_LT(At(offUp, 30, 30).green(), 120);
    EXPECT_GT(At(onUp, 30, 30).green(), 150);
}

TEST_F(ButtonImagesTest, RtaPanelShowsItsColourAndBadge)
{
    // The style holds red, green and blue and then the badge text: 0, 200, 0 and "Peak".
    const QImage off = Button("LATCHING_RTA_PANEL**0**200**0**Peak** *OFF*", QSize(80, 60));
    const QImage on = Button("LATCHING_RTA_PANEL**0**200**0**Peak** *State:1*", QSize(80, 60));
    const QColor dark = QColor(QColor(0, 200, 0).darker(300).rgb());
    EXPECT_EQ(At(off, 1, 30), dark);
    EXPECT_EQ(At(on, 1, 30), QColor(0, 200, 0));
    EXPECT_EQ(At(on, 60, 50), QColor(0, 0, 0));
    // The badge text is drawn in the panel colour over black.
    int lit = 0;
    // The region covers columns 4 to 29 and rows 18 to 33. A low count of bright pixels is asked
    // for, so that the check does not hang on the exact shape of the letters.
    for (int y = 18; y < 34; ++y)
        for (int x = 4; x < 30; ++x)
            lit += At(on, x, y).green() > 100 ? 1 : 0;
    EXPECT_GT(lit, 5);
}

TEST_F(ButtonImagesTest, MainMixButtonsPlaceTheirFaders)
{
    const QImage individual = Button("MAIN_LR_INDIVIDUAL_BUTTON *State:1*", QSize(100, 160));
    // The pictures stand at x = 16 and x = 58, y = 23; their knobs fill
    // columns 3..22 of rows 40..65.
    const QColor knob(200, 200, 200);
    EXPECT_EQ(At(individual, 16 + 3, 23 + 45), knob);
    // Column 2 is just left of the knob. Together with column 3 above it fixes the picture's place
    // to the pixel.
    EXPECT_NE(At(individual, 16 + 2, 23 + 45), knob);
    EXPECT_EQ(At(individual, 58 + 3, 23 + 45), knob);
    EXPECT_NE(At(individual, 58 + 2, 23 + 45), knob);
    const QImage ganged = Button("MAIN_LR_GANGED_BUTTON *State:1*", QSize(100, 160));
    // The single ganged picture stands halfway between the two individual ones: (16 + 58) / 2 =
    // 37.
    EXPECT_EQ(At(ganged, 37 + 3, 23 + 45), knob);
    // On: the cyan outline; off: the silver one.
    EXPECT_EQ(At(ganged, 50, 0).blue(), 239);
    EXPECT_NE(At(Button("MAIN_LR_GANGED_BUTTON *OFF*", QSize(100, 160)), 50, 0).blue(), 239);
}
} // namespace ButtonImagesTestDetail
