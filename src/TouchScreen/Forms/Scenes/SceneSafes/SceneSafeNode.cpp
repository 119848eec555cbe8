/*
 * Keeps existence and four flags in step over a graph of nodes. A change set on a node is stored,
 * signalled and passed at once to its twins and members, while its parents only get a recompute
 * request: a pending bit plus an event, sent through the shared queue or Qt's event loop.
 * customEvent later works the parent's value out from its members, and a changed result climbs
 * further in the same way. mChildren and mTwins are mirrored on the other node by mHeldBy and
 * mTwinOf, and both sides have to change together.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeRecomputeQueue.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <type_traits>

namespace SceneSafeNode
{
// Each constructor calls this, yet the static's initialiser registers the names only once per
// process.
void RegisterTypes()
{
    // Headers signal their lines and spans as UWORD, which QML and queued
    // connections know only by this name.
    static const int types = (qRegisterMetaType<NodeList>("NodeList"), qRegisterMetaType<UWORD>("UWORD"),
                              qRegisterMetaType<cSceneSafeNode::eSceneSafeOn>("eSceneSafeOn"));
    Q_UNUSED(types);
}
} // namespace SceneSafeNode

cSceneSafeNode::cSceneSafeNode(QObject *parent) : QObject(parent), mThread(QThread::currentThread())
{
    SceneSafeNode::RegisterTypes();
}

cSceneSafeNode::cSceneSafeNode(QString &&name, bool exists, QObject *parent)
    : QObject(parent), mThread(QThread::currentThread()), mName(std::move(name)), mExists(exists), mOrphaned(false)
{
    SceneSafeNode::RegisterTypes();
}

// A column group becomes the QObject parent of its members and so deletes them; a row group only
// sets the link. A node can therefore sit in one group of each kind and still have a single owner.
// Null entries are skipped.
cSceneSafeNode::cSceneSafeNode(QString &&name, const NodeList &children, eOrientation orientation, bool exists,
                               QObject *parent)
    : QObject(parent), mThread(QThread::currentThread()), mName(std::move(name)), mExists(exists), mOrphaned(false)
{
    SceneSafeNode::RegisterTypes();
    mChildren.reserve(children.size());
    for (cSceneSafeNode *child : children)
    {
        if (child == nullptr)
            continue;
        Attach(child);
        if (orientation == Column)
        {
            child->setParent(this);
            child->mColumnParent = this;
        }
        else if (orientation == Row)
        {
            child->mRowParent = this;
        }
    }
    // Posted rather than run here, so that ExistenceChanged reaches the derived class's override
    // after construction. The existence pass settles the four flags as well, so one request is
    // enough.
    PostRecompute<Existance>();
}

cSceneSafeNode::~cSceneSafeNode()
{
    // The places are given up first, so that the queue is not left with an event for a dead node.
    LeaveRecomputeQueue(false);
    if (mColumnParent)
        mColumnParent->removeChild(this);
    if (mRowParent)
        mRowParent->removeChild(this);
    // Anyone else that took this node as a member with addChild.
    const tBackRefs heldBy = mHeldBy;
    // removeChild takes the holder off mHeldBy during this loop, hence the copy.
    for (cSceneSafeNode *holder : heldBy)
        holder->removeChild(this);
    // Each member forgets this holder; otherwise the member's own destructor would later call
    // removeChild on a dead node.
    for (cSceneSafeNode *child : qAsConst(mChildren))
        DropRef(child->mHeldBy, this);
    // Twin links are cut in both directions: first the sets that name this node, then the twins
    // that list it as a holder.
    DropFromTwinSets();
    for (cSceneSafeNode *twin : qAsConst(mTwins))
        DropRef(twin->mTwinOf, this);
}

// mThread is noted at construction and nulled on a thread change, after which thread() is asked.
// On false the callers return and leave the node as it was.
bool cSceneSafeNode::OnOwnThread(const char *what) const
{
    if (QThread::currentThread() == (mThread != nullptr ? mThread : thread()))
        return true;
    ERR_TRACE("Scene safe node %s: %s refused off the GUI thread", qPrintable(mName), what);
    return false;
}

void cSceneSafeNode::setOnRF(eSceneSafeOn on)
{
    setOn<RFOn>(on);
}

void cSceneSafeNode::setOnGS(eSceneSafeOn on)
{
    setOn<GSOn>(on);
}

void cSceneSafeNode::setOnUF(eSceneSafeOn on)
{
    setOn<UFOn>(on);
}

void cSceneSafeNode::setOnRoF(eSceneSafeOn on)
{
    setOn<RoFOn>(on);
}

template <typename Tag>
void cSceneSafeNode::setOn(eSceneSafeOn on)
{
    if (!OnOwnThread("flag change"))
        return;
    // Store makes no comparison itself, so its callers do, here and in the inform walks.
    if (mOn[Tag::Index] == on)
        return;
    Store<Tag>(on);
}

// Partial goes to On like Off does, so a mixed group needs one toggle to switch on and a second to
// switch off. Any other value is left alone.
template <typename Tag>
void cSceneSafeNode::toggleOn()
{
    if (!OnOwnThread("toggle"))
        return;
    switch (mOn[Tag::Index])
    {
    case On:
        Store<Tag>(Off);
        break;
    case Partial:
    case Off:
        Store<Tag>(On);
        break;
    default:
        break;
    }
}

// The value is written before anyone is told, which ends the recursion: if A and B are twins of
// each other and A stores On, B stores On too, finds A already there and stops. Parents are only
// asked to recompute, so 50 members changed in one go cost their group one pass.
template <typename Tag>
void cSceneSafeNode::Store(eSceneSafeOn on)
{
    mOn[Tag::Index] = on;
    EmitChanged(Tag::Index, on);
    informTwins<Tag>();
    informChildren<Tag>();
    informParents(&cSceneSafeNode::queuedInvoke<Tag>);
}

void cSceneSafeNode::EmitChanged(int index, eSceneSafeOn on)
{
    switch (index)
    {
    case RFOn::Index:
        emit onRFChanged(on);
        break;
    case GSOn::Index:
        emit onGSChanged(on);
        break;
    case UFOn::Index:
        emit onUFChanged(on);
        break;
    case RoFOn::Index:
        emit onRoFChanged(on);
        break;
    default:
        break;
    }
}

template <typename Tag>
void cSceneSafeNode::informTwins()
{
    // Copies: a receiver of a changed signal may change the sets.
    const QSet<cSceneSafeNode *> twins = mTwins;
    // setExists compares for itself, so existence is passed on unchecked; the flag branch has to
    // compare before Store.
    if constexpr (std::is_same<Tag, Existance>::value)
    {
        for (cSceneSafeNode *twin : twins)
            twin->setExists(mExists);
        if (mUniqueTwin)
            mUniqueTwin->setExists(mExists);
    }
    else
    {
        const eSceneSafeOn on = mOn[Tag::Index];
        for (cSceneSafeNode *twin : twins)
        {
            if (twin->mOn[Tag::Index] != on)
                twin->Store<Tag>(on);
        }
        if (mUniqueTwin && mUniqueTwin->mOn[Tag::Index] != on)
            mUniqueTwin->Store<Tag>(on);
    }
}

// Members that do not exist keep the flag they have, in line with CombinedFlags, which leaves them
// out.
template <typename Tag>
void cSceneSafeNode::informChildren()
{
    const eSceneSafeOn on = mOn[Tag::Index];
    const NodeList children = mChildren;
    for (int i = children.size() - 1; i >= 0; --i)
    {
        cSceneSafeNode *child = children.at(i);
        if (child->mExists && child->mOn[Tag::Index] != on)
            child->Store<Tag>(on);
    }
}

template <typename Tag>
void cSceneSafeNode::queuedInvoke(cSceneSafeNode *target)
{
    if (target != nullptr)
        target->PostRecompute<Tag>();
}

// A set bit means that a request is still waiting, and its one pass covers whatever changes before
// it runs. The pass clears the bit, and the next change can ask again.
template <typename Tag>
void cSceneSafeNode::PostRecompute()
{
    if ((mPendingUpdate & Tag::Bit) != 0 || mDropped)
        return;
    mPendingUpdate |= Tag::Bit;
    PostRecomputeEvent(RecomputeEvent<Tag>());
}

// Gives the index into mQueuePlaces: User + 4 is 1 << 2 and gives slot 2, while User + 3 is no
// single bit and gives -1.
int cSceneSafeNode::RecomputeSlot(QEvent::Type type)
{
    // The types are QEvent::User plus one bit of five.
    const int bit = int(type) - int(QEvent::User);
    for (int slot = 0; slot < 5; ++slot)
        if (bit == (1 << slot))
            return slot;
    return -1;
}

void cSceneSafeNode::PostRecomputeEvent(QEvent::Type type)
{
    const int slot = RecomputeSlot(type);
    const QCoreApplication *application = QCoreApplication::instance();
    cSceneSafeRecomputeQueue *queue = nullptr;
    // The shared queue serves only nodes that live on the application's thread and are asked from
    // it. Other requests, and unknown types, are posted to the event loop of the node's own
    // thread.
    if (slot >= 0 && application != nullptr && thread() == application->thread() &&
        QThread::currentThread() == thread())
        queue = cSceneSafeRecomputeQueue::Instance();
    if (queue == nullptr)
    {
        QCoreApplication::postEvent(this, new QEvent(type));
        return;
    }
    // One still waiting does the work of this one.
    if (mQueuePlaces[slot] < 0)
        mQueuePlaces[slot] = queue->Add(this, type);
}

// A place left standing after its event was taken would make PostRecomputeEvent skip the next
// request of that slot.
void cSceneSafeNode::RecomputeTaken(QEvent::Type type)
{
    const int slot = RecomputeSlot(type);
    if (slot >= 0)
        mQueuePlaces[slot] = -1;
}

// mPendingUpdate is left alone, so reposted events still find their bits set in customEvent. The
// type is rebuilt from the slot: slot 3 gives User + 8.
void cSceneSafeNode::LeaveRecomputeQueue(bool repost)
{
    cSceneSafeRecomputeQueue *queue = nullptr;
    for (int slot = 0; slot < 5; ++slot)
    {
        if (mQueuePlaces[slot] < 0)
            continue;
        if (queue == nullptr)
            queue = cSceneSafeRecomputeQueue::Existing();
        if (queue != nullptr)
            queue->Drop(mQueuePlaces[slot]);
        mQueuePlaces[slot] = -1;
        // Posted events move with the node to its new thread.
        if (repost)
            QCoreApplication::postEvent(this, new QEvent(QEvent::Type(int(QEvent::User) + (1 << slot))));
    }
}

template <typename Tag>
cSceneSafeNode::eSceneSafeOn cSceneSafeNode::Combined() const
{
    eSceneSafeOn combined[4];
    CombinedFlags(combined);
    return combined[Tag::Index];
}

// A node without members answers with its own flags. Otherwise the first existing member gives the
// start values and the later ones are merged in. An existing member at On beside a missing one at
// Off gives On; with no existing member all four are Off.
void cSceneSafeNode::CombinedFlags(eSceneSafeOn (&combined)[4]) const
{
    if (mChildren.isEmpty())
    {
        std::copy(std::begin(mOn), std::end(mOn), std::begin(combined));
        return;
    }
    std::fill(std::begin(combined), std::end(combined), Off);
    bool seen = false;
    for (const cSceneSafeNode *child : mChildren)
    {
        if (!child->mExists)
            continue;
        if (!seen)
        {
            std::copy(std::begin(child->mOn), std::end(child->mOn), std::begin(combined));
            seen = true;
            continue;
        }
        bool allPartial = true;
        for (int i = 0; i < 4; ++i)
        {
            combined[i] = Append(combined[i], child->mOn[i]);
            allPartial = allPartial && combined[i] == Partial;
        }
        // Stopping early relies on Append leaving Partial as it is, whatever follows.
        if (allPartial)
            break;
    }
}

// Takes over a value worked out from the members. True means that others were told, so flags
// combined earlier may be out of date.
template <typename Tag>
bool cSceneSafeNode::Settle(eSceneSafeOn combined)
{
    // Cleared before anything is signalled, so that a receiver that alters a member can bring
    // about a new request.
    mPendingUpdate &= ~Tag::Bit;
    if (combined == mOn[Tag::Index])
        return false;
    mOn[Tag::Index] = combined;
    EmitChanged(Tag::Index, combined);
    // The members gave the value, so they are not told.
    informTwins<Tag>();
    informParents(&cSceneSafeNode::queuedInvoke<Tag>);
    return true;
}

template <typename Tag>
void cSceneSafeNode::Recompute()
{
    Settle<Tag>(Combined<Tag>());
}

bool cSceneSafeNode::event(QEvent *event)
{
    // Sent while the node still lives on the thread it leaves.
    if (event->type() == QEvent::ThreadChange)
    {
        // From here on OnOwnThread asks thread(), since the noted thread is no longer the node's.
        mThread = nullptr;
        LeaveRecomputeQueue(true);
    }
    return QObject::event(event);
}

// An event whose bit is already clear does nothing. That happens to flag events waiting behind an
// existence pass, which has settled all four flags.
void cSceneSafeNode::customEvent(QEvent *event)
{
    switch (int(event->type()))
    {
    case RecomputeEvent<RFOn>():
        if (mPendingUpdate & RFOn::Bit)
            Recompute<RFOn>();
        break;
    case RecomputeEvent<GSOn>():
        if (mPendingUpdate & GSOn::Bit)
            Recompute<GSOn>();
        break;
    case RecomputeEvent<UFOn>():
        if (mPendingUpdate & UFOn::Bit)
            Recompute<UFOn>();
        break;
    case RecomputeEvent<RoFOn>():
        if (mPendingUpdate & RoFOn::Bit)
            Recompute<RoFOn>();
        break;
    case RecomputeEvent<Existance>():
        if (mPendingUpdate & Existance::Bit)
            childExistsChangedSlot();
        break;
    default:
        QObject::customEvent(event);
        break;
    }
}

// Existence is settled before the flags and is passed only upwards, as the members gave it.
// ExistenceChanged runs before the signal, so the derived class has adapted by the time listeners
// look.
void cSceneSafeNode::childExistsChangedSlot()
{
    if (!OnOwnThread("existence recompute"))
        return;
    mPendingUpdate &= ~Existance::Bit;
    const bool exists = recalculateExists();
    if (exists != mExists)
    {
        mExists = exists;
        ExistenceChanged();
        emit existsChanged(exists);
        informParents(&cSceneSafeNode::queuedInvoke<Existance>);
    }
    // One walk gives all four. A flag that changes tells others, who may
    // change the members in turn, so the flags after it are walked again.
    eSceneSafeOn combined[4];
    CombinedFlags(combined);
    // Settle has to stand left of ||, or a true told would skip it. If GS changes, UF and RoF are
    // combined afresh; RF is already settled, and a member that changes it now asks for a new
    // pass.
    bool told = Settle<RFOn>(combined[RFOn::Index]);
    told = Settle<GSOn>(told ? Combined<GSOn>() : combined[GSOn::Index]) || told;
    told = Settle<UFOn>(told ? Combined<UFOn>() : combined[UFOn::Index]) || told;
    Settle<RoFOn>(told ? Combined<RoFOn>() : combined[RoFOn::Index]);
}

// One existing member is enough. Without members the node keeps its own value, even after its last
// member was removed.
bool cSceneSafeNode::recalculateExists() const
{
    if (mChildren.isEmpty())
        return mExists;
    for (const cSceneSafeNode *child : mChildren)
    {
        if (child->mExists)
            return true;
    }
    return false;
}

// Unlike a recompute this also goes down: twins and members take the value at once, each branch
// ending at a node that already has it, and the parents follow later.
void cSceneSafeNode::setExists(bool exists)
{
    if (!OnOwnThread("existence change"))
        return;
    if (exists == mExists)
        return;
    mExists = exists;
    ExistenceChanged();
    emit existsChanged(exists);
    informTwins<Existance>();
    const NodeList children = mChildren;
    for (cSceneSafeNode *child : children)
        child->setExists(exists);
    informParents(&cSceneSafeNode::queuedInvoke<Existance>);
}

// Hands the node's present value down, which setExists cannot do because it returns early on an
// equal value.
void cSceneSafeNode::setChildrenExist()
{
    if (!OnOwnThread("member existence change"))
        return;
    const NodeList children = mChildren;
    for (cSceneSafeNode *child : children)
        child->setExists(mExists);
    informParents(&cSceneSafeNode::queuedInvoke<Existance>);
}

// Repeats are refused, so a single DropRef is enough to remove a node.
template <typename Refs>
void cSceneSafeNode::AddRef(Refs &refs, cSceneSafeNode *node)
{
    if (std::find(refs.cbegin(), refs.cend(), node) == refs.cend())
        refs.append(node);
}

// The last entry fills the gap, so order is not kept: dropping A from A, B, C leaves C, B. A node
// that is not found is ignored.
template <typename Refs>
void cSceneSafeNode::DropRef(Refs &refs, cSceneSafeNode *node)
{
    auto at = std::find(refs.begin(), refs.end(), node);
    if (at == refs.end())
        return;
    *at = refs.last();
    refs.removeLast();
}

bool cSceneSafeNode::hasChild(cSceneSafeNode *child) const
{
    // The member's few holders, not this node's hundreds of members.
    return child != nullptr && std::find(child->mHeldBy.cbegin(), child->mHeldBy.cend(), this) != child->mHeldBy.cend();
}

// Writes both sides of the link, on which hasChild and the child's destructor rely. The caller has
// to rule out null.
void cSceneSafeNode::Attach(cSceneSafeNode *child)
{
    mChildren.append(child);
    AddRef(child->mHeldBy, this);
}

// Sets no parent link and takes no ownership, unlike the group constructor.
void cSceneSafeNode::addChild(cSceneSafeNode *child)
{
    if (!OnOwnThread("adding a member"))
        return;
    if (child == nullptr || hasChild(child))
        return;
    Attach(child);
    // If the existence pass is served first, it clears the four flag bits too, and the events
    // behind it do nothing.
    PostRecompute<Existance>();
    PostRecompute<RFOn>();
    PostRecompute<GSOn>();
    PostRecompute<UFOn>();
    PostRecompute<RoFOn>();
}

// Also called from the child's destructor: only its holder list is touched, and the recompute runs
// later, when the child has left mChildren. The requests are made even if child was no member.
void cSceneSafeNode::removeChild(cSceneSafeNode *child)
{
    if (!OnOwnThread("removing a member"))
        return;
    if (hasChild(child))
    {
        mChildren.removeAll(child);
        DropRef(child->mHeldBy, this);
    }
    PostRecompute<Existance>();
    PostRecompute<RFOn>();
    PostRecompute<GSOn>();
    PostRecompute<UFOn>();
    PostRecompute<RoFOn>();
}

// One way only: this node passes its changes to twin, and gets none back unless twin is given this
// node as well. A repeat changes nothing.
void cSceneSafeNode::addTwin(cSceneSafeNode *twin)
{
    if (!OnOwnThread("adding a twin"))
        return;
    if (twin == nullptr || twin == this)
        return;
    mTwins.insert(twin);
    AddRef(twin->mTwinOf, this);
}

void cSceneSafeNode::removeTwin(cSceneSafeNode *twin)
{
    if (!OnOwnThread("removing a twin"))
        return;
    // For a null or unknown twin remove returns false, and the pointer is not followed.
    if (mTwins.remove(twin))
        DropRef(twin->mTwinOf, this);
}

// The partner held so far takes this node out of its twin set, even when the same one is paired
// again. Null ends the pairing.
void cSceneSafeNode::setUniqueTwin(cSceneSafeNode *twin)
{
    if (!OnOwnThread("pairing a twin"))
        return;
    if (mUniqueTwin)
        mUniqueTwin->removeTwin(this);
    // Every rebuild pairs the same cells again.
    if (mUniqueTwin != twin)
        mUniqueTwin = twin;
}

// Edits the holders' sets directly, as removeTwin would shorten mTwinOf entry by entry. The node's
// own mTwins stay.
void cSceneSafeNode::DropFromTwinSets()
{
    const QVector<cSceneSafeNode *> twinOf = mTwinOf;
    for (cSceneSafeNode *holder : twinOf)
        holder->mTwins.remove(this);
    mTwinOf.clear();
}

// Afterwards no other node's twin set passes changes to this one, while its own twins and its
// unique twin remain.
void cSceneSafeNode::adopt()
{
    if (!OnOwnThread("adoption"))
        return;
    mOrphaned = false;
    DropFromTwinSets();
}

// invoke runs on this node with the parent as its argument; with queuedInvoke the parent is only
// asked, and nothing is computed here.
void cSceneSafeNode::informParents(void (cSceneSafeNode::*invoke)(cSceneSafeNode *))
{
    if (mColumnParent)
        (this->*invoke)(mColumnParent);
    if (mRowParent)
        (this->*invoke)(mRowParent);
}

QString cSceneSafeNode::debugInfo() const
{
    QStringList lines;
    lines << mName + QLatin1Char(':');
    if (!mChildren.isEmpty())
    {
        lines << QStringLiteral("\tChildren:");
        for (const cSceneSafeNode *child : mChildren)
            lines << QStringLiteral("\t\t") + child->mName;
    }
    lines << QStringLiteral("\tColumnParent: ") + (mColumnParent ? mColumnParent->mName : QString());
    lines << QStringLiteral("\tRowParent: ") + (mRowParent ? mRowParent->mName : QString());
    return lines.join(QLatin1Char('\n'));
}

// The templates are defined in this source file, so other sources can link only to the instances
// listed here. A further flag needs its own line in each group.
template void cSceneSafeNode::setOn<cSceneSafeNode::RFOn>(eSceneSafeOn);
template void cSceneSafeNode::setOn<cSceneSafeNode::GSOn>(eSceneSafeOn);
template void cSceneSafeNode::setOn<cSceneSafeNode::UFOn>(eSceneSafeOn);
template void cSceneSafeNode::setOn<cSceneSafeNode::RoFOn>(eSceneSafeOn);
template void cSceneSafeNode::toggleOn<cSceneSafeNode::RFOn>();
template void cSceneSafeNode::toggleOn<cSceneSafeNode::GSOn>();
template void cSceneSafeNode::toggleOn<cSceneSafeNode::UFOn>();
template void cSceneSafeNode::toggleOn<cSceneSafeNode::RoFOn>();
template void cSceneSafeNode::informTwins<cSceneSafeNode::RFOn>();
template void cSceneSafeNode::informTwins<cSceneSafeNode::GSOn>();
template void cSceneSafeNode::informTwins<cSceneSafeNode::UFOn>();
template void cSceneSafeNode::informTwins<cSceneSafeNode::RoFOn>();
template void cSceneSafeNode::informTwins<cSceneSafeNode::Existance>();
template void cSceneSafeNode::informChildren<cSceneSafeNode::RFOn>();
template void cSceneSafeNode::informChildren<cSceneSafeNode::GSOn>();
template void cSceneSafeNode::informChildren<cSceneSafeNode::UFOn>();
template void cSceneSafeNode::informChildren<cSceneSafeNode::RoFOn>();
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::RFOn>(cSceneSafeNode *);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::GSOn>(cSceneSafeNode *);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::UFOn>(cSceneSafeNode *);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::RoFOn>(cSceneSafeNode *);
template void cSceneSafeNode::queuedInvoke<cSceneSafeNode::Existance>(cSceneSafeNode *);

cSceneSafeCell::cSceneSafeCell(QString &&name, bool exists, QObject *parent)
    : cSceneSafeNode(std::move(name), exists, parent)
{
}

cSceneSafeCell::cSceneSafeCell(QString &&name, const NodeList &children, eOrientation orientation, bool exists,
                               QObject *parent)
    : cSceneSafeNode(std::move(name), children, orientation, exists, parent)
{
}

// A header that is also the column or row parent is asked twice, but the pending bit makes the
// second request do nothing.
void cSceneSafeCell::informParents(void (cSceneSafeNode::*invoke)(cSceneSafeNode *))
{
    cSceneSafeNode::informParents(invoke);
    if (cSceneSafeColumnHeader *column = columnHeader())
        (this->*invoke)(column);
    if (cSceneSafeRowHeader *row = rowHeader())
        (this->*invoke)(row);
}

// Type 3 and number 12 give "3,12;". The semicolon closes the part, so parts joined end to end
// stay distinct.
QString HashHeaderData(UBYTE type, UBYTE number)
{
    return QStringLiteral("%1,%2;").arg(unsigned(type)).arg(unsigned(number));
}

// A missing header leaves its side empty but keeps the bar: without a column the result is "|" and
// the row's key.
QString HashHeaderPair(cSceneSafeColumnHeader *column, cSceneSafeRowHeader *row)
{
    // Made for every cell of every rebuild: joined, not formatted.
    return JoinHeaderKeys(column ? column->hash() : QString(), row ? row->hash() : QString());
}

// Keys "3,12;" and "1,4;" give "3,12;|1,4;". Column comes first, so swapping the arguments gives
// another key.
QString JoinHeaderKeys(const QString &columnKey, const QString &rowKey)
{
    return columnKey % QLatin1Char('|') % rowKey;
}
