// A row for one side of a PAFL bus. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

class cPAFLObject;

// The getters use the PAFL object without a null check, so it must be valid and outlive the row.
class cPAFLIORow : public cIORow
{
    Q_OBJECT
public:
    cPAFLIORow(cPAFLObject *pafl, ePatchingMatrixType type, QObject *parent = nullptr);

    cPAFLObject *GetPAFL() const;

    QString Name() const override;
    QString ShortName() const override;
    QString part() const override;
    // True for both sides, since a row is one half of a pair; LeftHandSide() tells which half.
    bool Stereo() const override { return true; }
    bool LeftHandSide() const override;
    QColor Colour() const override;
    bool Visible() const override;
    eAudioSourceType SourceType() const override { return SOURCE_PAFL; }
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    // Header regions use this pointer as the key when they look up a row by its data object.
    QObject *raw() const override { return mObject; }
    ePatchScreenGroupings Grouping() const override;
    cSocketProxy *lookupAssignment() const override;
    QString AssignmentString() const override;
};
