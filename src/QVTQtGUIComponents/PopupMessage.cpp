/*
 * Builds a message box from a title, text lines, an optional icon, buttons and a progress bar,
 * centres it in a screen area and shows it on a layer of its parent. The constructor does the
 * whole layout through Init; Display then puts the popup on the local or global layer and Close
 * takes it off again. A button press runs through a Report slot, which emits PopupResult and then
 * closes the popup if it has buttons. A set of live popups lets a vanishing parent be cleared from
 * those that still point to it.
 */
#include "QVTQtGUIComponents/PopupMessage.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProgressBar.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>
#include <QSet>
#include <QStringList>

namespace PopupMessageDetail
{
QSet<cPopupMessage *> gLivePopups; // GUI thread

constexpr int TITLE_STYLE = 29;
constexpr int LINE_STYLE = 28;
constexpr int MAX_BUTTONS = 4;

// Truncates towards zero: at a factor of 1.25, a length of 30 becomes 37.
int Scaled(double length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}

QWidget *AsWidget(cLayeredParent *parent)
{
    // A layered parent need not be a widget; the result is then null and the popup gets no Qt
    // parent.
    return dynamic_cast<QWidget *>(parent);
}

const char *IconName(eMessageIcon icon)
{
    switch (icon)
    {
    case MESSAGE_ICON_WARNING:
        return "WARNING";
    case MESSAGE_ICON_INFORMATION:
        return "INFORMATION";
    case MESSAGE_ICON_QUESTION:
        return "QUESTION";
    case MESSAGE_ICON_ERROR:
        return "ERROR";
    case MESSAGE_ICON_POWER:
        return "POWER";
    default:
        return nullptr;
    }
}

// Even sizes halve exactly, which keeps the centring below free of rounding: 301 becomes 302.
int RoundUpToEven(int value)
{
    return value % 2 == 0 ? value : value + 1;
}
} // namespace PopupMessageDetail

cPopupMessage::cPopupMessage(cLayeredParent *parent, const QString &title, const QString &text,
                             const sButtonDetail *buttons, eMessageIcon icon, bool local, bool blocking,
                             QWidget *receiver, bool progress, int buttonSlots)
    : cSquishableWidget(PopupMessageDetail::AsWidget(parent)), mLayeredParent(parent), mLocal(local),
      mBlocking(blocking)
{
    using namespace PopupMessageDetail;
    gLivePopups.insert(this);
    setObjectName(title.endsWith(QLatin1String("Popup")) ? title : title + QStringLiteral("Popup"));
    hide();
    if (auto *object = dynamic_cast<QObject *>(parent))
    {
        mParentGuard = object;
        mParentIsObject = true;
    }
    const bool noButtons = buttons == BUTTONS_NONE;
    // A popup made with BUTTONS_NONE stays up after a report, until Close is called or it is
    // destroyed.
    mSelfClosing = !noButtons;
    if (local)
    {
        mScreenWidth = Scaled(790);
        mScreenHeight = Scaled(600);
    }
    else
    {
        // The global layers cover the scaled screen.
        mScreenWidth = Scaled(1024);
        mScreenHeight = Scaled(768);
    }
    Init(title, text, buttons, buttonSlots, icon, progress);
    if (noButtons)
        return;
    QWidget *target = receiver != nullptr ? receiver : AsWidget(parent);
    // The string form of connect finds the slot by name at run time, because the target is known
    // only as a QWidget. A receiver without a matching PopupResult slot compiles, but gets a Qt
    // warning and no results.
    if (target != nullptr)
        connect(this, SIGNAL(PopupResult(cPopupMessage *, eMessageResult)), target,
                SLOT(PopupResult(cPopupMessage *, eMessageResult)));
}

cPopupMessage::~cPopupMessage()
{
    PopupMessageDetail::gLivePopups.remove(this);
    // Close calls into the parent, so it runs only while the parent still exists.
    if (mDisplaying && ParentAlive())
        Close();
}

// A parent that is a QObject must also have a guard that is not null. For any other parent,
// LayeredParentGone is what clears the pointer.
bool cPopupMessage::ParentAlive() const
{
    if (mLayeredParent == nullptr)
        return false;
    return !mParentIsObject || mParentGuard != nullptr;
}

// Afterwards Display refuses to show these popups, and Close only resets their flag.
void cPopupMessage::LayeredParentGone(cLayeredParent *parent)
{
    for (cPopupMessage *popup : qAsConst(PopupMessageDetail::gLivePopups))
        if (popup->mLayeredParent == parent)
            popup->mLayeredParent = nullptr;
}

QSize cPopupMessage::GetButtonSize(int nominalWidth) const
{
    using namespace PopupMessageDetail;
    // Rounds the nominal width up to one of four fixed widths: 79 gives 84, 80 gives 110, 135
    // gives 140, and 136 or more gives 180.
    const int width = nominalWidth < 80 ? 84 : nominalWidth < 106 ? 110 : nominalWidth < 136 ? 140 : 180;
    return QSize(Scaled(width), Scaled(30));
}

void cPopupMessage::Init(const QString &title, const QString &text, const sButtonDetail *buttons, int buttonSlots,
                         eMessageIcon icon, bool progress)
{
    using namespace PopupMessageDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const cProjectFontManager *fonts = cProjectFontManager::Instance();

    auto *titleLabel = new cTextDisplay(title, fonts->Style(TITLE_STYLE), this);
    titleLabel->setObjectName(QStringLiteral("Title Label"));
    titleLabel->setGeometry(QRect(QPoint(Scaled(8), Scaled(8)), titleLabel->sizeHint()));
    int minimumWidth = Scaled(16) + titleLabel->sizeHint().width();

    if (const char *iconName = IconName(icon))
    {
        mIconImage = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
            QSize(Scaled(44), Scaled(44)), QString::fromLatin1(iconName));
        // The icon shares the title's row, so its width adds to the minimum. At factor 1, a title
        // 200 wide needs 216, and 280 with a 44 wide icon.
        if (!mIconImage.isNull())
            minimumWidth += Scaled(20) + mIconImage.width();
    }

    // Splitting an empty text still gives one empty line, so there is at least one label.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<cTextDisplay *> lineLabels;
    for (int i = 0; i < lines.size(); ++i)
    {
        auto *line = new cTextDisplay(lines[i], fonts->Style(LINE_STYLE), this);
        line->setObjectName(QStringLiteral("Message Label Line %1").arg(i + 1));
        minimumWidth = qMax(minimumWidth, line->sizeHint().width() + Scaled(20));
        lineLabels.append(line);
    }
    const int lineHeight = Scaled(24);
    const int textHeight = lines.size() * lineHeight;

    QList<cSwitchWidget *> switches;
    int buttonsWidth = Scaled(10);
    // At most four buttons are made, however many slots the caller passes; a null array gives
    // none.
    const int count = buttons != nullptr ? qMin(CountButtons(buttons, qMax(0, buttonSlots)), MAX_BUTTONS) : 0;
    for (int i = 0; i < count; ++i)
    {
        const sButtonDetail &detail = buttons[i];
        auto *button = new cSwitchWidget(this);
        button->setObjectName(detail.mText + QStringLiteral(" Button"));
        button->setFixedSize(GetButtonSize(detail.mWidth));
        SetSwitchStyleAndFonts(button, detail.mStyle);
        button->SetLabelText(detail.mText);
        ConnectSwitchWidget(button, eMessageResult(detail.mResult));
        // Counts ten units before each button and ten at the end: two buttons of 84 need 198 at
        // factor 1.
        buttonsWidth += Scaled(10) + button->width();
        switches.append(button);
    }

    int width = qMax(qMax(minimumWidth, buttonsWidth), Scaled(300));
    // At factor 1, four lines take 96 and fit the standard height of 200, while five take 120 and
    // give 220.
    int height = textHeight <= Scaled(100) ? Scaled(200) : Scaled(100) + textHeight;
    width = RoundUpToEven(width);
    height = RoundUpToEven(height);
    mPopupWidth = width;
    mPopupHeight = height;
    resize(width, height);

    const int n = lines.size();
    // Centres the block of lines on the popup. With height 200 and lines of 24, two start at 76
    // and three at 64.
    const int firstTop = n % 2 == 0 ? height / 2 - (n / 2) * lineHeight
                                    : height / 2 - lineHeight / 2 - ((n - 1) / 2) * lineHeight;
    for (int i = 0; i < n; ++i)
    {
        cTextDisplay *line = lineLabels[i];
        const int lineWidth = line->sizeHint().width();
        line->setGeometry(width / 2 - lineWidth / 2, firstTop + i * lineHeight, lineWidth, lineHeight);
    }

    if (!switches.isEmpty())
    {
        const int buttonCount = switches.size();
        // Takes the minimum gaps back out and shares the free space evenly. Two buttons of 84 in a
        // width of 300 give (300 - 198 + 30) / 3 = 44, so they stand at 44 and 172.
        const int gap = (width - buttonsWidth + Scaled(10) * (buttonCount + 1)) / (buttonCount + 1);
        const int top = int(height - 30 * s - 10 * s);
        int left = gap;
        for (cSwitchWidget *button : qAsConst(switches))
        {
            button->move(left, top);
            left += button->width() + gap;
        }
    }

    if (progress)
    {
        mProgressBar = new cProgressBar(this, 1);
        mProgressBar->setGeometry(Scaled(20), height - Scaled(40), width - Scaled(40), Scaled(20));
    }

    // Needs the popup size set above, since the location is computed from it.
    SetScreenDimensions(mScreenWidth, mScreenHeight);
    mBackgroundImage = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Panel>(
        QSize(width, height), QStringLiteral("DEFAULT"));
}

// Only recomputes the location that Display will hand over; it does not move a popup already on a
// layer. A 300 by 200 popup on 1024 by 768 lands at 362, 284.
void cPopupMessage::SetScreenDimensions(int width, int height)
{
    mScreenWidth = width;
    mScreenHeight = height;
    mLocation = QRect((width - mPopupWidth) / 2, (height - mPopupHeight) / 2, mPopupWidth, mPopupHeight);
}

void cPopupMessage::ConnectSwitchWidget(cSwitchWidget *button, eMessageResult result)
{
    if (button == nullptr)
        return;
    // A result outside these four leaves the button unconnected, so pressing it reports nothing.
    switch (result)
    {
    case MESSAGE_RESULT_POSITIVE:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportPositiveAction);
        break;
    case MESSAGE_RESULT_NEGATIVE:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNegativeAction);
        break;
    case MESSAGE_RESULT_NO_ACTION:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNoAction);
        break;
    case MESSAGE_RESULT_CUSTOM:
        connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportCustomAction);
        break;
    }
}

void cPopupMessage::Display(eUILayer UILayer)
{
    if (mLayeredParent == nullptr)
    {
        ERR_TRACE("Popup \"%s\" has no parent to be shown on", objectName().toLocal8Bit().constData());
        return;
    }
    if (mLocal)
        mLayeredParent->AddToLocalLayer(this, mLocation, UILayer, mBlocking);
    else
        mLayeredParent->AddToGlobalLayer(this, mLocation, UILayer, mBlocking);
    // Tells the destructor that the popup still has to be taken off its layer.
    mDisplaying = true;
}

void cPopupMessage::Close()
{
    if (mLayeredParent != nullptr)
    {
        // Must pick the same kind of layer as Display did.
        if (mLocal)
            mLayeredParent->RemoveFromLocalLayer(this);
        else
            mLayeredParent->RemoveFromGlobalLayer(this);
    }
    mDisplaying = false;
}

void cPopupMessage::Report(eMessageResult result)
{
    emit PopupResult(this, result);
    if (mSelfClosing)
        Close();
}

void cPopupMessage::ReportPositiveAction()
{
    Report(MESSAGE_RESULT_POSITIVE);
}

void cPopupMessage::ReportNegativeAction()
{
    Report(MESSAGE_RESULT_NEGATIVE);
}

void cPopupMessage::ReportNoAction()
{
    Report(MESSAGE_RESULT_NO_ACTION);
}

void cPopupMessage::ReportCustomAction()
{
    Report(MESSAGE_RESULT_CUSTOM);
}

void cPopupMessage::ExternalCloseRequest(QPoint point)
{
    // The point has to be in the same coordinates as the location given to the layer. A press
    // inside the popup is ignored; one outside counts as no action.
    if (!mExternalCloseAllowed || mLocation.contains(point))
        return;
    Report(MESSAGE_RESULT_NO_ACTION);
}

void cPopupMessage::UpdateProgress(unsigned char Progress)
{
    // Without a progress bar the value is dropped, so callers need not know how the popup was
    // built.
    if (mProgressBar != nullptr)
        mProgressBar->setValue(Progress);
}

void cPopupMessage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!mBackgroundImage.isNull())
        painter.drawImage(0, 0, mBackgroundImage);
    // Placed 20 units from the right edge and 10 from the top, beside the title, where Init
    // reserved the width.
    if (!mIconImage.isNull())
        painter.drawImage(int(width() - mIconImage.width() - 20 * cScreenScaling::GetScalingFactor()),
                          int(10 * cScreenScaling::GetScalingFactor()), mIconImage);
}
