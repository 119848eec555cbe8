// What the input socket popup's controllers share: drivers of their own,
// named under the screen's prefix, that follow one socket at a time, and
// the socket's scene-recall safe. Linking to a socket first removes the
// links to the one before; unlinking removes the links that linking made,
// as often as it is called, until another socket is linked. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/IO/SocketControlLink.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class cQtSignalSlotSwitchDriver;
class cSocket;
class cSocketProxy;

class cSocketController : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool safe READ safe WRITE setSafe NOTIFY safeChanged)
public:
    // Every few reads of a switch reach its driver.
    static constexpr UBYTE SWITCH_READ_REPORT_PERIOD = 50;

    ~cSocketController() override;
    cSocketController(const cSocketController &) = delete;
    cSocketController &operator=(const cSocketController &) = delete;

    bool safe() const;
    bool IsLinked() const { return mLinked; }
    // The socket last linked; it stays after unlink().
    cSocketProxy *GetLinkedSocket() const;
    const std::vector<sSocketControlLink> &GetLinks() const { return mLinks; }
    cQtSignalSlotSwitchDriver *GetSafeDriver() const { return mSafeDriver.get(); }

public slots:
    // Null leaves the controller unlinked.
    void link(cSocketProxy *Socket);
    void unlink();
    void setSafe(bool safe);

signals:
    void safeChanged(bool safe);

protected:
    cSocketController(const cControlData &controlData, const char *safeName, QObject *parent);

    // A switch with its own net object under the screen's prefix; what the
    // linked parameter sends it comes out through `changed`.
    std::unique_ptr<cQtSignalSlotSwitchDriver> MakeSwitch(const char *name, std::function<void(bool)> changed);
    // A value the user chose; true when it differs from the driver's, which
    // then takes it and passes it on to the linked parameter.
    static bool Write(cQtSignalSlotSwitchDriver *driver, bool on);
    static sSocketControlLink SwitchLink(const cQtSignalSlotSwitchDriver *driver, const std::string &object,
                                         UWORD parameter);
    // The safe's link, for a socket that keeps one: an input that could
    // have a preamp or that sits on a remote I/O link.
    void AddSafeLink(const cSocketProxy &proxy, const cSocket &socket, std::vector<sSocketControlLink> &links) const;

    // The links of a socket, read from the socket its proxy's key names.
    virtual void CollectLinks(const cSocketProxy &proxy, const cSocket &socket,
                              std::vector<sSocketControlLink> &links) const = 0;

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSafeDriver;
    QPointer<cSocketProxy> mSocket;
    // The links made for the stored socket; unlink() removes these, even
    // when the socket itself has gone since.
    std::vector<sSocketControlLink> mLinks;
    bool mStored = false;
    bool mLinked = false;
};
