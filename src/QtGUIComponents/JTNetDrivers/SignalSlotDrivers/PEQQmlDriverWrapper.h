// What QML creates for an EQ graph: it makes the PEQ net object once it
// knows both the object name and the number of bands, and owns it. GUI
// thread; the net object is made and deleted under the dispatch lock.
#pragma once

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"

#include <QObject>
#include <QString>

class cPEQQmlDriverWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numberOfBands READ numberOfBands WRITE setNumberOfBands NOTIFY numberOfBandsChanged)
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(cPEQNetObject *driver READ driver NOTIFY driverChanged)
public:
    // The longest net-object name the link commands carry.
    static constexpr int MAXIMUM_NAME = 127;

    explicit cPEQQmlDriverWrapper(QObject *parent = nullptr, int numberOfBands = 0, const char *name = nullptr);
    ~cPEQQmlDriverWrapper() override;

    int numberOfBands() const { return mNumberOfBands; }
    // Both are fixed once the net object exists (traced and ignored then).
    // A band count outside 1..255 or a name longer than the link commands
    // carry is refused with a trace.
    void setNumberOfBands(int bands);
    QString netObjectName() const { return mName; }
    void setNetObjectName(const QString &name);
    cPEQNetObject *driver() const { return mDriver; }

signals:
    void numberOfBandsChanged();
    void netObjectNameChanged();
    void driverChanged();

private:
    void CreateIfReady();

    int mNumberOfBands = 0;
    QString mName;
    cPEQNetObject *mDriver = nullptr;
};
