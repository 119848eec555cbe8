/*
 * Ties a list box to net objects in two ways: by the index of its selected entry, or by its
 * position as a word from 0 to 0xFFFF. A new index goes from the list box to the base driver, and
 * values for the list box arrive through SelectIndex, WriteControllerValue or
 * WriteControllerDelta. Both drivers answer the connection signals of the list box through
 * RequestConnection, which attaches it to the external controller or detaches it. Each driver
 * takes its net object down in its own destructor.
 */
#include "QVTQtGUIComponents/ListboxDrivers.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/ContinuousControllerDeltaSteps.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ListboxDriversDetail
{
const char *NetObjectName(const cAudioDriver &driver)
{
    return driver.GetAudioObject() != nullptr ? driver.GetAudioObject()->GetName() : nullptr;
}

// The connection slots of both drivers: toggle attaches a detached list box
// and detaches an attached one; the requests only attach or only detach.
enum eConnectionRequest
{
    TOGGLE,
    CONNECT,
    DISCONNECT
};

// CONNECT on an attached list box and DISCONNECT on a detached one do nothing, so repeated
// requests do no harm. The name and parameter matter only for attaching.
void RequestConnection(cExternalControllerManagerBase *manager, cListboxWidget *widget, const char *name,
                       UWORD parameter, eConnectionRequest request)
{
    if (manager == nullptr || widget == nullptr)
        return;
    const bool connected = widget->IsControlConnected();
    if (connected && request != CONNECT)
        manager->DisconnectWidget(widget);
    else if (!connected && request != DISCONNECT)
        manager->ConnectWidget(widget, name, parameter, 0, cExternalControllerManagerBase::DELTA_VALUE);
}
} // namespace ListboxDriversDetail

cListboxSwitchDriverQObject::cListboxSwitchDriverQObject(cListboxWidget *widget, const char *name,
                                                         cExternalControllerManagerBase *manager)
    : cListSwitchDriverBase(widget, name, manager), mWidget(widget), mListbox(widget)
{
    if (widget == nullptr)
        return;
    // This replaces the object name the list box had, for instance one given by its selector.
    if (name != nullptr)
        widget->setObjectName(QString::fromLocal8Bit(name));
    connect(widget, &cListboxWidget::SelectedItemChanged, this,
            &cListboxSwitchDriverQObject::ListSelectionIndexChanged);
    connect(widget, &cUserControl::ToggleConnection, this, &cListboxSwitchDriverQObject::ToggleConnection);
    connect(widget, &cUserControl::ConnectionRequested, this, &cListboxSwitchDriverQObject::ConnectionRequested);
    connect(widget, &cUserControl::DisconnectionRequested, this,
            &cListboxSwitchDriverQObject::DisconnectionRequested);
}

cListboxSwitchDriverQObject::~cListboxSwitchDriverQObject()
{
    // Done here, while the members and overrides of this class still exist; by the time the base
    // destructor runs they are gone.
    DestroyNetObject();
}

int cListboxSwitchDriverQObject::ItemCount() const
{
    return mListbox != nullptr ? mListbox->Count() : 0;
}

// If the list box reports the change, it comes back through ListSelectionIndexChanged to the base
// driver.
void cListboxSwitchDriverQObject::SelectIndex(int index)
{
    if (!mWidget.isNull())
        mWidget->SetSelectedIndex(index, true);
}

void cListboxSwitchDriverQObject::ListSelectionIndexChanged()
{
    if (!mWidget.isNull())
        WidgetIndexChanged(mWidget->GetSelectedIndex());
}

void cListboxSwitchDriverQObject::ToggleConnection()
{
    ListboxDriversDetail::RequestConnection(GetManager(), mWidget.data(), GetNetObjectName(),
                                            cSwitchObject::M_SWITCH_DELTA, ListboxDriversDetail::TOGGLE);
}

void cListboxSwitchDriverQObject::ConnectionRequested()
{
    ListboxDriversDetail::RequestConnection(GetManager(), mWidget.data(), GetNetObjectName(),
                                            cSwitchObject::M_SWITCH_DELTA, ListboxDriversDetail::CONNECT);
}

void cListboxSwitchDriverQObject::DisconnectionRequested()
{
    ListboxDriversDetail::RequestConnection(GetManager(), mWidget.data(), GetNetObjectName(),
                                            cSwitchObject::M_SWITCH_DELTA, ListboxDriversDetail::DISCONNECT);
}

cListboxCCDeltaDriverQObject::cListboxCCDeltaDriverQObject(cListboxWidget *widget, const char *name,
                                                           cExternalControllerManagerBase *manager)
    : QObject(widget), cContinuousControllerWithDeltaDriver(name, 0, 0xFFFF, false, name != nullptr),
      mWidget(widget), mListbox(widget), mManager(manager)
{
    if (widget == nullptr)
        return;
    if (name != nullptr)
        widget->setObjectName(QString::fromLocal8Bit(name));
    connect(widget, &cUserControl::ToggleConnection, this, &cListboxCCDeltaDriverQObject::ToggleConnection);
    connect(widget, &cUserControl::ConnectionRequested, this, &cListboxCCDeltaDriverQObject::ConnectionRequested);
    connect(widget, &cUserControl::DisconnectionRequested, this,
            &cListboxCCDeltaDriverQObject::DisconnectionRequested);
}

cListboxCCDeltaDriverQObject::~cListboxCCDeltaDriverQObject()
{
    // The manager hears of the deletion only if this list box is its current widget, and before
    // the audio object is destroyed.
    if (mManager != nullptr && !mWidget.isNull() && mManager->GetCurrentWidget() == mWidget.data())
        mManager->WidgetDriverDeleted(mWidget.data());
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

UBYTE cListboxCCDeltaDriverQObject::ReadControllerTouched()
{
    return mListbox != nullptr && mListbox->IsDragging() ? 1 : 0;
}

UWORD cListboxCCDeltaDriverQObject::ReadControllerValue()
{
    if (mListbox == nullptr)
        return 0;
    const float position = mListbox->GetPosition();
    // Adding a half rounds to the nearest word: position 0.5 gives 32767.5 + 0.5 = 32768, and 1.0
    // gives 65535. Clamping comes before the cast, since 65536 would wrap to 0.
    return UWORD(ClampValue(int(std::trunc(65535.0f * position + 0.5f))));
}

void cListboxCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    if (mListbox != nullptr)
        mListbox->UpdateToPos(GetFloatForUWORD(value));
}

void cListboxCCDeltaDriverQObject::Move(int words, bool up)
{
    const UWORD before = ReadControllerValue();
    // Worked out in int, so the end of the range stops the move: 65000 + 6553 becomes 65535
    // instead of wrapping to a small value.
    const int moved = up ? std::min(int(before) + words, 0xFFFF) : std::max(int(before) - words, 0);
    WriteControllerValue(UWORD(moved));
    // A step too small to show in the position still moves one word.
    if (ReadControllerValue() != before)
        return;
    // The tests against both ends keep the one-word step from wrapping past 0 or 0xFFFF.
    if (up && before < 0xFFFF)
        WriteControllerValue(UWORD(before + 1));
    else if (!up && before > 0)
        WriteControllerValue(UWORD(before - 1));
}

void cListboxCCDeltaDriverQObject::WriteControllerDelta(SWORD delta)
{
    const int count = mListbox != nullptr ? mListbox->Count() : 0;
    // With no entries the division below would be by zero, and a single entry leaves nowhere to
    // move.
    if (count < 2 || delta == 0)
        return;
    // Ten entries give 6553 words each; the fraction is dropped.
    const int wordsPerItem = 0xFFFF / count;
    // Below as many items as a small range has counts, a delta count moves
    // whole items through a remainder of counts, as it moves whole values.
    if (count < cContinuousControllerDeltaSteps::SMALL_RANGE_COUNTS)
    {
        // The count is below SMALL_RANGE_COUNTS here, so the first quotient is at least 1.
        const int divisor = std::min(cContinuousControllerDeltaSteps::SMALL_RANGE_COUNTS / count,
                                     cContinuousControllerDeltaSteps::MAXIMUM_DIVISOR);
        mRemainder = SWORD(mRemainder + delta);
        // With a divisor of 4, a first delta of 3 is only stored; a second 3 makes 6, which moves
        // one entry and keeps 2. Downward it works alike, as division rounds toward zero: a
        // remainder of -5 moves one entry and keeps -1.
        if (-divisor < mRemainder && mRemainder < divisor)
            return;
        const int steps = mRemainder / divisor;
        Move(std::abs(steps) * wordsPerItem, delta > 0);
        mRemainder = SWORD(mRemainder % divisor);
        return;
    }
    // At least one entry is moved even where LargeRangeStep gives 0; the direction comes from the
    // sign of the delta alone.
    const int steps = std::max(cContinuousControllerDeltaSteps::LargeRangeStep(delta, count), 1);
    Move(steps * wordsPerItem, delta > 0);
}

// The controller is attached to the delta parameter, not to the absolute position.
void cListboxCCDeltaDriverQObject::ToggleConnection()
{
    ListboxDriversDetail::RequestConnection(mManager, mWidget.data(), ListboxDriversDetail::NetObjectName(*this),
                                            cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA,
                                            ListboxDriversDetail::TOGGLE);
}

void cListboxCCDeltaDriverQObject::ConnectionRequested()
{
    ListboxDriversDetail::RequestConnection(mManager, mWidget.data(), ListboxDriversDetail::NetObjectName(*this),
                                            cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA,
                                            ListboxDriversDetail::CONNECT);
}

// The name and parameter only fill the argument list here, as a DISCONNECT request does not use
// them.
void cListboxCCDeltaDriverQObject::DisconnectionRequested()
{
    ListboxDriversDetail::RequestConnection(mManager, mWidget.data(), ListboxDriversDetail::NetObjectName(*this),
                                            cContinuousControllerWithDelta::M_CONTINUOUS_CONTROLLER_DELTA,
                                            ListboxDriversDetail::DISCONNECT);
}
