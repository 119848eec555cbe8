// A text parameter (a strip's name or top line) bound to QML through a
// cStringNetObject. A text set here is sent at once; a received text
// arrives through the object's StringChanged, queued to the GUI thread, and
// is not sent back. GUI thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"

#include <QObject>
#include <QString>

class cStringNetObject;

class cQtSignalSlotStringDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue NOTIFY ValueChanged)
public:
    explicit cQtSignalSlotStringDriver(const char *name = nullptr);
    ~cQtSignalSlotStringDriver() override;

    // An empty name does nothing; a second name replaces the first object
    // (traced). A text set before the name is not sent.
    void setNetObjectName(const QString &name);
    QString netObjectName() const;
    const QString &GetValue() const { return mValue; }
    cStringNetObject *GetNetObject() const { return mNetObject.get(); }

signals:
    void ValueChanged();

public slots:
    void SetValue(QString Value);

private slots:
    void SetValueFromNetwork(QString Value);

private:
    QString mValue;
    tNetObjectPtr<cStringNetObject> mNetObject;
};
