// A row that stands for a UI channel, in one channel group of one matrix.
// It follows the channel through its change signals for its whole life.
// GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

class cAudioSendPoint;
class cChannel;

class cChannelIORow : public cIORow
{
    Q_OBJECT
public:
    cChannelIORow(cChannel *channel, ePatchingMatrixType type, ePatchScreenGroupings grouping,
                  QObject *parent = nullptr);

    cChannel *GetChannel() const;
    // The source this row patches: source A to D for groups 0 to 3, the
    // channel's current source otherwise.
    cAudioSendPoint *GetInputSource() const;

    QString Name() const override;
    QString ShortName() const override;
    QString part() const override;
    bool Stereo() const override;
    bool LeftHandSide() const override;
    QColor Colour() const override;
    bool Visible() const override;
    eAudioSourceType SourceType() const override;
    UBYTE SourceNumber() const override;
    bool Assigned() const override;
    QObject *raw() const override;
    ePatchScreenGroupings Grouping() const override { return mGrouping; }
    cSocketProxy *lookupAssignment() const override;
    QString AssignmentString() const override;
    QString ChannelNumber() const override;
    bool virtualInputActive() const override;
    void setVirtualInputActive(bool active) override;
    QObject *channel() const override { return mObject; }

private:
    ePatchingMatrixType MatrixType() const { return ePatchingMatrixType(mTypeOrOutput); }

    ePatchScreenGroupings mGrouping;
};
