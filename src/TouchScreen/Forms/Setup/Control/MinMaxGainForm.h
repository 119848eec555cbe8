// The gain range option of a level soft key: a maximum and a minimum gain
// word (0x8000 = 0 dB, 256 per dB) from -40.0 to +10.0 dB. A user's move of
// one edit past the other carries the other with it; setters never move the
// other edit. The bottom of the range is handed on as 0, the word for off.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cLabeledComponent;
class cUserControlDriverWrapper;
class cValueWidget;

class cMinMaxGainForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr UWORD GAIN_MINIMUM = 0x5800; // -40.0 dB
    static constexpr UWORD GAIN_MAXIMUM = 0x8A00; // +10.0 dB

    cMinMaxGainForm(const QString &prefix, const cControlData &controlData, QWidget *parent);

    UWORD GetMinGain() const { return mMinGain > GAIN_MINIMUM ? mMinGain : 0; }
    UWORD GetMaxGain() const { return mMaxGain > GAIN_MINIMUM ? mMaxGain : 0; }
    // A word below the range (0 included) becomes its bottom.
    void SetMinGain(UWORD gain);
    void SetMaxGain(UWORD gain);
    // Maximum at the top, minimum at the bottom.
    void Reset();

    cValueWidget *GetMaxGainEdit() const { return mMaxGainEdit; }
    cValueWidget *GetMinGainEdit() const { return mMinGainEdit; }
    cUserControlDriverWrapper *GetMaxGainDriver() const { return mMaxGainDriver; }
    cUserControlDriverWrapper *GetMinGainDriver() const { return mMinGainDriver; }

signals:
    void MinGainChanged(UWORD Gain);
    void MaxGainChanged(UWORD Gain);
    void FormControlsChanged();

public slots:
    void MaxGainChanged();
    void MinGainChanged();

private:
    // The user, not a setter, moved this edit.
    bool MovedByUser(const cValueWidget *edit) const;
    // After a user's move of one edit: the other follows so that the
    // minimum stays at or below the maximum, and the panel tells of it.
    void KeepInOrder(bool maximumMoved);

    cLabeledComponent *mMaxGainComponent = nullptr;
    cLabeledComponent *mMinGainComponent = nullptr;
    cValueWidget *mMaxGainEdit = nullptr;
    cValueWidget *mMinGainEdit = nullptr;
    cUserControlDriverWrapper *mMaxGainDriver = nullptr;
    cUserControlDriverWrapper *mMinGainDriver = nullptr;
    UWORD mMaxGain = GAIN_MAXIMUM;
    UWORD mMinGain = GAIN_MINIMUM;
};
