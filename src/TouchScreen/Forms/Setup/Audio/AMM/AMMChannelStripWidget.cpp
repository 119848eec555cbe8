/*
 * Draws an input's strip in the AMM look and decides what covers it. Two inputs drive the
 * appearance: the widget's enabled state and the AMM number, and a change of either runs
 * ConfigureOverlay, which picks the overlay image, its stacking and the strip colour together.
 * Replace is the way a host gets or changes its strip, since a new key means a new widget. The
 * style and the scaling helper are shared by all these strips.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace AMMChannelStripWidgetDetail
{
// A strip colour with the alpha its panel background gets; the table is indexed directly by the
// colour code.
struct sStripColour
{
    QColor mColour;
    int mAlpha;
};

// By channel colour code: off, red, green, yellow, blue, magenta, cyan, white.
const sStripColour STRIP_COLOURS[] = {
    {QColor(0, 0, 0), 84},        {QColor(236, 30, 39), 127}, {QColor(0, 178, 10), 127},
    {QColor(255, 255, 0), 127},   {QColor(0, 112, 225), 127}, {QColor(184, 82, 158), 127},
    {QColor(0, 232, 214), 127},   {QColor(255, 255, 255), 127},
};

// The highest strip type a key may hold.
constexpr int LAST_STRIP_TYPE = 18;
const QColor BORDER(182, 214, 194);
const QColor FILL(60, 90, 100);

// Cuts off the fraction: at a factor of 1.25 a size of 34 gives 42, not 42.5.
int Scaled(double size)
{
    return int(size * cScreenScaling::GetScalingFactor());
}
} // namespace AMMChannelStripWidgetDetail

const QColor cAMMChannelStripWidget::ASSIGNED_COLOUR(20, 60, 70);

cAMMChannelStripWidget::cAMMChannelStripWidget(const sChannelStripKey &key, const sChannelStripWidgetStyle &style,
                                               QWidget *parent)
    : cChannelStripWidget(key, style, parent, false, false)
{
    ResetColour();
}

// The local name is a reference to the shared static pointer, so the assignment inside stores the
// new style there. The sizes are scaled once, when the style is built, and keep that factor until
// the pointer is reset to null.
const sChannelStripWidgetStyle &cAMMChannelStripWidget::AMMStyle()
{
    using namespace AMMChannelStripWidgetDetail;
    sChannelStripWidgetStyle *&style = cChannelStripWidgetStyles::mAMMChannelStripWidgetStyle;
    if (style == nullptr)
    {
        style = new sChannelStripWidgetStyle(cChannelStripWidgetStyles::DefaultStyle());
        style->mDrawFrame = true;
        style->mTwoLineLabel = true;
        style->mNameOrientation = 2;
        style->mMinimumWidth = Scaled(34);
        style->mHeight = Scaled(90);
        style->mLabelWidth = Scaled(36);
        style->mHeaderHeight = Scaled(30);
        style->mNameLength = Scaled(50);
        style->mNameThickness = Scaled(19);
        style->mDisabledCornerRadius = Scaled(5);
        style->mPanelMargins = QMargins(Scaled(3), Scaled(2), Scaled(3), Scaled(4));
        style->mPanelStyle = QStringLiteral("AMM_CHANNEL_STRIP_PANEL");
        style->mNamePanelStyle = QStringLiteral("AMM_STRIP_NAME_PANEL");
    }
    return *style;
}

// Takes the pointer by reference, so the host's own member ends up on the new strip; a null
// pointer is fine for the first one. The new strip starts enabled in itself and with AMM_NONE, so
// a host that shows assignment must set both again.
void cAMMChannelStripWidget::Replace(QWidget *host, cChannelStripWidget *&strip, const sChannelStripKey &key)
{
    using namespace AMMChannelStripWidgetDetail;
    if (int(key.mChannelStripType) > LAST_STRIP_TYPE)
        ERR_TRACE("Recreating invalid strip (%d)", int(key.mChannelStripType));
    if (strip != nullptr)
    {
        strip->hide();
        strip->deleteLater();
    }
    strip = new cAMMChannelStripWidget(key, AMMStyle(), host);
    strip->move(Scaled(4), 0);
    strip->lower();
    strip->show();
}

// Null for a key that is no input, for an absent channel manager or for an input the manager does
// not know.
cChannel *cAMMChannelStripWidget::InputChannel() const
{
    if (GetChannelStripKey().mChannelStripType != INPUT_CHANNEL)
        return nullptr;
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetChannel(GetChannelStripKey()) : nullptr;
}

// The alpha has to be stored before SetBackground, which reads it. An unknown code leaves the
// previous alpha in place.
void cAMMChannelStripWidget::SetColour(eLCDBacklightColours colour)
{
    using namespace AMMChannelStripWidgetDetail;
    QColor chosen(Qt::black);
    if (int(colour) < int(std::size(STRIP_COLOURS)))
    {
        chosen = STRIP_COLOURS[colour].mColour;
        mBackgroundAlpha = STRIP_COLOURS[colour].mAlpha;
    }
    else
        ERR_TRACE("Unknown colour: %d", int(colour));
    cChannelStripWidget::SetColour(chosen);
    SetBackground(chosen);
}

// Replaces the alpha of the colour passed in with the stored one, so ASSIGNED_COLOUR also comes
// out translucent.
void cAMMChannelStripWidget::SetBackground(const QColor &colour)
{
    if (GetPanel() == nullptr)
        return;
    QColor background = colour;
    background.setAlpha(mBackgroundAlpha);
    GetPanel()->SetBackground(background);
}

QColor cAMMChannelStripWidget::OverlayColour(eAMMNumber amm)
{
    if (amm < AMM_1 || amm > AMM_4)
        return QColor(0, 0, 0, OVERLAY_ALPHA);
    QColor colour = cAMMDropWidget::AMMColour(amm);
    // Raises the brightness by a fifth: AMM_3's red of 206 becomes about 247. AMM_1's red is
    // already at 255, so there Qt lowers the saturation instead and the colour moves towards
    // white.
    if (amm == AMM_1 || amm == AMM_3)
        colour = colour.lighter(120);
    colour.setAlpha(OVERLAY_ALPHA);
    return colour;
}

// Being disabled wins over an assignment: the base's image is used and the AMM colour is left out.
void cAMMChannelStripWidget::SetDisabledLayerPixmap()
{
    cImageWidget *overlay = GetDisabledOverlay();
    if (overlay == nullptr)
        return;
    if (!isEnabled())
    {
        cChannelStripWidget::SetDisabledLayerPixmap();
        return;
    }
    // The image key carries both things that change the picture, colour and corner radius. Without
    // an AMM and with a radius of 5 it reads "AMM_#6e000000_5", where 6e is the alpha of 110.
    const QString key = QStringLiteral("AMM_%1_%2")
                            .arg(OverlayColour(mAMMNumber).name(QColor::HexArgb))
                            .arg(GetStyle().mDisabledCornerRadius);
    overlay->SetImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ChannelStripWidgetDisabledLayer>(
                          overlay->size(), key),
                      cImageWidget::NATURAL_SIZE);
}

void cAMMChannelStripWidget::SetAMMNumber(eAMMNumber amm)
{
    mAMMNumber = amm;
    ConfigureOverlay();
}

// Three outcomes: a disabled strip gets the base's overlay over its own colour, an enabled and
// assigned one gets the AMM overlay over ASSIGNED_COLOUR, and the rest show their own colour with
// the overlay hidden.
void cAMMChannelStripWidget::ConfigureOverlay()
{
    SetDisabledLayerPixmap();
    cImageWidget *overlay = GetDisabledOverlay();
    if (overlay == nullptr)
        return;
    const bool assigned = mAMMNumber >= AMM_1 && mAMMNumber <= AMM_4;
    const bool covered = !isEnabled() || assigned;
    overlay->setVisible(covered);
    // While covered, mouse events the overlay does not accept stop there and do not travel on to
    // the strip and its host.
    overlay->setAttribute(Qt::WA_NoMousePropagation, covered);
    if (covered)
        overlay->raise();
    else
        overlay->lower();
    if (isEnabled() && assigned)
    {
        cChannelStripWidget::SetColour(ASSIGNED_COLOUR);
        SetBackground(ASSIGNED_COLOUR);
    }
    else
        ResetColour();
}

// Leaves the colours as they are when the key has no input channel, as for an empty slot.
void cAMMChannelStripWidget::ResetColour()
{
    if (cChannel *channel = InputChannel())
        SetColour(channel->GetLCDColour());
}

// Qt sends EnabledChange after the state has changed, also when a parent is disabled, so
// ConfigureOverlay already reads the new isEnabled().
void cAMMChannelStripWidget::changeEvent(QEvent *event)
{
    cChannelStripWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ConfigureOverlay();
}

void cAMMChannelStripWidget::paintEvent(QPaintEvent *)
{
    using namespace AMMChannelStripWidgetDetail;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const double radius = 5 * cScreenScaling::GetScalingFactor();
    painter.setPen(QPen(BORDER, 1));
    painter.setBrush(FILL);
    // The half-pixel offset centres the one-pixel border on whole pixels and keeps it inside the
    // widget.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), radius, radius);
    if (GetChannelStripKey().mChannelStripType != eChannelStripType(0) && !IsSpacer())
        return;
    const sFontStyle &font = GetStyle().mChannelNameFont;
    painter.setFont(font.mFont != nullptr ? font.mFont->mFont : QFont());
    painter.setPen(font.mColour != nullptr ? *font.mColour : QColor(Qt::white));
    // Moving the origin to the centre before turning lets the text box be laid out around (0, 0).
    // A strip of 34 by 90 with an inset of 4 gives a box 86 long and 34 high from (-43, -17), and
    // the text reads downwards.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(90);
    const int inset = Scaled(4);
    const QRectF box(-(height() - inset) / 2.0, -width() / 2.0, height() - inset, width());
    painter.drawText(box, Qt::AlignCenter, QCoreApplication::translate("cAMMChannelStripWidget", "Spacer"));
}
