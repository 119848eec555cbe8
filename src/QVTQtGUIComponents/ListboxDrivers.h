// Binds a list box to a parameter. cListboxSwitchDriverQObject: the
// selected index is a switch parameter (one byte), steppable by encoder
// deltas. cListboxCCDeltaDriverQObject: the list box's position is a
// continuous parameter over the full word range, stepped one item at a time
// by encoder deltas. Both hand the list box to an external (surface)
// controller through the manager, when one is given.
//
// Threads: the objects belong to the GUI thread; the read and write
// operations run on the dispatch thread. The switch driver works as
// cListSwitchDriverBase says; the continuous driver moves the list box through its any-thread
// UpdateToPos. Create and delete them under the dispatch lock.
#pragma once

#include "JTNet/Core/ContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/ListSwitchDriverBase.h"

#include <QObject>
#include <QPointer>

#include <atomic>

class cExternalControllerManagerBase;
class cListboxWidget;

class cListboxSwitchDriverQObject : public cListSwitchDriverBase
{
    Q_OBJECT
public:
    // The manager may be null. The list box takes the name as its own.
    cListboxSwitchDriverQObject(cListboxWidget *widget, const char *name, cExternalControllerManagerBase *manager);
    ~cListboxSwitchDriverQObject() override;

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

protected:
    int ItemCount() const override;
    void SelectIndex(int index) override;

private slots:
    void ListSelectionIndexChanged();

private:
    QPointer<cListboxWidget> mWidget;
    // For the dispatch thread, which may not use the QPointer; the driver
    // goes before the list box.
    cListboxWidget *mListbox;
};

class cListboxCCDeltaDriverQObject : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT
public:
    // The manager may be null. The list box takes the name as its own.
    cListboxCCDeltaDriverQObject(cListboxWidget *widget, const char *name, cExternalControllerManagerBase *manager);
    ~cListboxCCDeltaDriverQObject() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    void Move(int words, bool up);

    QPointer<cListboxWidget> mWidget;
    // For the dispatch thread, which may not use the QPointer; the driver
    // goes before the list box.
    cListboxWidget *mListbox;
    cExternalControllerManagerBase *mManager;
    SWORD mRemainder = 0;
};
