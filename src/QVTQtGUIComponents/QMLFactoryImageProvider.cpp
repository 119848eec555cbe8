/*
 * Turns a text id into a painted image in two steps: RouteFactoryImageId picks a route and a style
 * from the id, then requestImage either answers itself or has Paint call the matching factory
 * painter. Routing is an ordered chain of prefix and substring tests, part of it held in tables,
 * so the position of a test decides which ids it receives. Unknown ids, deliberate null images and
 * analyser bars are answered without the factory. Routing keeps no state between requests, which
 * matters because they arrive on loader threads.
 */
#include "QVTQtGUIComponents/QMLFactoryImageProvider.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include <QColor>
#include <QImage>

namespace QMLFactoryImageProviderDetail
{
// One table row: ids that begin with mWord go to mRoute. Row order is priority, because
// FirstPrefix stops at the first match.
struct sPrefixRoute
{
    const char *mWord;
    eFactoryImageRoute mRoute;
};

// Painters picked by a leading word, in the order they are tested; a word
// that another begins with comes after it.
const sPrefixRoute gLeadingRoutes[] = {
    {"TAB", eFactoryImageRoute::TAB_BACKGROUND},
    {"ROTARY_DIAL", eFactoryImageRoute::ROTARY_DIAL},
    {"ROTARY", eFactoryImageRoute::ROTARY},
    {"VALUE", eFactoryImageRoute::VALUE_WIDGET_BASE},
    {"PANEL", eFactoryImageRoute::PANEL},
    {"PAN", eFactoryImageRoute::PAN_WIDGET_BASE},
    {"LIST_SELECTION_HANDLE", eFactoryImageRoute::LIST_SELECTION_WIDGET_HANDLE},
    {"LIST_SELECTION", eFactoryImageRoute::LIST_SELECTION_WIDGET_BASE},
    {"LIST_ITEM", eFactoryImageRoute::LISTBOX_ITEM_BACKGROUND},
    {"LIST_BOX_BACKGROUND", eFactoryImageRoute::LISTBOX_BACKGROUND},
    {"FX_BUTTON_LOGO_OFF", eFactoryImageRoute::ICON},
    {"COPY_INDICATOR_ICON", eFactoryImageRoute::ICON},
    {"PASTE_INDICATOR_ICON", eFactoryImageRoute::ICON},
    {"RESET_INDICATOR_ICON", eFactoryImageRoute::ICON},
    {"WHITE_LOCK", eFactoryImageRoute::ICON},
    {"LISTEN_INDICATOR_ICON", eFactoryImageRoute::ICON},
};

// These words are also compared with the start of the id, not its end; they are merely tried
// later, after the leading table and the fader test.
const sPrefixRoute gTrailingRoutes[] = {
    {"EDITOR_ARROW", eFactoryImageRoute::EDITOR_ARROW},
    {"GLOW_EFFECT", eFactoryImageRoute::SELECTION_GLOW},
    {"LED", eFactoryImageRoute::LED},
    {"RADIO_BUTTON", eFactoryImageRoute::RADIO_BUTTON},
};

// Looked for anywhere in the id, and before the plain "GR_METER" test: "TINY_GR_METER" contains
// that word too and would otherwise become a scaled meter.
const char *const gMeterGradientWords[] = {"TINY_GR_METER", "TINY_GREY_GR_METER", "TINY_METER",
                                           "PEAK_HOLD_PEAK_BAND_METER", "PEAK_HOLD_METER"};

bool Starts(const QString &id, const char *word)
{
    return id.startsWith(QLatin1String(word));
}

bool Has(const QString &id, const char *word)
{
    return id.contains(QLatin1String(word));
}

// The default QSize() is invalid, which requestImage reads as "paint at the requested size".
sFactoryImageRequest Route(eFactoryImageRoute route, const QString &style, QSize fixed = QSize())
{
    return sFactoryImageRequest{route, style, fixed};
}

// UNHANDLED doubles as "no row matched", so a table row must not use it as its route. With
// "ROTARY_DIAL" ahead of "ROTARY", the id "ROTARY_DIAL_A" gets the dial and "ROTARY_A" falls
// through to the next row.
eFactoryImageRoute FirstPrefix(const QString &id, const sPrefixRoute *begin, const sPrefixRoute *end)
{
    for (const sPrefixRoute *route = begin; route != end; ++route)
    {
        if (Starts(id, route->mWord))
            return route->mRoute;
    }
    return eFactoryImageRoute::UNHANDLED;
}

// The painter is a template argument of GetImage and so fixed at compile time; this switch maps
// the run-time route to it. A new painter route needs a case here as well as a test in
// RouteFactoryImageId, or it yields a null image.
QImage Paint(eFactoryImageRoute route, const QSize &size, const QString &style)
{
    using F = cProjectGraphicsFactory;
    cGraphicsFactory *factory = cGraphicsFactory::Instance();
    switch (route)
    {
    case eFactoryImageRoute::ICON: return factory->GetImage<F::Icon>(size, style);
    case eFactoryImageRoute::CELL: return factory->GetImage<F::Cell>(size, style);
    case eFactoryImageRoute::LISTBOX_SLIDER: return factory->GetImage<F::ListboxSlider>(size, style);
    case eFactoryImageRoute::METER_BORDERED_BACKGROUND: return factory->GetImage<F::MeterBorderedBackground>(size, style);
    case eFactoryImageRoute::METER_GRADIENT: return factory->GetImage<F::MeterGradient>(size, style);
    case eFactoryImageRoute::SCALED_METER: return factory->GetImage<F::ScaledMeter>(size, style);
    case eFactoryImageRoute::SCALED_STEREO_METER: return factory->GetImage<F::ScaledStereoMeter>(size, style);
    case eFactoryImageRoute::SEPARATE_METER_SCALE: return factory->GetImage<F::SeparateMeterScale>(size, style);
    case eFactoryImageRoute::BUTTON_PIXMAP: return factory->GetImage<F::ButtonPixmap>(size, style);
    case eFactoryImageRoute::TAB_BACKGROUND: return factory->GetImage<F::TabBackground>(size, style);
    case eFactoryImageRoute::ROTARY_DIAL: return factory->GetImage<F::RotaryDial>(size, style);
    case eFactoryImageRoute::ROTARY: return factory->GetImage<F::Rotary>(size, style);
    case eFactoryImageRoute::VALUE_WIDGET_BASE: return factory->GetImage<F::ValueWidgetBase>(size, style);
    case eFactoryImageRoute::PANEL: return factory->GetImage<F::Panel>(size, style);
    case eFactoryImageRoute::PAN_WIDGET_BASE: return factory->GetImage<F::PanWidgetBase>(size, style);
    case eFactoryImageRoute::LIST_SELECTION_WIDGET_HANDLE: return factory->GetImage<F::ListSelectionWidgetHandle>(size, style);
    case eFactoryImageRoute::LIST_SELECTION_WIDGET_BASE: return factory->GetImage<F::ListSelectionWidgetBase>(size, style);
    case eFactoryImageRoute::LISTBOX_ITEM_BACKGROUND: return factory->GetImage<F::ListboxItemBackground>(size, style);
    case eFactoryImageRoute::LISTBOX_BACKGROUND: return factory->GetImage<F::ListboxBackground>(size, style);
    case eFactoryImageRoute::FADER_KNOB: return factory->GetImage<F::FaderKnob>(size, style);
    case eFactoryImageRoute::FADER_BACKGROUND: return factory->GetImage<F::FaderBackground>(size, style);
    case eFactoryImageRoute::EDITOR_ARROW: return factory->GetImage<F::EditorArrow>(size, style);
    case eFactoryImageRoute::SELECTION_GLOW: return factory->GetImage<F::SelectionGlow>(size, style);
    case eFactoryImageRoute::LED: return factory->GetImage<F::LED>(size, style);
    case eFactoryImageRoute::RADIO_BUTTON: return factory->GetImage<F::RadioButton>(size, style);
    case eFactoryImageRoute::PROGRESS_BAR_BACKGROUND: return factory->GetImage<F::ProgressBarBackground>(size, style);
    case eFactoryImageRoute::PROGRESS_BAR: return factory->GetImage<F::ProgressBar>(size, style);
    case eFactoryImageRoute::FLICKABLE_PAGER_DOT: return factory->GetImage<F::FlickablePagerDot>(size, style);
    // requestImage answers these three itself, so they have no painter.
    case eFactoryImageRoute::UNHANDLED:
    case eFactoryImageRoute::NULL_IMAGE:
    case eFactoryImageRoute::GEQ_RTA:
        break;
    }
    return QImage();
}

// 32-bit RGB: every pixel is opaque whatever alpha the colour carries.
QImage OpaqueFill(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    // An empty or invalid size gives a null image, which has no pixels to fill.
    if (!image.isNull())
        image.fill(colour);
    return image;
}

// The graphic-EQ analyser bars: black when inactive, red at a peak, else
// green.
QColor GeqRtaColour(const QString &id)
{
    // Tested first, so an id that holds both words is drawn as inactive.
    if (Has(id, "INACTIVE"))
        return QColor(0, 0, 0, 0);
    if (Has(id, "PEAK"))
        return QColor(255, 0, 0);
    return QColor(0, 255, 0);
}
} // namespace QMLFactoryImageProviderDetail

// Each test sees only the ids that the earlier ones let pass, so moving a test can change the
// route of existing ids.
sFactoryImageRequest RouteFactoryImageId(const QString &id)
{
    using namespace QMLFactoryImageProviderDetail;
    if (Starts(id, "ICON"))
        return Route(eFactoryImageRoute::ICON, id);
    if (Starts(id, "CELL_STEREO") || Starts(id, "CELL"))
        return Route(eFactoryImageRoute::CELL, id);
    // The slider is painted at 40 by 20 whatever size was asked for.
    if (Starts(id, "SLIDER"))
        return Route(eFactoryImageRoute::LISTBOX_SLIDER, id, QSize(40, 20));
    // The word is 25 characters long, so the style keeps the separator:
    // "METER_BORDERED_BACKGROUND_A" gives "_A".
    if (Starts(id, "METER_BORDERED_BACKGROUND"))
        return Route(eFactoryImageRoute::METER_BORDERED_BACKGROUND, id.mid(25));
    if (Has(id, "GEQ_RTA"))
        return Route(eFactoryImageRoute::GEQ_RTA, id);
    for (const char *word : gMeterGradientWords)
    {
        if (Has(id, word))
            return Route(eFactoryImageRoute::METER_GRADIENT, id);
    }
    // "METER_STEREO_STYLE_" ids do not begin with "METER_STYLE_", so they pass this test and reach
    // the stereo one below.
    if (Has(id, "GR_METER") || Starts(id, "METER_STYLE_") || Starts(id, "HISTOGRAM") || Starts(id, "GREY_HISTOGRAM"))
        return Route(eFactoryImageRoute::SCALED_METER, id);
    if (Starts(id, "METER_STEREO_STYLE_"))
        return Route(eFactoryImageRoute::SCALED_STEREO_METER, id);
    if (Starts(id, "METER_SCALE"))
        return Route(eFactoryImageRoute::SEPARATE_METER_SCALE, id);
    // Unlike the bordered background above, the cut takes the separator too: "BUTTON_A" gives "A",
    // and a bare "BUTTON" gives an empty style.
    if (Starts(id, "BUTTON"))
        return Route(eFactoryImageRoute::BUTTON_PIXMAP, id.mid(7));
    const eFactoryImageRoute leading = FirstPrefix(id, std::begin(gLeadingRoutes), std::end(gLeadingRoutes));
    if (leading != eFactoryImageRoute::UNHANDLED)
        return Route(leading, id);
    if (Starts(id, "FADER_STYLE_"))
    {
        if (Has(id, "KNOB"))
            return Route(eFactoryImageRoute::FADER_KNOB, id);
        if (Has(id, "BACKGROUND"))
            return Route(eFactoryImageRoute::FADER_BACKGROUND, id);
        // A fader id that names neither part ends here with a null image and no trace, instead of
        // going on to the unhandled case.
        return Route(eFactoryImageRoute::NULL_IMAGE, id);
    }
    const eFactoryImageRoute trailing = FirstPrefix(id, std::begin(gTrailingRoutes), std::end(gTrailingRoutes));
    if (trailing != eFactoryImageRoute::UNHANDLED)
        return Route(trailing, id);
    // "BACKGROUND" may stand anywhere after the prefix.
    if (Starts(id, "PROGRESS_BAR"))
        return Route(Has(id, "BACKGROUND") ? eFactoryImageRoute::PROGRESS_BAR_BACKGROUND : eFactoryImageRoute::PROGRESS_BAR,
                     id);
    if (Starts(id, "PAGER_DOT"))
        return Route(eFactoryImageRoute::FLICKABLE_PAGER_DOT, id);
    return Route(eFactoryImageRoute::UNHANDLED, id);
}

// Forced asynchronous loading moves requestImage off the GUI thread even for QML images that do
// not ask for it.
cQMLFactoryImageProvider::cQMLFactoryImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLFactoryImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    using namespace QMLFactoryImageProviderDetail;
    QString key = id;
    // Only one prefix goes: "BI_ICON_A" becomes "ICON_A", while "BI_BI_A" becomes "BI_A" and ends
    // up unhandled. Without the prefix, one missing side is enough for refusal, as in 100 by 0,
    // and *size is then left untouched.
    if (key.startsWith(QLatin1String("BI_")))
        key.remove(0, 3);
    else if (requestedSize.width() <= 0 || requestedSize.height() <= 0)
        return QImage();

    const sFactoryImageRequest request = RouteFactoryImageId(key);
    QImage image;
    switch (request.mRoute)
    {
    case eFactoryImageRoute::UNHANDLED:
        ERR_TRACE("Unhandled style in cQMLFactoryImageProvider: %s", key.toLocal8Bit().constData());
        // The size asked for, even where no image of it exists (a "BI_"
        // request of no size): the answer to an unknown id is the request.
        if (size != nullptr)
            *size = requestedSize;
        return OpaqueFill(requestedSize, QColor(255, 0, 255));
    case eFactoryImageRoute::NULL_IMAGE:
        break;
    // The bar colour comes from words in the id, so no factory painter is involved.
    case eFactoryImageRoute::GEQ_RTA:
        image = OpaqueFill(requestedSize, GeqRtaColour(key));
        break;
    default:
        // A valid fixed size wins over the request: a "SLIDER" id asked for at 200 by 50 is still
        // painted at 40 by 20.
        image = Paint(request.mRoute, request.mFixedSize.isValid() ? request.mFixedSize : requestedSize,
                      request.mStyle);
        break;
    }
    // Reports what was really produced, which can differ from the request: 40 by 20 for a slider,
    // 0 by 0 for a null image.
    if (size != nullptr)
        *size = image.size();
    return image;
}
