// Hands a parameter's value and units texts to the widgets that show them.
// The texts are emitted on the object's own (GUI) thread.
#pragma once

#include <QObject>
#include <QString>

class cValueInterpreterQObject : public QObject
{
    Q_OBJECT
public:
    explicit cValueInterpreterQObject(QObject *parent = nullptr) : QObject(parent) {}

    // GUI thread: emits the texts of the current value, then ValueChanged().
    virtual void Broadcast() = 0;

signals:
    void ValueTextChanged(QString ValueText);
    void UnitsTextChanged(QString UnitsText);
    void ValueChanged();
};
