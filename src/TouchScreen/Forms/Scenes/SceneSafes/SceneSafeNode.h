// One node of the scene-safes tree that every safes screen edits: a header
// or a cell of one area's grid. Each node carries the four safes flags
// (global safe, recall filter, update filter, role filter) as On, Partial
// or Off. A change reaches the node's twins and members at once and its
// parents through recomputes posted to the event loop, so a burst of member
// changes costs each parent one recompute per flag.
//
// GUI thread only: nodes drive GUI-thread QML through direct signals and
// hold no lock. A mutator called from another thread is refused with a
// trace, so filters received by a net object must be handed to the GUI
// thread before they are loaded.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QEvent>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class cSceneSafeNode;
class cSceneSafeColumnHeader;
class cSceneSafeRowHeader;

typedef QVector<cSceneSafeNode *> NodeList;

class QThread;

class cSceneSafeNode : public QObject
{
    Q_OBJECT
public:
    enum eNodeType
    {
        GlobalSafe = 0,
        RecallFilter = 1,
        UpdateFilter = 2,
        RoleFilter = 3
    };
    Q_ENUM(eNodeType)

    // 32 bits wide: a stored value outside the three (from a record or QML)
    // is a value, not undefined behaviour, and is left alone by a toggle.
    enum eSceneSafeOn : qint32
    {
        On = 0,
        Partial = 1,
        Off = 2
    };
    Q_ENUM(eSceneSafeOn)

    enum eOrientation
    {
        Column = 0,
        Row = 1
    };
    Q_ENUM(eOrientation)

    // Tags that pick a flag (or existence) in the templates below. Bit is the
    // pending-recompute bit; the recompute event type is QEvent::User + Bit.
    struct RFOn
    {
        static constexpr quint32 Bit = 1;
        static constexpr int Index = 0;
    };
    struct GSOn
    {
        static constexpr quint32 Bit = 2;
        static constexpr int Index = 1;
    };
    struct UFOn
    {
        static constexpr quint32 Bit = 4;
        static constexpr int Index = 2;
    };
    struct RoFOn
    {
        static constexpr quint32 Bit = 8;
        static constexpr int Index = 3;
    };
    struct Existance
    {
        static constexpr quint32 Bit = 16;
    };

    template <typename Tag>
    static constexpr QEvent::Type RecomputeEvent()
    {
        return QEvent::Type(QEvent::User + Tag::Bit);
    }

    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(eSceneSafeOn onRF READ onRF WRITE setOnRF NOTIFY onRFChanged)
    Q_PROPERTY(eSceneSafeOn onGS READ onGS WRITE setOnGS NOTIFY onGSChanged)
    Q_PROPERTY(eSceneSafeOn onUF READ onUF WRITE setOnUF NOTIFY onUFChanged)
    Q_PROPERTY(eSceneSafeOn onRoF READ onRoF WRITE setOnRoF NOTIFY onRoFChanged)
    Q_PROPERTY(NodeList children READ children NOTIFY childrenChanged)
    Q_PROPERTY(bool exists READ exists WRITE setExists NOTIFY existsChanged)

    // For the type system only: no name, does not exist, orphaned.
    explicit cSceneSafeNode(QObject *parent);
    // A node without members.
    cSceneSafeNode(QString &&name, bool exists, QObject *parent);
    // A node over members: along Column a member's QObject parent and column
    // parent become this node, along Row only its row parent. Exists and the
    // flags are derived from the members once the event loop runs.
    cSceneSafeNode(QString &&name, const NodeList &children, eOrientation orientation, bool exists,
                   QObject *parent);
    ~cSceneSafeNode() override;

    cSceneSafeNode(const cSceneSafeNode &) = delete;
    cSceneSafeNode &operator=(const cSceneSafeNode &) = delete;

    QString name() const { return mName; }
    eSceneSafeOn onRF() const { return mOn[RFOn::Index]; }
    eSceneSafeOn onGS() const { return mOn[GSOn::Index]; }
    eSceneSafeOn onUF() const { return mOn[UFOn::Index]; }
    eSceneSafeOn onRoF() const { return mOn[RoFOn::Index]; }
    template <typename Tag>
    eSceneSafeOn on() const
    {
        return mOn[Tag::Index];
    }
    const NodeList &children() const { return mChildren; }
    bool exists() const { return mExists; }

    void setOnRF(eSceneSafeOn on);
    void setOnGS(eSceneSafeOn on);
    void setOnUF(eSceneSafeOn on);
    void setOnRoF(eSceneSafeOn on);
    template <typename Tag>
    void setOn(eSceneSafeOn on);
    // On gives Off, Partial and Off give On; a value outside the three is
    // left as it is.
    template <typename Tag>
    void toggleOn();

    template <typename Tag>
    void informTwins();
    template <typename Tag>
    void informChildren();
    // Asks target to recompute the flag (or its existence) once the event
    // loop runs; at most one such request is outstanding per flag and node.
    template <typename Tag>
    void queuedInvoke(cSceneSafeNode *target);

    void setExists(bool exists);
    bool recalculateExists() const;
    void childExistsChangedSlot();

    // The member list keeps its order and never holds a node twice.
    void addChild(cSceneSafeNode *child);
    void removeChild(cSceneSafeNode *child);
    bool hasChild(cSceneSafeNode *child) const;
    // Gives back the room the member list grew into beyond its members.
    void ShrinkChildren()
    {
        if (mChildren.capacity() > mChildren.size())
            mChildren.squeeze();
    }
    // Twins are one-way: a node in this node's twin set follows this node.
    void addTwin(cSceneSafeNode *twin);
    void removeTwin(cSceneSafeNode *twin);
    const QSet<cSceneSafeNode *> &twins() const { return mTwins; }
    void setUniqueTwin(cSceneSafeNode *twin);
    cSceneSafeNode *uniqueTwin() const { return mUniqueTwin; }
    // A rebuild sets most of them to what they are already.
    void setColumnParentNode(cSceneSafeNode *parent)
    {
        if (mColumnParent != parent)
            mColumnParent = parent;
    }
    void setRowParentNode(cSceneSafeNode *parent)
    {
        if (mRowParent != parent)
            mRowParent = parent;
    }
    cSceneSafeNode *columnParent() const { return mColumnParent; }
    cSceneSafeNode *rowParent() const { return mRowParent; }

    // A rebuild marks the old nodes orphaned; a builder that meets a node
    // again adopts it. Adopting leaves the node's own twins, but drops it
    // from every twin set that holds it, since the twins are set anew.
    void markOrphaned() { mOrphaned = true; }
    bool isOrphaned() const { return mOrphaned; }
    void adopt();
    // A node its model has let go of is deleted once control is back in the
    // event loop, before any recompute posted to it from now on would reach
    // it, so none is posted. markDropped alone serves a model that deletes
    // its nodes itself.
    void dropLater()
    {
        markDropped();
        deleteLater();
    }
    void markDropped() { mDropped = true; }

    static eSceneSafeOn Append(eSceneSafeOn a, eSceneSafeOn b) { return a == b ? a : Partial; }

    virtual QString debugInfo() const;
    virtual bool isHeader() const = 0;
    virtual void informParents(void (cSceneSafeNode::*invoke)(cSceneSafeNode *));

signals:
    void onRFChanged(eSceneSafeOn On);
    void onGSChanged(eSceneSafeOn On);
    void onUFChanged(eSceneSafeOn On);
    void onRoFChanged(eSceneSafeOn On);
    void childrenChanged();
    void existsChanged(bool exists);

public slots:
    void setChildrenExist();

protected:
    // Called on an existence change just before existsChanged: what the
    // node itself does about it comes before any listener.
    virtual void ExistenceChanged() {}
    bool event(QEvent *event) override;
    void customEvent(QEvent *event) override;
    // False, with a trace naming what, when called off the node's thread.
    bool OnOwnThread(const char *what) const;

private:
    friend class cSceneSafeRecomputeQueue;
    // The recompute of the type is on its way: through the GUI thread's
    // queue, or as an event posted to this node on another thread.
    void PostRecomputeEvent(QEvent::Type type);
    // The queue sends the recompute of the type now.
    void RecomputeTaken(QEvent::Type type);
    // The recomputes waiting in the queue go back to the node's own events
    // (before a move to another thread) or are dropped (destruction).
    void LeaveRecomputeQueue(bool repost);
    static int RecomputeSlot(QEvent::Type type);

    template <typename Tag>
    void Store(eSceneSafeOn on); // steps after the value is known to change
    template <typename Tag>
    void Recompute();
    template <typename Tag>
    eSceneSafeOn Combined() const;
    // The four flags over the existing members, in one walk.
    void CombinedFlags(eSceneSafeOn (&combined)[4]) const;
    // Recompute's steps from the combined value; true when the flag changed.
    template <typename Tag>
    bool Settle(eSceneSafeOn combined);
    template <typename Tag>
    void PostRecompute();
    void EmitChanged(int index, eSceneSafeOn on);
    void Attach(cSceneSafeNode *child);
    void DropFromTwinSets();
    // A node is held by a handful of others (its headers and the cells
    // above it), so these back references are short flat lists.
    typedef QVarLengthArray<cSceneSafeNode *, 4> tBackRefs;
    template <typename Refs>
    static void AddRef(Refs &refs, cSceneSafeNode *node);
    template <typename Refs>
    static void DropRef(Refs &refs, cSceneSafeNode *node);

    // Tens of thousands of cells are made of these members, so they are
    // ordered to leave no padding: pointers, then the 32-bit values, then the
    // flags, which a derived class's own flag may follow in the same word.
    // The thread the node was made on, asked of every call from outside;
    // none once the node is moved, and then the object's own is asked.
    QThread *mThread = nullptr;
    NodeList mChildren;
    QSet<cSceneSafeNode *> mTwins;
    QString mName;
    QPointer<cSceneSafeNode> mColumnParent;
    QPointer<cSceneSafeNode> mRowParent;
    QPointer<cSceneSafeNode> mUniqueTwin;
    // The nodes whose member list, and whose twin set, hold this node, so that
    // a destroyed or adopted node leaves no pointer behind in any of them.
    // Membership is asked here too: a Mixes row header holds hundreds of
    // cells, each cell only a handful of holders. Few nodes are twins at
    // all, so that list takes room only once it holds one.
    tBackRefs mHeldBy;
    QVector<cSceneSafeNode *> mTwinOf;
    eSceneSafeOn mOn[4] = {Off, Off, Off, Off};
    quint32 mPendingUpdate = 0;
    // Per recompute type, its place in the GUI thread's queue (-1: none).
    int mQueuePlaces[5] = {-1, -1, -1, -1, -1};
    bool mExists = false;
    bool mOrphaned = true;
    bool mDropped = false;
};

Q_DECLARE_METATYPE(NodeList)

// One crossing of a column header with a row header.
class cSceneSafeCell : public cSceneSafeNode
{
    Q_OBJECT
public:
    cSceneSafeCell(QString &&name, bool exists, QObject *parent);
    cSceneSafeCell(QString &&name, const NodeList &children, eOrientation orientation, bool exists,
                   QObject *parent);

    bool isHeader() const override { return false; }
    void informParents(void (cSceneSafeNode::*invoke)(cSceneSafeNode *)) override;

    virtual cSceneSafeColumnHeader *columnHeader() const = 0;
    virtual cSceneSafeRowHeader *rowHeader() const = 0;
    virtual bool rowCellsVisible() const = 0;
    virtual bool columnCellsVisible() const = 0;

    // The cell whose state is that of its whole area; the model marks it.
    bool isAllCell() const { return mAllCell; }
    void setAllCell(bool allCell) { mAllCell = allCell; }

private:
    bool mAllCell = false;
};

// A leaf header's key: type and number in decimal, "3,12;".
QString HashHeaderData(UBYTE type, UBYTE number);
// A cell's key: its column header's key, "|", its row header's key.
QString HashHeaderPair(cSceneSafeColumnHeader *column, cSceneSafeRowHeader *row);
// The same from the two keys.
QString JoinHeaderKeys(const QString &columnKey, const QString &rowKey);
