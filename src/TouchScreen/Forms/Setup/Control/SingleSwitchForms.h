// The option panels of one switch: whether a key's LED shows inverted
// (cInvertLEDForm) and whether a general-purpose output is active
// (cLEDOnOffForm). A state change, by the user or by a setter, emits
// FormControlsChanged; a setter to the current state signals nothing.
// GUI thread.
#pragma once

#include <QWidget>

class cSwitchWidget;

class cSingleSwitchForm : public QWidget
{
    Q_OBJECT
public:
    cSwitchWidget *GetSwitch() const { return mSwitchWidget; }

signals:
    void FormControlsChanged();

protected:
    cSingleSwitchForm(const QString &off, const QString &on, QWidget *parent);
    void SetSwitchOn(bool on);
    bool IsSwitchOn() const;

private:
    cSwitchWidget *mSwitchWidget = nullptr;
};

class cInvertLEDForm : public cSingleSwitchForm
{
    Q_OBJECT
public:
    explicit cInvertLEDForm(QWidget *parent);

    bool GetLEDInvertState() const { return IsSwitchOn(); }
    void SetLEDInvertState(bool inverted) { SetSwitchOn(inverted); }
    // Not inverted.
    void Reset() { SetSwitchOn(false); }
};

class cLEDOnOffForm : public cSingleSwitchForm
{
    Q_OBJECT
public:
    explicit cLEDOnOffForm(QWidget *parent);

    bool GetLEDState() const { return IsSwitchOn(); }
    void SetLEDState(bool active) { SetSwitchOn(active); }
    // Output active.
    void Reset() { SetSwitchOn(true); }
};
