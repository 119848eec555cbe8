/*
 * Shows the kind and the availability of the socket behind one proxy. SetSocket drops the links to
 * the old proxy, stores the new one and reads its state at once; later changes arrive by signal.
 * The type labels and the cross are worked out separately, both starting from ChosenSocketExists.
 * The proxy is held by a QPointer, so it may be destroyed while the widget lives on.
 */
#include "TouchScreen/Core/SocketStatusWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QVBoxLayout>

namespace SocketStatusWidgetDetail
{
constexpr int WIDTH = 30;
constexpr int CROSS_HEIGHT = 30;
constexpr int LABEL_HEIGHT = 20;

cTextDisplay *Label(const char *text, const char *objectName, QWidget *parent)
{
    auto *label = new cTextDisplay(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->SetFontStyle(cTouchScreenFontManager::Instance()->mSmallWhiteTextStyle);
    label->SetAlignment(Qt::AlignCenter);
    label->SetText(QString::fromLatin1(text));
    label->setFixedSize(WIDTH, LABEL_HEIGHT);
    return label;
}
} // namespace SocketStatusWidgetDetail

cSocketStatusWidget::cSocketStatusWidget(QWidget *parent) : QWidget(parent)
{
    using namespace SocketStatusWidgetDetail;
    setObjectName(QStringLiteral("SocketStatusWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mCross = new cImageWidget(this);
    mCross->setObjectName(QStringLiteral("CROSS"));
    mCross->setFixedSize(WIDTH, CROSS_HEIGHT);
    mCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    layout->addWidget(mCross);
    mAES = Label("AES", "AES", this);
    layout->addWidget(mAES);
    mUSB = Label("USB", "USB", this);
    layout->addWidget(mUSB);
    // New child widgets would appear along with their parent, so they are hidden until a socket is
    // set.
    HideWidgets();
}

void cSocketStatusWidget::HideWidgets()
{
    mCross->setVisible(false);
    mAES->setVisible(false);
    mUSB->setVisible(false);
}

// False for a missing proxy, for a proxy without an own socket and for a socket that reports it
// does not exist. After a true result the own socket can be dereferenced.
bool cSocketStatusWidget::ChosenSocketExists() const
{
    const cSocket *chosen = mProxy ? mProxy->GetOwnSocket() : nullptr;
    return chosen != nullptr && chosen->Exists();
}

void cSocketStatusWidget::SetSocket(cSocketProxy *proxy)
{
    HideWidgets();
    // Each stored link is cut and reset to an empty one, so a null proxy leaves no stale handles
    // in the array.
    for (QMetaObject::Connection &connection : mConnections)
    {
        disconnect(connection);
        connection = QMetaObject::Connection();
    }
    mProxy = proxy;
    if (proxy == nullptr)
        return;
    mConnections[0] = connect(proxy, &cSocketProxy::SocketTypeChanged, this, &cSocketStatusWidget::SocketTypeChanged);
    // Signals report changes only, so the present state is read by a direct call.
    SocketTypeChanged();
    mConnections[1] = connect(proxy, &cSocketProxy::ExistsChanged, this, &cSocketStatusWidget::UpdateAvailability);
    mConnections[2] = connect(proxy, &cSocketProxy::virtualRecordSendActiveChanged, this,
                              &cSocketStatusWidget::UpdateAvailability);
    UpdateAvailability();
}

void cSocketStatusWidget::SocketTypeChanged()
{
    if (!ChosenSocketExists())
        return;
    const cSocket::eSocketType type = mProxy->GetOwnSocket()->GetSocketType();
    mAES->setVisible(type == cSocket::SOCKET_AES);
    mUSB->setVisible(type == cSocket::SOCKET_USB);
}

void cSocketStatusWidget::UpdateAvailability()
{
    if (!mProxy)
        return;
    if (!ChosenSocketExists())
    {
        mCross->setVisible(true);
        return;
    }
    // The cross for an existing socket depends on the real socket, not the chosen one. No real
    // socket means no cross.
    const cSocket *real = mProxy->GetRealSocket();
    mCross->setVisible(real != nullptr && real->virtualRecordSendActive());
}
