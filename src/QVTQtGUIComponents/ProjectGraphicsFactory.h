// The program's procedural image factory: one nested painter class per
// kind of image, each with a static GetPixmap(size, style) that paints a
// new image of the size from the style string alone. Widgets and QML reach
// the painters through the cache of cGraphicsFactoryInterface, so that
// every distinct (size, style) is painted once.
//
// Painters run on any thread (QML loads images on its own threads): they
// use locals only and build constant tables once. A painter that has no
// look for a style returns a null image, which callers treat as nothing to
// draw.
#pragma once

#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"

#include <QImage>

class QColor;
class QLinearGradient;
class QPainter;
class QPainterPath;
class QSize;
class QString;

class cProjectGraphicsFactory
{
public:
    cProjectGraphicsFactory() = delete;

    // Meters and scales
    struct MeterBorderedBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct StereoMeterBorderedBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct MeterGradient
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ThreeColourMeter
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct StereoMeterGradient
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ScaledMeter
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ScaledStereoMeter
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct SeparateMeterScale
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };

    // Progress bars
    struct ProgressBarBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ProgressBarEnd
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ProgressBar
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };

    // Value widgets, list selection, pan and faders
    struct ValueWidgetBase
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ValueWidgetSlider
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ListSelectionWidgetBase
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ListSelectionWidgetHandle
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct PanWidgetBase
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct FaderKnob
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct FaderSlot
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct FaderBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };

    // Tabs, list boxes, page controls and panels
    struct TabBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct TabPane
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct TabBar
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ListboxBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ListboxSlider
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ListboxSliderGroove
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ListboxItemBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ListboxItemOverlay
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct PageControlBackground
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct PageControlPip
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct Panel
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };

    // Icons
    struct Icon
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };

    // Rotaries, cells and indicators
    struct Rotary
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct RotaryDial
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct SelectionGlow
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct Cell
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct CalendarCell
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct UserControlMeter
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct LED
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct RadioButton
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct FlickablePagerDot
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct EditorArrow
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };
    struct ChannelStripWidgetDisabledLayer
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };

    // Buttons
    struct ButtonPixmap
    {
        static QImage GetPixmap(const QSize &size, const QString &style);
    };

    // Any thread. Meter scales and their parts. A style's range is
    // "Min:**min** Max:**max**" in 1/256 dB; an empty range (missing or
    // min = max) gives an unlit bar and an empty scale.
    // The stops of the standard meter gradient for the style's range.
    static void FillThreeColourMeterGradient(QLinearGradient &gradient, const QSize &size, const QString &style);
    // Lines at the dB marks inside the range, with numbers for
    // "NUMERICAL_SCALE"; not cached by themselves.
    static QImage GetMeterScale(const QSize &size, const QString &style);
    // One half of the scale painted twice as wide: lines and numbers span
    // the pair.
    static QImage GetStereoMeterScale(const QSize &size, const QString &style);
    // A scale number in a translucent disc.
    static QImage GetMeterScaleNumber(const QSize &size, const QString &text);
    // Draws the picture at its own size, left edge at 0, centred on the
    // row H - height.
    static void PaintMeterScaleNumberFromImage(const QSize &size, quint16 height, const QString &path,
                                               QPainter &painter);

    // Any thread. The colour of the equaliser band the style names
    // ("PEQ_BAND_1".."4", "PEQ_12BAND_00".."11"); invalid for none.
    static QColor GetEqBandColour(const QString &style);
    // Any thread. The value widget's slider track.
    static QPainterPath GetValueWidgetClipPath(const QSize &size);

    // The patching matrix and calendar cell colours.
    static const QColor UNSELECTABLE_CELL_BORDER;
    static const QColor UNSELECTABLE_CELL_FILL;
    static const QColor SELECTABLE_CELL_BORDER;
    static const QColor SELECTABLE_CELL_FILL;
    static const QColor SELECTED_CELL_BORDER;
    static const QColor SELECTED_CELL_FILL;
    static constexpr qint32 CELL_BORDER_WIDTH = 2;

    // Any thread. The automatic mic mixer value widget's meter: a white
    // face, and with "WITH_SLIDER" a black band below it holding a cyan
    // ("ON") or orange ("ON" and "GLOW") bar.
    static QImage CreateAMMValueWidgetPixmap(const QSize &size, const QString &style);

    // Any thread. Button builders: the button painter's dispatch calls
    // them with the whole style; they are not cached by themselves.
    static QImage CreateMomentaryButtonPixmap(const QSize &size, const QString &style);
    static QImage CreateLatchingButtonPixmap(const QSize &size, const QString &style);
    static QImage CreateTableHeaderButtonPixmap(const QSize &size);
    static QImage CreateSimStyleButtonPixmap(const QSize &size, const QString &style, const QColor &colour,
                                             const QColor &unused1, const QColor &unused2);
    static QImage CreateEditorStyleButtonPixmap(const QSize &size, const QString &style, const QColor &on,
                                                const QColor &off);
    static QImage CreateEditorStyleRGBButtonPixmap(const QSize &size, const QString &style, const QColor &off);
    static QImage CreateMomentaryRTAButtonPixmap(const QSize &size, const QString &style);
    static QImage CreateLatchingRTAButtonPixmap(const QSize &size, const QString &style);
    static QImage CreateKeyboardKeyPixmap(const QSize &size, const QString &style);
    static QImage CreateTextEditBoxPixmap(const QSize &size, const QString &style);
    static QImage CreateTextBasedButtonPixmap(const QSize &size, const QString &style, const QColor &on);
    static QImage CreateRoundIconButtonPixmap(const QSize &size, const QString &style);
    static QImage CreateSystemPanelButtonPixmap(const QSize &size, const QString &style);
    static QImage CreateBlankPixmap(const QSize &size);
    static QImage CreateMainLRGangedPixmap(const QSize &size, const QString &style);
    static QImage CreateMainLRIndividualPixmap(const QSize &size, const QString &style);

    // Any thread. The shape of every framed area: a border brush with an
    // inner fill, by the words of the panel style (and its custom token).
    static QImage CreatePanelBackground(const QSize &size, const QString &style);
    // Any thread. The bar across the top of a panel (down its left side
    // with "SIDE"): as wide as the size and 36, 32 or 50 s high.
    static QImage CreatePanelTitleBar(const QSize &size, const QString &style);

    // Any thread. An ARGB32-premultiplied image filled with c1, then rows
    // 0..a-1 with c3, rows a..a+c-1 with c2 and rows b..b+d-1 with c1 again,
    // each over the full width, later fills covering earlier ones.
    static QImage GetThreeColourPixmap(const QSize &size, const QColor &c1, const QColor &c2, const QColor &c3,
                                       int a, int b, int c, int d);
    // The translucent dark grey laid over blocked controls.
    static QColor GetBlockingLayerColour();
    // A new transparent ARGB32-premultiplied canvas of the size.
    static QImage TransparentCanvas(const QSize &size);
    // Any thread. A painter that has no look for a style traces it here:
    // "cProjectGraphicsFactory: <painter> cannot paint <style>", once per
    // pair, since a null image is painted again at every request and list
    // painters ask while painting. Returns whether it traced.
    static bool TraceFailedStyle(const char *painter, const QString &style);
};

using cGraphicsFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
extern template class cGraphicsFactoryInterface<cProjectGraphicsFactory>;
