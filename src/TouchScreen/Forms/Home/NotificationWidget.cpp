/*
 * Keeps a small pressable base widget on the notification layer, with two icons stacked inside it.
 * Each NotificationsUpdated signal from the shared state runs SetIconsVisible, which reads both
 * flags afresh and shows one icon or hides the whole base. A press goes to the dialog that is this
 * object's parent. The UI manager holder must exist before the constructor runs.
 */
#include "TouchScreen/Forms/Home/NotificationWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

namespace NotificationWidgetDetail
{
constexpr int X = 870;
constexpr int Y = 6;
constexpr int SIZE = 30;

cImageWidget *MakeIcon(QWidget *parent, const char *objectName, const char *icon)
{
    auto *image = new cImageWidget(parent);
    image->setObjectName(QString::fromLatin1(objectName));
    // Both icons fill the same square of the base, so SetIconsVisible must never show the two
    // together.
    image->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, SIZE, SIZE));
    image->SetIcon(QString::fromLatin1(icon), cImageWidget::STRETCHED);
    return image;
}
} // namespace NotificationWidgetDetail

cNotificationWidget::cNotificationWidget(cLayeredWidgetLayout *layout, QObject *parent)
    : QObject(parent), mLayout(layout), mState(cUIManagerHolder::Instance()->GetNotificationWidgetState())
{
    using namespace NotificationWidgetDetail;
    mBase = new cColouredWidget(nullptr, QColor(0, 0, 0, 0));
    mBase->setObjectName(QStringLiteral("NotificationBaseWidget"));
    mBase->SetMouseReportingEnabled(true);
    mNotificationImage = MakeIcon(mBase, "NotificationImage", "INFORMATION");
    mWarningImage = MakeIcon(mBase, "WarningImage", "WARNING");
    if (mLayout != nullptr)
        mLayout->AddToLayer(sLayeredWidgetDetail{mBase, cQVTScreenScaling::GetScaledGeometry(X, Y, SIZE, SIZE),
                                                 UI_LAYER_NOTIFICATION, false});
    // The signal connected below tells of later updates only, so what is already waiting is read
    // here.
    SetIconsVisible();
    connect(mBase, &cColouredWidget::Pressed, this, &cNotificationWidget::NotificationButtonPressed);
    if (mState != nullptr)
        connect(mState, &cNotificationWidgetState::NotificationsUpdated, this, &cNotificationWidget::SetIconsVisible);
}

cNotificationWidget::~cNotificationWidget()
{
    if (mLayout != nullptr && mBase != nullptr)
        mLayout->RemoveFromLayer(mBase);
    // The base leaves the layout before it is deleted, and its icons go with it as children. If
    // the layout's widget deleted it first, the pointer is null and the delete does nothing.
    delete mBase.data();
}

void cNotificationWidget::SetIconsVisible()
{
    // The icon pointers are plain and die with the base, so this test guards them too.
    if (mBase == nullptr)
        return;
    const bool notification = mState != nullptr && mState->IsNotificationReported();
    const bool error = mState != nullptr && mState->IsErrorReported();
    mWarningImage->setVisible(error);
    // An error outranks a notification: with both waiting, only the warning shows. With neither,
    // or without a state object, the base hides as well and takes no presses.
    mNotificationImage->setVisible(notification && !error);
    mBase->setVisible(notification || error);
}

void cNotificationWidget::NotificationButtonPressed()
{
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(parent());
    if (dialog == nullptr)
    {
        ERR_TRACE("Notification pressed without a touch-screen dialog");
        return;
    }
    dialog->ShowHomeScreen();
}
