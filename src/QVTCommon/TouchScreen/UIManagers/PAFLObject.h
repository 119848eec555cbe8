// The PAFL buses as patch owners. Each side of a stereo PAFL bus is one
// row of the patching screens: its PAFL signal is a source that can feed
// outputs, and the first sixteen sides also take an external input. A
// PAFL object owns that side's points and tells the screens when their
// patching changes; the PAFL manager holds the twenty sides. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class cAudioSendReceivePointManager;

class cPAFLObject : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(QString ShortName READ GetShortName CONSTANT)
    Q_PROPERTY(bool Stereo READ IsStereo CONSTANT)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide CONSTANT)
    Q_PROPERTY(QColor Colour READ GetColour CONSTANT)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasExtInputAssigned READ HasExtInputAssigned NOTIFY HasExtInputAssignedChanged)
    Q_PROPERTY(bool IsAssignedToOutput READ IsAssignedToOutput NOTIFY IsAssignedToOutputChanged)
public:
    static constexpr int NUMBER_OF_SIDES = 20;
    // Sides from this one on have no external input.
    static constexpr int SIDES_WITH_INPUT = 16;

    cPAFLObject(QObject *parent, UBYTE side, cAudioSendReceivePointManager *points);
    ~cPAFLObject() override;

    UBYTE GetSide() const { return mSide; }
    QString GetName() const { return mName; }
    QString GetShortName() const { return mShortName; }
    bool IsStereo() const { return true; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    QColor GetColour() const { return mColour; }
    bool IsValid() const { return mValid; }

    // Valid while the side is below twice the rack's PAFL buses.
    void AssignIsValid(UBYTE numberOfPAFLBuses);
    // The source patched to the side's PAFL input; the unassigned source
    // for the sides without one.
    cAudioSendPoint *GetExtInputSendPoint() const;
    // The targets the side's PAFL signal feeds.
    QList<cAudioReceivePoint *> GetOutputReceivePoints() const;
    bool HasExtInputAssigned() const;
    bool IsAssignedToOutput() const;

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;

signals:
    void ReceivePointUpdated(cPAFLObject *object);
    void SendPointUpdated(cPAFLObject *object);
    void IsValidChanged(bool valid);
    void HasExtInputAssignedChanged(bool assigned);
    void IsAssignedToOutputChanged(bool assigned);

private:
    void ClaimParentage();

    UBYTE mSide;
    cAudioSendReceivePointManager *mPoints;
    QString mName;
    QString mShortName;
    QColor mColour;
    bool mValid = false;
    bool mLeftHandSide;
};

class cPAFLManager : public QObject
{
    Q_OBJECT
public:
    explicit cPAFLManager(cAudioSendReceivePointManager *points, UBYTE numberOfPAFLBuses = 0);

    // Null for a side of 20 or more.
    cPAFLObject *GetPAFLObject(UBYTE side) const;
    // Every side works out its validity again and says so, changed or not.
    void NewMixerConfiguration(UBYTE numberOfPAFLBuses);

private:
    QList<cPAFLObject *> mObjects; // children, side 0 first
};
