// A QML list selection with its own QML list box driver: the driver maps
// list indexes to the value bytes of a switch parameter, and a model holds
// one description per entry for the QML list. It can be taken over by an
// external controller (as deltas on 0x1001). GUI thread.
#pragma once

#include "QVTQtGUIComponents/QmlBackEnds/QMLUserControl.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQmlVariantListModel;

class cQMLListBoxBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QObject *descriptions READ GetDescriptions CONSTANT)
    Q_PROPERTY(QString currentDescription READ GetCurrentDescription NOTIFY currentDescriptionChanged)
    Q_PROPERTY(int value READ GetValue WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString netObjectName READ GetNetObjectName CONSTANT)
public:
    static constexpr UBYTE READ_REPORT_PERIOD = 50;

    // The driver is created with `Parent` as its QObject parent.
    cQMLListBoxBackend(const char *ObjectName, const QStringList &Descriptions, const QList<UBYTE> &Values,
                       const cControlData &controlData, QObject *Parent = nullptr);
    ~cQMLListBoxBackend() override;

    int GetCurrentIndex() const;
    QObject *GetDescriptions() const;
    QQmlVariantListModel *GetDescriptionsModel() const { return mDescriptions; }
    // The description at the current index; an index past the list is
    // traced and gives an empty text, as does a negative one (untraced).
    QString GetCurrentDescription() const;
    int GetValue() const;
    QString GetNetObjectName() const;
    cQtSignalSlotListBoxDriver *GetDriver() const { return mDriver; }

    // A bidirectional switch link of the driver's value.
    void Link(const char *ObjectName, UWORD Parameter, UBYTE Remove, UBYTE Sync);
    void AddItem(UBYTE Value, const QString &Description);
    void Clear();

signals:
    void currentIndexChanged(int index);
    void currentDescriptionChanged(const QString &description);
    void valueChanged(UBYTE value);

public slots:
    void setCurrentIndex(int index);
    void setValue(int value);
    // Attaches the driver's object to the external control (deltas on
    // 0x1001), or detaches a connected control.
    void requestToggleExternalControl();
    void requestDisconnectExternalControl();

private slots:
    void driverValueChanged();

private:
    QPointer<cQtSignalSlotListBoxDriver> mDriver;
    QQmlVariantListModel *mDescriptions;
};
