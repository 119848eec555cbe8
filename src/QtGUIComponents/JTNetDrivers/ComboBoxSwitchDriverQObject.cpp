#include "QtGUIComponents/JTNetDrivers/ComboBoxSwitchDriverQObject.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/ListDeltaSteps.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"

#include <QAbstractItemModel>

#include <algorithm>

cComboBoxSwitchDriverQObject::cComboBoxSwitchDriverQObject(cComboBoxWidget *widget, const char *name,
                                                           cExternalControllerManagerBase *manager)
    : QObject(widget), cSwitchBaseDriver(name, true), mWidget(widget), mManager(manager)
{
    if (widget == nullptr)
        return;
    if (name != nullptr)
        widget->setObjectName(QString::fromLocal8Bit(name));
    mItemCount = widget->count();
    connect(widget, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &cComboBoxSwitchDriverQObject::ComboIndexChanged);
    QAbstractItemModel *model = widget->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &cComboBoxSwitchDriverQObject::CountChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &cComboBoxSwitchDriverQObject::CountChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &cComboBoxSwitchDriverQObject::CountChanged);
    if (manager != nullptr)
        connect(widget, &cComboBoxWidget::UserControl, this, &cComboBoxSwitchDriverQObject::UserControl);
}

cComboBoxSwitchDriverQObject::~cComboBoxSwitchDriverQObject()
{
    // It goes with its combo box, outside any caller's lock; the dispatch
    // thread must not be polling the net object while it is removed.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

void cComboBoxSwitchDriverQObject::CountChanged()
{
    if (!mWidget.isNull())
        mItemCount = mWidget->count();
}

bool cComboBoxSwitchDriverQObject::HoldToItems(UBYTE &index) const
{
    const int count = mItemCount.load();
    if (count <= 0)
        return false;
    index = UBYTE(std::min(int(index), count - 1));
    return true;
}

void cComboBoxSwitchDriverQObject::SelectOnGuiThread()
{
    // The latest index is taken when the call runs, so writes that follow
    // each other quickly end on the last one without passing the others on.
    QPointer<cComboBoxWidget> widget = mWidget;
    QMetaObject::invokeMethod(
        this,
        [this, widget]() {
            if (!widget.isNull())
                widget->setCurrentIndex(int(mCurrentIndex.load()));
        },
        Qt::QueuedConnection);
}

void cComboBoxSwitchDriverQObject::SetValue(UBYTE value)
{
    if (!HoldToItems(value) || value == mCurrentIndex.load())
        return;
    mCurrentIndex = value;
    SelectOnGuiThread();
}

void cComboBoxSwitchDriverQObject::WriteSwitch(UBYTE value)
{
    if (mItemCount.load() <= 0)
        return;
    SetValue(value);
    mPosition = UWORD(mCurrentIndex.load() * 256);
}

void cComboBoxSwitchDriverQObject::WriteSwitchDelta(SWORD delta)
{
    const int count = mItemCount.load();
    if (count <= 0)
        return;
    const UWORD position = ListDeltaSteps::Apply(mPosition.load(), delta, count);
    mPosition = position;
    const UBYTE index = UBYTE(ListDeltaSteps::WholeIndex(position, count));
    if (index == mCurrentIndex.load())
        return;
    mCurrentIndex = index;
    SelectOnGuiThread();
}

void cComboBoxSwitchDriverQObject::ComboIndexChanged(int index)
{
    if (index == int(mCurrentIndex.load()))
        return;
    mCurrentIndex = UBYTE(index);
    mPosition = UWORD(index * 256);
}

void cComboBoxSwitchDriverQObject::UserControl(bool Value)
{
    if (mManager == nullptr || mWidget.isNull())
        return;
    if (mWidget->IsAttached() && !Value)
        mManager->DisconnectWidget(mWidget.data());
    else if (!mWidget->IsAttached() && Value)
        mManager->ConnectWidget(mWidget.data(), GetAudioObject() != nullptr ? GetAudioObject()->GetName() : nullptr,
                                SWITCH_DELTA_PARAMETER, 0, cExternalControllerManagerBase::DELTA_VALUE);
}
