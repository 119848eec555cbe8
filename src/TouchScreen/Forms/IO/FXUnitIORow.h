// A row for one of the two outputs of an FX unit of the UI's FX rack.
// GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

class cAudioSendPoint;
class cFXUnit;

// Adapts a unit and one of its outputs to the common row interface. The base class holds both, the
// unit as mObject and the output as mTypeOrOutput. The assignment queries give fixed empty
// answers.
class cFXUnitIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(QString UnitName READ UnitName NOTIFY UnitNameChanged)
    Q_PROPERTY(QString OutputName READ OutputName CONSTANT)
    Q_PROPERTY(int numberOfFXOuts READ numberOfFXOuts CONSTANT)
public:
    // Also the stride of SourceNumber, so changing it renumbers the sources of every unit after
    // the first.
    static constexpr int NUMBER_OF_FX_OUTS = 2;

    cFXUnitIORow(cFXUnit *unit, int output, QObject *parent = nullptr);

    cFXUnit *GetUnit() const;
    // Counts from zero, while the names show it plus one: output 0 reads "OP1".
    int GetOutput() const { return mTypeOrOutput; }
    cAudioSendPoint *GetSendPoint() const;
    QString UnitName() const;
    QString OutputName() const;
    int numberOfFXOuts() const { return NUMBER_OF_FX_OUTS; }

    QString Name() const override;
    QString ShortName() const override;
    bool Stereo() const override { return false; }
    bool LeftHandSide() const override { return true; }
    QColor Colour() const override;
    bool Visible() const override { return true; }
    eAudioSourceType SourceType() const override { return SOURCE_FX_RETURN; }
    UBYTE SourceNumber() const override;
    bool Assigned() const override { return false; }
    QObject *raw() const override { return mObject; }
    ePatchScreenGroupings Grouping() const override { return PATCH_GROUP_RACK_FX; }
    cSocketProxy *lookupAssignment() const override { return nullptr; }
    QString AssignmentString() const override { return QString(); }

signals:
    // Follows a change of the unit's type. Name and ShortName hold only numbers and stay as they
    // are then.
    void UnitNameChanged(QString name);

private slots:
    void FXUnitTypeChanged();

private:
    int UnitNumber() const;
};
