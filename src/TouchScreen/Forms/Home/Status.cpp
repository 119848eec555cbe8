/*
 * Reports enter through the four status setters, which drop repeats and reports that mean nothing
 * yet, and decide whether a change counts as a first report. ChangeSide() then stores the value,
 * swaps the side's messages on the node, logs if asked and emits the signals. The messages are
 * made once, in the constructor, and are posted and withdrawn from then on.
 */
#include "TouchScreen/Forms/Home/Status.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Home/StatusMessage.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

// MakeMessages() reads mName and mDesiredScreenState, so it runs in the body, after the members
// are set.
cStatus::cStatus(const QString &name, const QString &aText, const QString &bText, eScreenState state, cSystemNode *node,
                 const QString &errorWord, const QString &recoveredWord, bool resetOnDismiss, bool eventLog)
    : QObject(node), mName(name), mAText(aText), mBText(bText), mHasRedundant(true), mNode(node),
      mDesiredScreenState(state), mEventLog(eventLog)
{
    MakeMessages(aText, bText, errorWord, recoveredWord, resetOnDismiss, true);
}

// Side B stays at DEVICE_UNKNOWN_REDUNDANT, the lowest value, so GetStatus() gives side A's
// status.
cStatus::cStatus(const QString &name, eDeviceStatus initial, eScreenState state, cSystemNode *node,
                 const QString &errorWord, const QString &recoveredWord, bool resetOnDismiss)
    : QObject(node), mName(name), mStatusA(initial), mNode(node), mDesiredScreenState(state)
{
    MakeMessages(QString(), QString(), errorWord, recoveredWord, resetOnDismiss, false);
}

// Starting from unknown makes the first accepted report a silent one.
cStatus::cStatus(const QString &name, eScreenState state, cSystemNode *node, const QString &errorWord,
                 const QString &recoveredWord, bool resetOnDismiss)
    : cStatus(name, DEVICE_UNKNOWN_REDUNDANT, state, node, errorWord, recoveredWord, resetOnDismiss)
{
}

cStatus::cStatus(const QString &name, eScreenState state, cSystemNode *node)
    : QObject(node), mName(name), mNode(node), mDesiredScreenState(state)
{
}

// The parent only owns the object; mNode stays null, so nothing is ever posted from here.
cStatus::cStatus(const QString &name, eDeviceStatus status, eScreenState state, QObject *parent)
    : QObject(parent), mName(name), mStatusA(status), mDesiredScreenState(state)
{
}

// The unnamed bool only tells this overload from the public one.
cStatus::cStatus(const QString &name, eDeviceStatus status, eScreenState state, QObject *parent, bool)
    : cStatus(name, status, state, parent)
{
}

cStatus::~cStatus() = default;

// With the name "Link", side "A" and word "lost", a redundant status gets "Link A lost" and a
// single one "Link lost". An empty word leaves its pointers null, which Post() and Withdraw()
// accept.
void cStatus::MakeMessages(const QString &aSide, const QString &bSide, const QString &errorWord,
                           const QString &recoveredWord, bool resetOnDismiss, bool redundant)
{
    const auto text = [&](const QString &side, const QString &word) {
        return redundant ? QStringLiteral("%1 %2 %3").arg(mName, side, word) : QStringLiteral("%1 %2").arg(mName, word);
    };
    if (!errorWord.isEmpty())
    {
        mAError =
            new cStatusMessage(text(aSide, errorWord), DEVICE_ERROR, mDesiredScreenState, this, false, resetOnDismiss);
        if (redundant)
            mBError = new cStatusMessage(text(bSide, errorWord), DEVICE_ERROR, mDesiredScreenState, this, true,
                                         resetOnDismiss);
    }
    if (!recoveredWord.isEmpty())
    {
        mARecovered = new cStatusMessage(text(aSide, recoveredWord), DEVICE_INFORMATION, mDesiredScreenState, this,
                                         false, resetOnDismiss);
        if (redundant)
            mBRecovered = new cStatusMessage(text(bSide, recoveredWord), DEVICE_INFORMATION, mDesiredScreenState, this,
                                             true, resetOnDismiss);
    }
}

void cStatus::Post(cStatusMessage *message)
{
    if (message != nullptr && mNode != nullptr)
        mNode->AddMessage(message);
}

void cStatus::Withdraw(cStatusMessage *message)
{
    if (message != nullptr && mNode != nullptr)
        mNode->RemoveMessage(message);
}

// The caller must have checked that the status differs from the stored one, as an equal value
// would be taken for a worsening. Going from DEVICE_ERROR (5) to DEVICE_OK (1) withdraws the error
// and posts the recovery; going back to 5 does the reverse, so a side never has both messages
// posted.
void cStatus::ChangeSide(bool sideB, eDeviceStatus status, bool firstReport)
{
    eDeviceStatus &stored = sideB ? mStatusB : mStatusA;
    cStatusMessage *error = sideB ? mBError : mAError;
    cStatusMessage *recovered = sideB ? mBRecovered : mARecovered;
    // Copied first, because stored is a reference to the member that the next line overwrites.
    const eDeviceStatus old = stored;
    stored = status;
    cStatusMessage *logged = nullptr;
    if (firstReport)
    {
        // A first report or a reset clears whatever the side had posted and posts nothing new.
        Withdraw(error);
        Withdraw(recovered);
        logged = recovered;
    }
    else if (status < old)
    {
        Withdraw(error);
        Post(recovered);
        logged = recovered;
    }
    else
    {
        Withdraw(recovered);
        Post(error);
        logged = error;
    }
    // Only the constructor for redundant statuses can switch mEventLog on.
    if (mEventLog && logged != nullptr)
        DIAGNOSTIC_TRACE("%s: %s", qPrintable(mEventPrepend), qPrintable(logged->GetName()));
    if (sideB)
        emit statusBChanged(stored);
    else
        emit statusAChanged(stored);
    // Comes after the side's own signal, for listeners to the combined status; the member already
    // holds the new value.
    emit statusChanged();
}

void cStatus::setStatusA(eDeviceStatus status)
{
    // An error on a side that is still unknown is dropped, so the side stays unknown until some
    // other status arrives.
    if (status == mStatusA || (status == DEVICE_ERROR && mStatusA == DEVICE_UNKNOWN_REDUNDANT))
        return;
    ChangeSide(false, status, status == DEVICE_UNKNOWN_REDUNDANT || mStatusA == DEVICE_UNKNOWN_REDUNDANT);
}

void cStatus::setStatusB(eDeviceStatus status)
{
    if (status == mStatusB || (status == DEVICE_ERROR && mStatusB == DEVICE_UNKNOWN_REDUNDANT))
        return;
    ChangeSide(true, status, status == DEVICE_UNKNOWN_REDUNDANT || mStatusB == DEVICE_UNKNOWN_REDUNDANT);
}

void cStatus::setStatusAFromBool(bool up)
{
    // Down is ignored while side A waits to sync, or is unknown on a redundant status. A single
    // status that is unknown does take it: it goes from 0 to 5 as a first report, showing the
    // error without posting a message.
    if (!up && (mStatusA == DEVICE_YET_TO_SYNC || (mStatusA == DEVICE_UNKNOWN_REDUNDANT && mHasRedundant)))
        return;
    const eDeviceStatus status = up ? DEVICE_OK : DEVICE_ERROR;
    if (status == mStatusA)
        return;
    // Leaving DEVICE_YET_TO_SYNC (4) for DEVICE_OK (1) is a drop in severity and would post a
    // recovery if it were not counted as a first report.
    ChangeSide(false, status, mStatusA == DEVICE_UNKNOWN_REDUNDANT || mStatusA == DEVICE_YET_TO_SYNC);
}

void cStatus::setStatusBFromBool(bool up)
{
    // Side B has to be reported up once before a down report counts.
    if (!up && mStatusB == DEVICE_UNKNOWN_REDUNDANT)
        return;
    const eDeviceStatus status = up ? DEVICE_OK : DEVICE_ERROR;
    if (status == mStatusB)
        return;
    ChangeSide(true, status, mStatusB == DEVICE_UNKNOWN_REDUNDANT);
}

void cStatus::setName(QString name)
{
    if (name == mName)
        return;
    mName = name;
    emit nameChanged(mName);
}

void cStatus::setHasRedundant(bool hasRedundant)
{
    // The flag also decides whether setStatusAFromBool() ignores a down report while side A is
    // unknown.
    if (hasRedundant == mHasRedundant)
        return;
    mHasRedundant = hasRedundant;
    emit hasRedundantChanged(mHasRedundant);
}

void cStatus::setDesiredScreenState(eScreenState state)
{
    if (state == mDesiredScreenState)
        return;
    mDesiredScreenState = state;
    emit desiredScreenStateChanged(mDesiredScreenState);
}
