#include "QVTEditor/SurfaceView/UserInterfaceDialogWrapper.h"

#include "QVTEditor/Application/Application.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <QWidget>

cUserInterfaceDialogWrapper::cUserInterfaceDialogWrapper(QQuickItem *parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, &cUserInterfaceDialogWrapper::VisibilityChanged);
    connect(this, &QQuickItem::xChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::yChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::widthChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    connect(this, &QQuickItem::heightChanged, this, &cUserInterfaceDialogWrapper::windowGeometryChanged);
    if (cApplication *application = cApplication::Instance())
        connect(application, &cApplication::UserInterfaceDialogChanged, this,
                &cUserInterfaceDialogWrapper::windowGeometryChanged);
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
        dialog->raise();
    else
        dialog->lower();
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
