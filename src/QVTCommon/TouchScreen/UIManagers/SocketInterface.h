// What the I/O screens and QML read of a connector, whether from the socket
// that carries it or from a proxy for its position: the properties both
// answer, their change signals and the setters the screens drive. What only
// one of them has, what is typed by the socket's own enums, and the signals
// of the properties each declares itself (a property's change signal must
// stand beside it) stay with that class. GUI thread.
#pragma once

#include <QObject>
#include <QString>

// Abstract: a subclass can be created only once it overrides every accessor and setter here.
// Bindings and connections made against this type work for either kind of object, because calls go
// through the virtual table.
class cSocketInterface : public QObject
{
    Q_OBJECT
public:
    // Properties marked CONSTANT have no change signal, so a binding reads them once and keeps the
    // answer. An implementation must hold those values steady for its whole life, even one that
    // switches to another socket. The others refresh in QML only when their NOTIFY signal is
    // emitted.
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ GetAssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(bool Polarity READ Polarity WRITE setPolarity NOTIFY PolarityChanged)
    Q_PROPERTY(bool PhantomPower READ PhantomPower WRITE setPhantomPower NOTIFY PhantomPowerChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool HasPolarity READ HasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool Exists READ Exists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ OtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(bool IsVodAzuvLocalSocket READ IsVodAzuvLocalSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalAnalogueSocket READ IsSurfaceLocalAnalogueSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalDigitalSocket READ IsSurfaceLocalDigitalSocket CONSTANT)
    Q_PROPERTY(bool IsVJOutputSocket READ IsVJOutputSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool IsStrondSocket READ IsStrondSocket NOTIFY IsStrondSocketChanged)
    Q_PROPERTY(bool IsVirtualSoundCheckSocket READ IsVirtualSoundCheckSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ SocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool VJStereoLink READ VJStereoLink WRITE setVJStereoLink NOTIFY VJStereoLinkChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QString virtualSource READ VirtualAssignmentDescription NOTIFY virtualSourceChanged)
    Q_PROPERTY(QString virtualOutputSource READ VirtualOutputSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ virtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY
                   virtualRecordSendActiveChanged)

    ~cSocketInterface() override;
    cSocketInterface(const cSocketInterface &) = delete;
    cSocketInterface &operator=(const cSocketInterface &) = delete;

    virtual int GetSocketIndex() const = 0;
    virtual bool Assigned() const = 0;
    // Returns a reference, so an implementation needs a stored string behind it, as cSocket has,
    // and not a temporary. Copy the text to keep it past the next change.
    virtual const QString &GetAssignmentsDescription() const = 0;
    virtual bool IsInput() const = 0;
    // False can also mean that there is nothing to read: cSocket answers false without a driver.
    // HasPolarity tells the two cases apart.
    virtual bool Polarity() const = 0;
    virtual bool PhantomPower() const = 0;
    virtual bool HasPreamp() const = 0;
    virtual bool HasPolarity() const = 0;
    virtual bool HasSRC() const = 0;
    virtual bool HasSRCBypass() const = 0;
    virtual bool IsSurfaceDigitalOut() const = 0;
    virtual bool Exists() const = 0;
    virtual bool OtherTypeFitted() const = 0;
    virtual bool IsVodAzuvLocalSocket() const = 0;
    virtual bool IsSurfaceLocalAnalogueSocket() const = 0;
    virtual bool IsSurfaceLocalDigitalSocket() const = 0;
    virtual bool IsVJOutputSocket() const = 0;
    virtual bool IsIOPortSocket() const = 0;
    virtual bool IsStrondSocket() const = 0;
    virtual bool IsVirtualSoundCheckSocket() const = 0;
    virtual bool SocketOutOfRange() const = 0;
    virtual bool VJStereoLink() const = 0;
    // Has no setter, unlike virtualRecordSendActive: an implementation works it out itself and
    // must emit virtualInputActiveChanged when the answer may differ.
    virtual bool virtualInputActive() const = 0;
    // This and the next text are returned by value, so they may be put together on each call.
    virtual QString VirtualAssignmentDescription() const = 0;
    virtual QString VirtualOutputSource() const = 0;
    virtual bool virtualRecordSendActive() const = 0;

signals:
    // No property names this signal, so it refreshes no binding by itself; a listener has to
    // connect to it and read what it needs.
    void SocketAudioChanged();
    void AssignedChanged(bool assigned);
    void AssignmentsDescriptionChanged(QString description);
    void PolarityChanged(bool polarity);
    void PhantomPowerChanged(bool phantomPower);
    // Carries no value; receivers call HasPreamp again.
    void HasPreampChanged();
    void HasPolarityChanged(bool hasPolarity);
    void HasSRCChanged(bool hasSRC);
    void HasSRCBypassChanged(bool hasSRCBypass);
    void ExistsChanged(bool exists);
    void VJStereoLinkChanged(bool stereoLink);
    void OtherTypeFittedChanged(bool otherTypeFitted);
    void IsStrondSocketChanged(bool isStrond);
    void SocketOutOfRangeChanged(bool outOfRange);
    void virtualInputActiveChanged();
    // Notifies two properties, virtualSource and virtualOutputSource, but carries one string.
    // Bindings read their own property again and so stay right; a handler that wants the output
    // text must read virtualOutputSource and not rely on the argument.
    void virtualSourceChanged(QString virtualSource);
    void virtualRecordSendActiveChanged(bool virtualRecordSendActive);

public slots:
    // These slots double as the WRITE side of the properties. Qt does not emit the change signal
    // after a write, so each override has to do it, or bindings keep showing the old value.
    virtual void setPolarity(bool Polarity) = 0;
    virtual void setPhantomPower(bool PhantomPower) = 0;
    virtual void setExists(bool exists) = 0;
    virtual void setOtherTypeFitted(bool otherTypeFitted) = 0;
    virtual void setSocketOutOfRange(bool outOfRange) = 0;
    virtual void setVJStereoLink(bool stereoLink) = 0;
    virtual void setVirtualRecordSendActive(bool VirtualRecordSendActive) = 0;

protected:
    // Protected, as only subclasses construct it. With the default null parent no QObject deletes
    // the object, so its creator must manage its lifetime.
    explicit cSocketInterface(QObject *parent = nullptr);
};
