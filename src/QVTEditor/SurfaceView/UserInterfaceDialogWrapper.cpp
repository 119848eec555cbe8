#include "QVTEditor/SurfaceView/UserInterfaceDialogWrapper.h"

#include "QVTEditor/Application/Application.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <QVector>
#include <QWidget>

cUserInterfaceDialogWrapper::cUserInterfaceDialogWrapper(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cUserInterfaceDialogWrapper::VisibilityChanged);
    connect(this, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::widthChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::heightChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    if (cApplication *application = cApplication::Instance())
    {
        connect(application, &cApplication::UserInterfaceDialogChanged, this,
                &cUserInterfaceDialogWrapper::windowGeometryChanged);
        // A new touch screen starts as the item stands: raised or lowered
        // and blocked.
        connect(application, &cApplication::UserInterfaceDialogChanged, this,
                &cUserInterfaceDialogWrapper::VisibilityChanged);
    }
    VisibilityChanged();
}

QWidget *cUserInterfaceDialogWrapper::GetUserInterfaceDialogIfNotWindowed()
{
    cApplication *application = cApplication::Instance();
    if (application == nullptr || application->windowedTouchScreen())
        return nullptr;
    return application->GetUserInterfaceDialog();
}

void cUserInterfaceDialogWrapper::VisibilityChanged()
{
    QWidget *dialog = GetUserInterfaceDialogIfNotWindowed();
    if (dialog == nullptr)
        return;
    if (isVisible())
    {
        // Repaints the whole widget, its views' last frames with it.
        dialog->setUpdatesEnabled(true);
        dialog->raise();
    }
    else
    {
        dialog->lower();
        dialog->setUpdatesEnabled(false);
    }
}

QPixmap cUserInterfaceDialogWrapper::Grab(QWidget *dialog)
{
    // setUpdatesEnabled() marks the widget it blocks and blocks its children
    // with the plain attribute; a child marked itself blocked its own
    // updates. A blocked widget paints nothing in a grab, itself included.
    // Lifting the plain attribute alone schedules no repaint, which
    // setUpdatesEnabled(true) would, and with it the very composing the
    // block spares.
    QVector<QWidget *> held;
    if (dialog->testAttribute(Qt::WA_UpdatesDisabled))
        held.append(dialog);
    for (QWidget *child : dialog->findChildren<QWidget *>())
        if (!child->isWindow() && child->testAttribute(Qt::WA_UpdatesDisabled)
            && !child->testAttribute(Qt::WA_ForceUpdatesDisabled))
            held.append(child);
    for (QWidget *child : held)
        child->setAttribute(Qt::WA_UpdatesDisabled, false);
    QPixmap picture = dialog->grab();
    for (QWidget *child : held)
        child->setAttribute(Qt::WA_UpdatesDisabled, true);
    return picture;
}

void cUserInterfaceDialogWrapper::windowGeometryChanged()
{
    QWidget *dialog = GetUserInterfaceDialogIfNotWindowed();
    if (dialog == nullptr)
        return;
    const QPointF origin = mapToScene(QPointF(0, 0));
    dialog->setGeometry(int(origin.x()), int(origin.y()), int(width()), int(height()));
}

void cUserInterfaceDialogWrapper::showWindowedTouchScreen()
{
    cApplication *application = cApplication::Instance();
    if (application == nullptr || !application->windowedTouchScreen())
        return;
    QWidget *touchScreenWindow = application->GetTouchScreenWindow();
    QWidget *mainWindow = application->GetMainQmlWidget() != nullptr ? application->GetMainQmlWidget()->window() : nullptr;
    if (touchScreenWindow == nullptr || mainWindow == nullptr)
        return;
    if (mainWindow->isFullScreen() && touchScreenWindow->isHidden())
        touchScreenWindow->showFullScreen();
    else if (touchScreenWindow->isFullScreen())
        touchScreenWindow->show();
    else
        touchScreenWindow->showNormal();
    touchScreenWindow->raise();
}
