// One status line of the home screen's system tree: a name and one or two
// indicators (the A and B sides of a redundant link, the two supplies).
// Reports (up or down, or a severity) become messages on the owning node:
// a side that fails after it has worked posts its error message, and its
// recovered message replaces that when it works again; first reports and
// resets are not announced. GUI thread.
#pragma once

#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <QObject>
#include <QString>

class cStatusMessage;
class cSystemNode;

class cStatus : public QObject
{
    Q_OBJECT
public:
    // In severity order: a higher number is worse.
    enum eDeviceStatus
    {
        DEVICE_UNKNOWN_REDUNDANT = 0,
        DEVICE_OK = 1,
        DEVICE_INFORMATION = 2,
        DEVICE_WARNING = 3,
        DEVICE_YET_TO_SYNC = 4,
        DEVICE_ERROR = 5,
        DEVICE_UPDATING = 6
    };
    Q_ENUM(eDeviceStatus)

    Q_PROPERTY(QString name READ GetName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString aText READ GetAText CONSTANT)
    Q_PROPERTY(QString bText READ GetBText CONSTANT)
    Q_PROPERTY(eDeviceStatus status READ GetStatus NOTIFY statusChanged)
    Q_PROPERTY(eDeviceStatus statusA READ GetStatusA NOTIFY statusAChanged)
    Q_PROPERTY(eDeviceStatus statusB READ GetStatusB NOTIFY statusBChanged)
    Q_PROPERTY(bool hasRedundant READ HasRedundant WRITE setHasRedundant NOTIFY hasRedundantChanged)
    Q_PROPERTY(eScreenState desiredScreenState READ GetDesiredScreenState WRITE setDesiredScreenState NOTIFY
                   desiredScreenStateChanged)

    // A redundant status, both sides unknown; with an error word, the side
    // messages "<name> <side> <word>" (errors), with a recovered word the
    // recovered ones (information).
    cStatus(const QString &name, const QString &aText, const QString &bText, eScreenState state, cSystemNode *node,
            const QString &errorWord, const QString &recoveredWord, bool resetOnDismiss, bool eventLog);
    // A single status starting at `initial`, with the messages
    // "<name> <word>".
    cStatus(const QString &name, eDeviceStatus initial, eScreenState state, cSystemNode *node, const QString &errorWord,
            const QString &recoveredWord, bool resetOnDismiss);
    cStatus(const QString &name, eScreenState state, cSystemNode *node, const QString &errorWord,
            const QString &recoveredWord, bool resetOnDismiss);
    // A single status without messages.
    cStatus(const QString &name, eScreenState state, cSystemNode *node);
    // A free-standing status: only ever listed, never changed.
    cStatus(const QString &name, eDeviceStatus status, eScreenState state, QObject *parent);
    ~cStatus() override;

    const QString &GetName() const { return mName; }
    const QString &GetAText() const { return mAText; }
    const QString &GetBText() const { return mBText; }
    // The worse side.
    eDeviceStatus GetStatus() const { return mStatusA > mStatusB ? mStatusA : mStatusB; }
    eDeviceStatus GetStatusA() const { return mStatusA; }
    eDeviceStatus GetStatusB() const { return mStatusB; }
    bool HasRedundant() const { return mHasRedundant; }
    eScreenState GetDesiredScreenState() const { return mDesiredScreenState; }
    cSystemNode *GetNode() const { return mNode; }
    cStatusMessage *GetAError() const { return mAError; }
    cStatusMessage *GetBError() const { return mBError; }
    cStatusMessage *GetARecovered() const { return mARecovered; }
    cStatusMessage *GetBRecovered() const { return mBRecovered; }
    const QString &GetEventPrepend() const { return mEventPrepend; }

public slots:
    void setName(QString name);
    void setStatusAFromBool(bool up);
    void setStatusBFromBool(bool up);
    void setStatusA(cStatus::eDeviceStatus status);
    void setStatusB(cStatus::eDeviceStatus status);
    void setHasRedundant(bool hasRedundant);
    void setDesiredScreenState(eScreenState state);
    void setEventPrepend(QString prepend) { mEventPrepend = prepend; }

signals:
    void nameChanged(QString text);
    void statusChanged();
    void statusAChanged(cStatus::eDeviceStatus status);
    void statusBChanged(cStatus::eDeviceStatus status);
    void hasRedundantChanged(bool hasRedundant);
    void desiredScreenStateChanged(eScreenState desiredScreenState);

protected:
    // For messages: a status with no node and no messages of its own.
    cStatus(const QString &name, eDeviceStatus status, eScreenState state, QObject *parent, bool);

private:
    void MakeMessages(const QString &aSide, const QString &bSide, const QString &errorWord,
                      const QString &recoveredWord, bool resetOnDismiss, bool redundant);
    // One side's change: store, withdraw and post, log, signal.
    void ChangeSide(bool sideB, eDeviceStatus status, bool firstReport);
    void Post(cStatusMessage *message);
    void Withdraw(cStatusMessage *message);

    QString mName;
    eDeviceStatus mStatusA = DEVICE_UNKNOWN_REDUNDANT;
    eDeviceStatus mStatusB = DEVICE_UNKNOWN_REDUNDANT;
    QString mAText;
    QString mBText;
    bool mHasRedundant = false;
    cSystemNode *mNode = nullptr;
    cStatusMessage *mAError = nullptr;
    cStatusMessage *mBError = nullptr;
    cStatusMessage *mARecovered = nullptr;
    cStatusMessage *mBRecovered = nullptr;
    eScreenState mDesiredScreenState = SCREEN_STATE_NOTHING;
    bool mEventLog = false;
    QString mEventPrepend;
};
