// A row that stands for a UI channel, in one channel group of one matrix.
// Each of its change signals follows the channel's from the first time
// something listens to it (a shown row cell, a matrix placing its cells):
// most rows of the matrices are never shown. GUI thread.
#pragma once

#include "QVTCommon/ChannelMapperBase.h"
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
    // The same source of the channel's stereo partner; a mono channel's
    // own, traced, since only a pair has one.
    cAudioSendPoint *GetPairedInputSource() const;
    // Patches the row's channel: an input's source B, C or D for groups 1
    // to 3 and its source A for every other group, a mix's external input
    // (FX sends and the PAFL mixes take none); other kinds take nothing.
    void SetChannelSource(cAudioSendPoint *source, cAudioSendPoint *secondSource);
    // Patches `selection` (A to D) of an input, or the external input of a
    // mix that has one; FX sends, PAFL mixes and other kinds are left alone.
    static void SetChannelSource(cChannel *channel, eActiveInputSource selection, cAudioSendPoint *source,
                                 cAudioSendPoint *secondSource);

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

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    // The row's signals that follow the channel's, by bit of mFollowed.
    enum eFollowed
    {
        FOLLOWED_NAME,
        FOLLOWED_SHORT_NAME,
        FOLLOWED_STEREO,
        FOLLOWED_LEFT_HAND_SIDE,
        FOLLOWED_COLOUR,
        FOLLOWED_PART,
        FOLLOWED_VIRTUAL_INPUT,
        FOLLOWED_VISIBLE,
        FOLLOWED_ASSIGNED
    };

    ePatchingMatrixType MatrixType() const { return ePatchingMatrixType(mTypeOrOutput); }
    // Source A to D for groups 0 to 3; none for the other groups.
    eActiveInputSource GroupSource() const;
    cAudioSendPoint *InputSourceOf(const cChannel *channel) const;

    ePatchScreenGroupings mGrouping;
    quint32 mFollowed = 0;
};
