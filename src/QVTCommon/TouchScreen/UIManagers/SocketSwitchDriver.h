// The one-byte switch a socket keeps for each of its phantom power,
// polarity and stereo-link states, and a channel for its mute, DCA mute,
// force-zero, MCA and virtual-input states: a net object of its own, linked
// to the rack's or the surface's object that really holds the state. The drivers
// themselves belong to the widget bindings, above this layer; they install
// a factory at start (SetFactory), and Create answers null without one.
// GUI thread; the factory is set before any socket is built.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>

#include <functional>
#include <memory>

class QString;

class cSocketSwitchDriver : public QObject
{
    Q_OBJECT
public:
    using tFactory = std::function<std::unique_ptr<cSocketSwitchDriver>(const QString &name)>;

    // Sockets create their drivers with this read-report period, ticked.
    static constexpr UBYTE READ_REPORT_PERIOD = 50;

    static void SetFactory(tFactory factory);
    // Null, with a trace, when no factory is installed.
    static std::unique_ptr<cSocketSwitchDriver> Create(const QString &name);

    ~cSocketSwitchDriver() override;

    virtual bool GetValue() const = 0;
    // Stores the value; a changed one reaches the linked objects.
    virtual void SetValue(bool value) = 0;
    // Links (or with `remove` unlinks) the named object's parameter to the
    // switch, synchronised and both ways.
    virtual void Link(const char *objectName, UWORD parameter, bool remove) = 0;
    // The same with the sync request and the way back chosen; a driver
    // that cannot choose links as Link does.
    virtual void LinkWith(const char *objectName, UWORD parameter, bool remove, bool sync, bool bidirectional)
    {
        (void)sync;
        (void)bidirectional;
        Link(objectName, parameter, remove);
    }
    // The byte itself, for switches of a few states.
    virtual int GetIntegerValue() const { return GetValue() ? 1 : 0; }
    virtual void SetIntegerValue(int value) { SetValue(value != 0); }

signals:
    // A value from a linked object; may be emitted on the dispatch thread.
    void ValueChanged(bool value);
    // The same report as the byte; emitted beside ValueChanged.
    void IntegerValueChanged(int value);

protected:
    cSocketSwitchDriver() = default;
};
