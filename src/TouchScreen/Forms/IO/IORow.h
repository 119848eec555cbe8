// One row of a patching matrix: what can be patched there (a channel, one
// output of an FX unit, one side of a PAFL bus or an input socket), as the
// QML row cells bind to it and the matrices ask it. A row never owns its
// object. GUI thread.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "TouchScreen/Forms/IO/PatchingMatrixTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

class cSocketProxy;

class cIORow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ Name NOTIFY NameChanged)
    Q_PROPERTY(QString ShortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString part READ part NOTIFY partChanged)
    Q_PROPERTY(bool Stereo READ Stereo NOTIFY StereoChanged)
    Q_PROPERTY(bool LeftHandSide READ LeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor Colour READ Colour NOTIFY ColourChanged)
    Q_PROPERTY(bool Visible READ Visible NOTIFY VisibleChanged)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentString READ AssignmentString NOTIFY AssignmentStringChanged)
    Q_PROPERTY(QString ChannelNumber READ ChannelNumber CONSTANT)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive WRITE setVirtualInputActive NOTIFY
                   virtualInputActiveChanged)
    Q_PROPERTY(QObject *raw READ raw CONSTANT)
    // The channel whose name and colour the row shows; null for FX unit,
    // PAFL and socket rows, which have no name and colour of their own here.
    Q_PROPERTY(QObject *channel READ channel CONSTANT)
public:
    cIORow(QObject *object, int typeOrOutput, QObject *parent);

    static QString GetChannelTypeName(ePatchScreenGroupings group);
    // The source type a channel of a strip type is patched as, and the
    // output matrix's group of such a channel.
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);
    static ePatchScreenGroupings GetOutputPatchSourceType(eChannelStripType type);

public slots:
    virtual QString Name() const = 0;
    virtual QString ShortName() const = 0;
    virtual QString part() const { return QString(); }
    virtual bool Stereo() const = 0;
    virtual bool LeftHandSide() const = 0;
    virtual QColor Colour() const = 0;
    virtual bool Visible() const = 0;
    virtual eAudioSourceType SourceType() const = 0;
    virtual UBYTE SourceNumber() const = 0;
    virtual bool Assigned() const = 0;
    virtual QObject *raw() const = 0;
    virtual ePatchScreenGroupings Grouping() const = 0;
    virtual cSocketProxy *lookupAssignment() const = 0;
    virtual QString AssignmentString() const = 0;
    virtual QString ChannelNumber() const { return QString(); }
    virtual bool virtualInputActive() const { return false; }
    virtual void setVirtualInputActive(bool) {}
    virtual QObject *channel() const { return nullptr; }

signals:
    void NameChanged(QString name);
    void ShortNameChanged(QString shortName);
    void partChanged(QString part);
    void StereoChanged(bool stereo);
    void LeftHandSideChanged(bool leftHandSide);
    void ColourChanged(QColor colour);
    void VisibleChanged(bool visible);
    void AssignedChanged(bool assigned);
    void AssignmentStringChanged(QString assignment);
    void virtualInputActiveChanged();

protected slots:
    void CheckAssigned();

protected:
    QObject *mObject;
    // The matrix type for channel and PAFL rows, the output for FX rows.
    int mTypeOrOutput;
};
