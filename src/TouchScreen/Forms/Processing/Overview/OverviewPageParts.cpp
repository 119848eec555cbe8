/*
 * Links panels to tab requests through the page's event filter: Place installs the filter, and
 * TakePress looks up the watched object by address, so the map must hold the very panel that was
 * placed.
 */
#include "TouchScreen/Forms/Processing/Overview/OverviewPageParts.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace OverviewPageParts
{
void Place(QWidget *page, QWidget *panel, const char *objectName, const QRect &geometry)
{
    panel->setObjectName(QString::fromLatin1(objectName));
    // A panel's fixed size wins over the place asked for.
    panel->setGeometry(geometry);
    // The filter sees the panel's own events; a press on a child widget gets here only if the
    // child ignores it.
    panel->installEventFilter(page);
}

cSwitchWidget *MakeLibraryButton(QWidget *page)
{
    auto *frame = new cStyledPanel(page);
    frame->setObjectName(QStringLiteral("LibraryPanel"));
    frame->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    frame->setGeometry(660, 514, 120, 36);
    auto *button = new cSwitchWidget(frame);
    button->setObjectName(QStringLiteral("LibrarySwitch"));
    SetSwitchStyleAndFonts(button, MOMENTARY_GREEN);
    button->SetLabelText(QCoreApplication::translate("cUICommonTr", "Library", "Button label"));
    // Relative to the frame: 5 + 110 + 5 fills its width of 120, and 3 + 30 + 3 its height of 36.
    button->setGeometry(5, 3, 110, 30);
    return button;
}

bool IsPress(const QEvent *event)
{
    // Qt sends a double click in place of the second quick press, which would otherwise be missed.
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

bool TakePress(QObject *watched, const QEvent *event, cProcessingForm *form,
               const std::map<const QObject *, tTabRequest> &requests)
{
    if (!IsPress(event))
        return false;
    const auto found = requests.find(watched);
    if (found == requests.end())
        return false;
    // With no form yet the press opens nothing but still counts as taken.
    if (form != nullptr)
        (form->*(found->second))();
    return true;
}
} // namespace OverviewPageParts
