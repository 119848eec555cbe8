#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, ExternalControlFlags flags, QWidget *parent)
    : QWidget(parent), cControlData(type, flags)
{
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);
    CreateLayout();
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    // Forms and controls hold copies of the control data: they go first,
    // with the layout and every other child. The banner takes itself off
    // the layout, so it goes before it.
    delete mVirtualSoundCheck;
    mVirtualSoundCheck = nullptr;
    delete mLayout;
    mLayout = nullptr;
    // One at a time: deleting one child may take others with it.
    while (QWidget *child = findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    DestroyControlData();
}

void cUserInterfaceDialog::CreateVirtualSoundCheckNotification()
{
    if (mVirtualSoundCheck != nullptr)
        return;
    mVirtualSoundCheck = new cVirtualSoundCheckNotification(*this, mLayout, this);
}

void cUserInterfaceDialog::CreateLayout()
{
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    mLayout = new cLayeredWidgetLayout(screen, this);
    setLayout(mLayout);
}

void cUserInterfaceDialog::PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail)
{
    emit AddToGlobalLayer(detail);
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget *widget)
{
    emit RemoveFromGlobalLayer(widget);
}

void cUserInterfaceDialog::AddingToGlobalLayer(const sLayeredWidgetDetail &detail)
{
    if (mLayout == nullptr)
    {
        ERR_TRACE("AddingToGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->AddToLayer(detail);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget *widget)
{
    if (mLayout == nullptr)
    {
        ERR_TRACE("RemovingFromGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->RemoveFromLayer(widget);
}
