// The object a form creates to bind a switch control to a switch parameter:
// it creates and owns the driver, forwards links to it, re-announces the
// states the network writes, and deletes the driver (under the dispatch
// lock) when the control announces its deletion. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>

class cNetObject;
class cSwitchControl;
class cSwitchControlObject;
class cSwitchControlWidget;
class cSwitchWidgetDriver;

class cSwitchControlDriverWrapper : public QObject
{
    Q_OBJECT
public:
    cSwitchControlDriverWrapper(cSwitchControlWidget *widget, const char *name);
    cSwitchControlDriverWrapper(cSwitchControlObject *object, const char *name);
    ~cSwitchControlDriverWrapper() override;

    // The named switch parameter and this control follow each other.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, UBYTE sync);
    cNetObject *GetAudioObject() const;
    cSwitchWidgetDriver *GetDriver() const { return mDriver; }

signals:
    void Pressed(UBYTE Pressed);

protected:
    // For derived wrappers that install a driver of their own.
    explicit cSwitchControlDriverWrapper(QObject *parent);
    void InstallDriver(cSwitchWidgetDriver *driver);

protected slots:
    void SwitchControlAboutToBeDeleted();

private:
    void Create(cSwitchControl *control, const char *name);

    cSwitchWidgetDriver *mDriver = nullptr;
};
