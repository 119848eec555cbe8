/*
 * Links a combo box and a switch parameter in both directions. A new index in the box goes to the
 * base through WidgetIndexChanged(), and the base selects an item through SelectIndex(). The item
 * count is copied into an atomic on each model change, so ItemCount() never touches the widget.
 */
#include "QtGUIComponents/JTNetDrivers/ComboBoxSwitchDriverQObject.h"

#include "JTNet/Core/SwitchObject.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

#include <QAbstractItemModel>

cComboBoxSwitchDriverQObject::cComboBoxSwitchDriverQObject(cComboBoxWidget *widget, const char *name,
                                                           cExternalControllerManagerBase *manager)
    : cListSwitchDriverBase(widget, name, manager), mWidget(widget)
{
    if (widget == nullptr)
        return;
    if (name != nullptr)
        widget->setObjectName(QString::fromLocal8Bit(name));
    // Taken before connecting, as items already present raise no signal.
    mItemCount = widget->count();
    connect(widget, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &cComboBoxSwitchDriverQObject::ComboIndexChanged);
    // Binds to the model in place now, so set the model before creating the driver.
    QAbstractItemModel *model = widget->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &cComboBoxSwitchDriverQObject::CountChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &cComboBoxSwitchDriverQObject::CountChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &cComboBoxSwitchDriverQObject::CountChanged);
    if (manager != nullptr)
        connect(widget, &cComboBoxWidget::UserControl, this, &cComboBoxSwitchDriverQObject::UserControl);
}

cComboBoxSwitchDriverQObject::~cComboBoxSwitchDriverQObject()
{
    // Done here, while this class's overrides and members still exist; the base destructor would
    // be too late.
    DestroyNetObject();
}

void cComboBoxSwitchDriverQObject::CountChanged()
{
    if (!mWidget.isNull())
        mItemCount = mWidget->count();
}

void cComboBoxSwitchDriverQObject::SelectIndex(int index)
{
    if (!mWidget.isNull())
        mWidget->setCurrentIndex(index);
}

void cComboBoxSwitchDriverQObject::ComboIndexChanged(int index)
{
    WidgetIndexChanged(index);
}

void cComboBoxSwitchDriverQObject::UserControl(bool Value)
{
    cExternalControllerManagerBase *manager = GetManager();
    if (manager == nullptr || mWidget.isNull())
        return;
    // Acting only on a difference makes repeated signals harmless.
    if (mWidget->IsAttached() && !Value)
        manager->DisconnectWidget(mWidget.data());
    else if (!mWidget->IsAttached() && Value)
        manager->ConnectWidget(mWidget.data(), GetNetObjectName(), cSwitchObject::M_SWITCH_DELTA, 0,
                               cExternalControllerManagerBase::DELTA_VALUE);
}
