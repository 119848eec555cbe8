/*
 * Builds the two gain-sharing panels from a common set of helpers and puts them on and off the
 * layered layout. Each constructor styles its panel, then places the children in unscaled
 * coordinates relative to the panel, which the helpers scale. ShowOn and HideFrom work on the
 * panel's own mShown flag, passed by reference. A button press only goes out as a signal with the
 * port number; the popup does not close itself, its owner has to call Hide.
 */
#include "TouchScreen/Forms/Home/GainSharePopups.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace GainSharePopupsDetail
{
// The standard popup message's title and text styles.
constexpr int TITLE_STYLE = 29;
constexpr int TEXT_STYLE = 28;
constexpr int ALL_CORNERS = 15;
constexpr int RADIUS = 8;
constexpr int BORDER = 2;
const QColor BACKGROUND(82, 87, 92);
const QColor BORDER_COLOUR(225, 225, 225);

int Scaled(int length)
{
    // The cast cuts the fraction: at a factor of 1.5 a length of 15 becomes 22, not 22.5 or 23.
    return int(length * cScreenScaling::GetScalingFactor());
}

QRect ScaledRect(int x, int y, int w, int h)
{
    // Position and size are cut separately, so a right edge can fall a pixel short: at 1.25, x 10
    // and width 310 give 12 + 387 = 399, while 320 scales to 400.
    return QRect(Scaled(x), Scaled(y), Scaled(w), Scaled(h));
}

// The panel itself: colours, border and corners, without the overlay's own
// text and icon.
void StylePanel(cHighlightWidget *panel, const QRect &rect)
{
    panel->SetTextVisible(false);
    panel->SetIconVisible(false);
    panel->SetBorderColour(BORDER_COLOUR);
    panel->SetBorderHighlightColour(BORDER_COLOUR);
    panel->SetBorderLineWidth(Scaled(BORDER));
    panel->SetRoundedCornerFlags(ALL_CORNERS);
    panel->SetCornerRadius(Scaled(RADIUS), Scaled(RADIUS));
    panel->setGeometry(rect);
    // An explicit hide also keeps Qt from showing the panel along with a parent that is shown
    // later.
    panel->hide();
}

cTextDisplay *AddText(QWidget *panel, const char *name, const QString &text, int style, const QRect &rect,
                      Qt::Alignment alignment)
{
    auto *label = new cTextDisplay(text, cProjectFontManager::Instance()->Style(style), panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->SetAlignment(alignment);
    // Mouse events over the text pass through the label to the panel beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void AddIcon(QWidget *panel, int x, int y)
{
    auto *icon = new cImageWidget(panel);
    icon->setObjectName(QStringLiteral("Information Icon"));
    icon->setGeometry(ScaledRect(x, y, 40, 40));
    icon->SetIcon(QStringLiteral("INFORMATION"), cImageWidget::STRETCHED);
}

cSwitchWidget *AddButton(QWidget *panel, const char *name, const QString &style, const QString &label, int x)
{
    auto *button = new cSwitchWidget(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(ScaledRect(x, 240, 80, 40));
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    return button;
}

// Shown at most once on the layout.
void ShowOn(cLayeredWidgetLayout *layout, QWidget *panel, const QRect &rect, bool &shown)
{
    if (shown)
        return;
    // Set before the layout check, so the flag records the request, not whether the panel is
    // visible.
    shown = true;
    if (layout == nullptr)
        return;
    sLayeredWidgetDetail detail;
    detail.mWidget = panel;
    detail.mRect = rect;
    detail.mLayer = UI_LAYER_POPUP;
    detail.mBlocking = false;
    layout->AddToLayer(detail);
}

void HideFrom(cLayeredWidgetLayout *layout, QWidget *panel, bool &shown)
{
    // There is no early return as in ShowOn: the layout is asked to remove the panel even if it
    // was not shown.
    shown = false;
    if (layout != nullptr)
        layout->RemoveFromLayer(panel);
}
} // namespace GainSharePopupsDetail

// The rectangle is centred on an area of 1024 by 768: 252 + 520 + 252 = 1024 and 234 + 300 + 234 =
// 768.
cGainShareNotificationPopup::cGainShareNotificationPopup(QWidget *parent, cLayeredWidgetLayout *layout, UBYTE port)
    : cHighlightWidget(parent, QString(), QString(), GainSharePopupsDetail::BACKGROUND, true, false),
      mLayout(layout), mRect(cQVTScreenScaling::GetScaledGeometry(252, 234, 520, 300)), mPort(port)
{
    using namespace GainSharePopupsDetail;
    setObjectName(QStringLiteral("Gain Share Notification Popup %1").arg(port + 1));
    StylePanel(this, mRect);
    AddText(this, "Title", tr("Gain Sharing Enabled By Remote Mixer"), TITLE_STYLE, ScaledRect(0, 10, 520, 30),
            Qt::AlignCenter);
    AddIcon(this, 460, 15);
    // One arg call fills both %1 markers, so port 0 reads as "Port 1" in the first sentence and in
    // the question.
    const QString text = QStringLiteral("Gain Sharing has been automatically enabled on the\nVodAzuv I/O Port %1 "
                                        "Zorvane card by the remote mixer.\n\nThis is required for Gain Sharing "
                                        "to function correctly.\n\n\nAllow Gain Sharing for I/O Port %1?")
                             .arg(port + 1);
    AddText(this, "Text", text, TEXT_STYLE, ScaledRect(0, 50, 520, 180), Qt::AlignCenter);
    // The two buttons sit symmetrically in the width of 520: 150 free, 80 for Allow, a gap of 60,
    // 80 for Disable and 150 free.
    mAllow = AddButton(this, "Allow Button", MOMENTARY_GREEN, tr("Allow"), 150);
    mDisable = AddButton(this, "Disable Button", MOMENTARY_RED, tr("Disable"), 290);
    // The lambdas add the port to the button's release, so one receiver can serve the popups of
    // several ports.
    connect(mAllow, &cSwitchWidget::Released, this, [this] { emit AllowSwitchReleasedSignal(mPort); });
    connect(mDisable, &cSwitchWidget::Released, this, [this] { emit DisableSwitchReleasedSignal(mPort); });
}

cGainShareNotificationPopup::~cGainShareNotificationPopup()
{
    // Takes the panel off the layout before its widget base is destroyed. If the layout went
    // first, mLayout is null and only the flag is reset.
    GainSharePopupsDetail::HideFrom(mLayout, this, mShown);
}

void cGainShareNotificationPopup::Show()
{
    GainSharePopupsDetail::ShowOn(mLayout, this, mRect, mShown);
}

void cGainShareNotificationPopup::Hide()
{
    GainSharePopupsDetail::HideFrom(mLayout, this, mShown);
}

cGainSharePleaseWaitPopup::cGainSharePleaseWaitPopup(QWidget *parent, cLayeredWidgetLayout *layout)
    : cHighlightWidget(parent, QString(), QString(), GainSharePopupsDetail::BACKGROUND, true, false),
      mLayout(layout), mRect(cQVTScreenScaling::GetScaledGeometry(352, 264, 320, 240))
{
    using namespace GainSharePopupsDetail;
    setObjectName(QStringLiteral("Gain Share Please Wait Popup"));
    StylePanel(this, mRect);
    // The title's rectangle runs on to x 320, across the icon at 260 to 300, so the text is
    // aligned left to start well away from it.
    AddText(this, "Title", tr("Gain Sharing"), TITLE_STYLE, ScaledRect(10, 10, 310, 30),
            Qt::AlignLeft | Qt::AlignVCenter);
    AddIcon(this, 260, 15);
    AddText(this, "Text", PLEASE_WAIT_TEXT, TEXT_STYLE, ScaledRect(0, 110, 320, 30), Qt::AlignCenter);
}

cGainSharePleaseWaitPopup::~cGainSharePleaseWaitPopup()
{
    GainSharePopupsDetail::HideFrom(mLayout, this, mShown);
}

void cGainSharePleaseWaitPopup::Show()
{
    GainSharePopupsDetail::ShowOn(mLayout, this, mRect, mShown);
}

void cGainSharePleaseWaitPopup::Hide()
{
    GainSharePopupsDetail::HideFrom(mLayout, this, mShown);
}
