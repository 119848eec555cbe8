// What a form creates to bind a list box to a parameter: by list-box type
// it makes the switch driver (the selected index) or the continuous delta
// driver (the position), owns it, forwards links and values to it and
// deletes it under the dispatch lock when the list box announces its
// deletion. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>

class cExternalControllerManagerBase;
class cListboxCCDeltaDriverQObject;
class cListboxSwitchDriverQObject;
class cListboxWidget;
class cNetObject;

class cListboxControlDriverWrapper : public QObject
{
    Q_OBJECT
public:
    enum eListboxType : int
    {
        SWITCH = 0,
        CONTINUOUS_WITH_DELTAS = 1
    };

    // Another type makes no driver. The manager may be null.
    cListboxControlDriverWrapper(cListboxWidget *widget, const char *name, cExternalControllerManagerBase *manager,
                                 eListboxType type);
    ~cListboxControlDriverWrapper() override;

    // The named parameter drives the list box (both ways); without a driver
    // nothing happens.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    // Switch: selects the entry at once (sent on the next tick);
    // continuous: queued to the net object.
    void PostValue(int value);

    cListboxSwitchDriverQObject *GetSwitchDriver() const { return mSwitchDriver; }
    cListboxCCDeltaDriverQObject *GetDeltaDriver() const { return mDeltaDriver; }
    cNetObject *GetAudioObject() const;
    eListboxType GetType() const { return mType; }

private slots:
    void UserControlAboutToBeDeleted();

private:
    cListboxSwitchDriverQObject *mSwitchDriver = nullptr;
    cListboxCCDeltaDriverQObject *mDeltaDriver = nullptr;
    eListboxType mType;
};
