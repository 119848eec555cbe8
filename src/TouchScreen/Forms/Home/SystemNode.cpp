/*
 * Keeps one node's lists of statuses, messages and children, and works out the worst state among
 * them on demand. Nothing is cached: displayStatus and combinedStatus walk the lists at each call,
 * and combinedStatusChanged tells listeners when to read again. AddChild and AddChainedChild
 * forward that signal, so a change deep in the tree reaches the top node. The chained box is held
 * apart from the children, and the flattened list puts both in one sequence for display. Status
 * and message lists do not own their items.
 */
#include "TouchScreen/Forms/Home/SystemNode.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Home/StatusMessage.h"

namespace SystemNodeDetail
{
// Relies on the order of eDeviceStatus, where a higher value is more urgent.
cStatus::eDeviceStatus Worse(cStatus::eDeviceStatus a, cStatus::eDeviceStatus b)
{
    return b > a ? b : a;
}
} // namespace SystemNodeDetail

cSystemNode::cSystemNode(QObject *parent)
    : QObject(parent), mStatuses(new StatusModel), mMessages(new StatusModel), mChildren(new SystemNodeList),
      mFlattenedChildren(new SystemNodeList)
{
}

cSystemNode::~cSystemNode()
{
    // The models only list what belongs to others: they go first, so that
    // none of them takes an item down with it.
    for (StatusModel *model : {mStatuses, mMessages})
    {
        for (cStatus *item : model->toList())
            QObject::disconnect(item, nullptr, model, nullptr);
        delete model;
    }
    delete mChildren;
    delete mFlattenedChildren;
}

void cSystemNode::AddStatus(cStatus *status)
{
    // A status listed twice would also be connected twice and signal each change twice, so repeats
    // are ignored.
    if (status == nullptr || mStatuses->toList().contains(status))
        return;
    mStatuses->append(status);
    connect(status, &cStatus::statusChanged, this, &cSystemNode::combinedStatusChanged);
    emit combinedStatusChanged();
}

void cSystemNode::RemoveStatus(cStatus *status)
{
    if (status == nullptr || !mStatuses->toList().contains(status))
        return;
    mStatuses->remove(status);
    disconnect(status, &cStatus::statusChanged, this, &cSystemNode::combinedStatusChanged);
    emit combinedStatusChanged();
}

void cSystemNode::AddMessage(cStatus *message)
{
    if (message == nullptr || mMessages->toList().contains(message))
        return;
    // Unlike a status, a message is not connected to the roll-up here. Comparing before and after
    // means that a message milder than the present state raises no signal.
    const cStatus::eDeviceStatus before = combinedStatus();
    mMessages->append(message);
    if (combinedStatus() != before)
        emit combinedStatusChanged();
}

void cSystemNode::RemoveMessage(cStatus *message)
{
    if (message == nullptr || !mMessages->toList().contains(message))
        return;
    const cStatus::eDeviceStatus before = combinedStatus();
    mMessages->remove(message);
    if (combinedStatus() != before)
        emit combinedStatusChanged();
}

void cSystemNode::DiscardMessage(cStatus *message)
{
    // Taken off the list before any deletion, so that the model never lists a message that is due
    // to go. deleteLater then lets handlers still working with the message finish.
    RemoveMessage(message);
    // Only a notification posted with no owning status is this node's to
    // delete; a plain status listed as a message is kept by its node kind,
    // which lists it again.
    auto *notification = qobject_cast<cStatusMessage *>(message);
    if (notification != nullptr && notification->GetOwner() == nullptr)
        notification->deleteLater();
}

void cSystemNode::UpdateFlattenedChildren()
{
    // Rebuilt from scratch, each child followed directly by its chained box. Children A and B with
    // a box C behind A give A, C, B.
    mFlattenedChildren->clear();
    for (cSystemNode *child : mChildren->toList())
    {
        mFlattenedChildren->append(child);
        if (child->GetChainedChild() != nullptr)
            mFlattenedChildren->append(child->GetChainedChild());
    }
    emit visibleChanged();
}

void cSystemNode::AddChild(cSystemNode *child)
{
    if (child == nullptr)
        return;
    mChildren->append(child);
    const QList<cSystemNode *> &children = mChildren->toList();
    // Positions are reassigned for the whole list, because the former last child becomes a middle
    // one. The test for last comes first, so a single child gets LastTab, not FirstTab; three
    // children get first, middle, last.
    for (int i = 0; i < children.size(); ++i)
        children[i]->setTabPosition(i == children.size() - 1 ? LastTab : i == 0 ? FirstTab : MiddleTab);
    connect(child, &cSystemNode::visibleChanged, this, &cSystemNode::visibleChanged);
    connect(child, &cSystemNode::combinedStatusChanged, this, &cSystemNode::combinedStatusChanged);
    UpdateFlattenedChildren();
}

void cSystemNode::AddChainedChild(cSystemNode *chained)
{
    if (chained == nullptr)
        return;
    // Reparenting ties the chained box's lifetime to this node.
    chained->setParent(this);
    // Only a node of the named class, or one derived from it, is recorded as the chained parent.
    // This comes before UpdateStatuses, so that an override can already read it.
    chained->setChainedParent(inherits("cPXSystemNode") ? this : nullptr);
    chained->UpdateStatuses();
    chained->setDepth(mDepth + 1);
    chained->setTabPosition(LastTab);
    mChainedChild = chained;
    connect(chained, &cSystemNode::combinedStatusChanged, this, &cSystemNode::combinedStatusChanged);
    UpdateFlattenedChildren();
    emit chainedChildChanged(mFlattenedChildren);
}

// The state of this box alone, without the chained one. Existence overrides the lists: a node that
// doesn't exist reads OK whatever its lines say, and one that existed but is gone reads as an
// error.
cStatus::eDeviceStatus cSystemNode::displayStatus() const
{
    using namespace SystemNodeDetail;
    if (mExistance == DoesntExist)
        return cStatus::DEVICE_OK;
    if (mExistance == Existed)
        return cStatus::DEVICE_ERROR;
    cStatus::eDeviceStatus worst = cStatus::DEVICE_OK;
    for (const cStatus *status : mStatuses->toList())
        worst = Worse(worst, status->GetStatus());
    for (const cStatus *message : mMessages->toList())
        worst = Worse(worst, message->GetStatus());
    for (const cSystemNode *child : mChildren->toList())
        worst = Worse(worst, child->combinedStatus());
    return worst;
}

// Adds the chained box, so that a parent sees a fault there while this node's displayStatus stays
// unaffected by it.
cStatus::eDeviceStatus cSystemNode::combinedStatus() const
{
    using namespace SystemNodeDetail;
    cStatus::eDeviceStatus status = displayStatus();
    if (mChainedChild != nullptr)
        status = Worse(status, mChainedChild->combinedStatus());
    return status;
}

// Each round picks one entry of the list, asks for focus on it and goes on with its children. It
// ends at an empty list or when the pick is OK or merely unknown.
void cSystemNode::FocusWorstChild(SystemNodeList *list)
{
    while (list != nullptr && list->count() > 0)
    {
        cSystemNode *candidate = list->at(0);
        for (cSystemNode *entry : list->toList())
        {
            const cStatus::eDeviceStatus status = entry->combinedStatus();
            // The strict comparison keeps the earliest of equally bad entries. An updating entry
            // never displaces the candidate, and the first error to displace it ends the scan.
            if (status != cStatus::DEVICE_UPDATING && status > candidate->combinedStatus())
            {
                candidate = entry;
                if (status == cStatus::DEVICE_ERROR)
                    break;
            }
        }
        cSystemNode *chained = candidate->GetChainedChild();
        // A candidate's combined state already includes its chained box, so this holds when the
        // box accounts for the worst state. If the candidate itself is OK and the box has an
        // error, both combine to an error and the focus goes to the box.
        if (chained != nullptr && chained->combinedStatus() >= candidate->combinedStatus())
            candidate = chained;
        const cStatus::eDeviceStatus status = candidate->combinedStatus();
        if (status == cStatus::DEVICE_OK || status == cStatus::DEVICE_UNKNOWN_REDUNDANT)
            return;
        TRACE("WorstSoFar is %s %s", qPrintable(candidate->GetName()), qPrintable(candidate->GetSubtitle()));
        emit candidate->requestFocus();
        list = candidate->GetChildren();
    }
}

void cSystemNode::SetEditorOffline(bool offline)
{
    for (cSystemNode *child : mChildren->toList())
        child->SetEditorOffline(offline);
    if (mChainedChild != nullptr)
        mChainedChild->SetEditorOffline(offline);
}

void cSystemNode::acknowledgeMessage(cStatusMessage *message)
{
    if (message != nullptr)
    {
        // Unlisted first, then dismissed, which may change the owner's status. Only an ownerless
        // message is deleted; an owned one may be posted again by its status.
        RemoveMessage(message);
        message->dismiss();
        if (message->GetOwner() == nullptr)
            message->deleteLater();
    }
    emit combinedStatusChanged();
}

void cSystemNode::clearMessages()
{
    // Each pass removes the last message, so the count falls until the loop ends.
    while (mMessages->count() > 0)
        DiscardMessage(mMessages->at(mMessages->count() - 1));
}

void cSystemNode::setName(QString name)
{
    // An unchanged value raises no signal, here and in the setters below, which saves bound views
    // from needless updates.
    if (name == mName)
        return;
    mName = name;
    emit nameChanged(mName);
}

void cSystemNode::setSubtitle(QString subtitle)
{
    if (subtitle == mSubtitle)
        return;
    mSubtitle = subtitle;
    emit subtitleChanged(mSubtitle);
}

void cSystemNode::setDepth(int depth)
{
    if (depth == mDepth)
        return;
    mDepth = depth;
    for (cSystemNode *child : mChildren->toList())
        child->setDepth(depth + 1);
    emit depthChanged(mDepth);
}

void cSystemNode::setTabPosition(eTabPosition position)
{
    if (position == mTabPosition)
        return;
    mTabPosition = position;
    emit tabPositionChanged(mTabPosition);
}

void cSystemNode::setExistance(eExistance existance)
{
    if (existance == mExistance)
        return;
    mExistance = existance;
    emit existanceChanged(mExistance);
    // Existence decides displayStatus, so the roll-up has to be read again too.
    emit combinedStatusChanged();
}

void cSystemNode::setDescription(QString description)
{
    if (description == mDescription)
        return;
    mDescription = description;
    emit descriptionChanged(mDescription);
}

void cSystemNode::setChainedParent(cSystemNode *parent)
{
    mChainedParent = parent;
}
