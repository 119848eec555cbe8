// One entry of the home screen's system tree (the rack, the surface, an I/O
// port, a remote I/O box): its status lines, its messages, its children and
// the box cascaded behind it, with the worst state rolled up the tree.
// GUI thread.
#pragma once

#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Home/Status.h"

#include <QObject>
#include <QString>

class cStatusMessage;
class cSystemNode;

using StatusModel = QQmlObjectListModel<cStatus>;
using SystemNodeList = QQmlObjectListModel<cSystemNode>;

class cSystemNode : public QObject
{
    Q_OBJECT
public:
    enum eTabPosition
    {
        FirstTab = 0,
        MiddleTab = 1,
        LastTab = 2
    };
    Q_ENUM(eTabPosition)
    enum eExistance
    {
        DoesntExist = 0,
        Exists = 1,
        Existed = 2
    };
    Q_ENUM(eExistance)

    Q_PROPERTY(QString name READ GetName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString subtitle READ GetSubtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(cStatus::eDeviceStatus displayStatus READ displayStatus NOTIFY combinedStatusChanged)
    Q_PROPERTY(cStatus::eDeviceStatus combinedStatus READ combinedStatus NOTIFY combinedStatusChanged)
    Q_PROPERTY(StatusModel *statuses READ GetStatuses CONSTANT)
    Q_PROPERTY(StatusModel *messages READ GetMessages CONSTANT)
    Q_PROPERTY(SystemNodeList *children READ GetChildren CONSTANT)
    Q_PROPERTY(SystemNodeList *flattenedChildren READ GetFlattenedChildren CONSTANT)
    Q_PROPERTY(cSystemNode *chainedChild READ GetChainedChild NOTIFY chainedChildChanged)
    Q_PROPERTY(int depth READ GetDepth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(eTabPosition tabPosition READ GetTabPosition WRITE setTabPosition NOTIFY tabPositionChanged)
    Q_PROPERTY(eExistance existance READ GetExistance WRITE setExistance NOTIFY existanceChanged)
    Q_PROPERTY(QString description READ GetDescription WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

    explicit cSystemNode(QObject *parent = nullptr);
    ~cSystemNode() override;

    void AddStatus(cStatus *status);
    void RemoveStatus(cStatus *status);
    void AddMessage(cStatus *message);
    void RemoveMessage(cStatus *message);
    void AddChild(cSystemNode *child);
    // Hangs the box cascaded behind this node.
    void AddChainedChild(cSystemNode *chained);
    void UpdateFlattenedChildren();

    cStatus::eDeviceStatus displayStatus() const;
    cStatus::eDeviceStatus combinedStatus() const;
    // Brings the most urgent problem into view, down the tree.
    static void FocusWorstChild(SystemNodeList *list);

    virtual void SetEditorOffline(bool offline);
    virtual bool visible() const { return true; }
    // A cascaded box recomputes its statuses when it is hung; the base has
    // none to recompute.
    virtual void UpdateStatuses() {}

    StatusModel *GetStatuses() const { return mStatuses; }
    StatusModel *GetMessages() const { return mMessages; }
    SystemNodeList *GetChildren() const { return mChildren; }
    SystemNodeList *GetFlattenedChildren() const { return mFlattenedChildren; }
    cSystemNode *GetChainedChild() const { return mChainedChild; }
    cSystemNode *GetChainedParent() const { return mChainedParent; }
    const QString &GetName() const { return mName; }
    const QString &GetSubtitle() const { return mSubtitle; }
    int GetDepth() const { return mDepth; }
    eTabPosition GetTabPosition() const { return mTabPosition; }
    eExistance GetExistance() const { return mExistance; }
    const QString &GetDescription() const { return mDescription; }

public slots:
    void setName(QString name);
    void setDepth(int depth);
    void setSubtitle(QString subtitle);
    void setTabPosition(eTabPosition position);
    void acknowledgeMessage(cStatusMessage *message);
    void clearMessages();
    void setExistance(eExistance existance);
    void setDescription(QString description);
    void setChainedParent(cSystemNode *parent);

signals:
    void nameChanged(QString name);
    void subtitleChanged(QString subtitle);
    void combinedStatusChanged();
    void depthChanged(int depth);
    void tabPositionChanged(eTabPosition tabPosition);
    void existanceChanged(eExistance existance);
    void descriptionChanged(QString description);
    void visibleChanged();
    void requestFocus();
    void chainedChildChanged(SystemNodeList *chainedChildren);

protected:
    // A message withdrawn for good: one without an owning status (a
    // notification) is deleted, an owned one stays with its status.
    void DiscardMessage(cStatus *message);

private:
    StatusModel *mStatuses;
    StatusModel *mMessages;
    SystemNodeList *mChildren;
    SystemNodeList *mFlattenedChildren;
    cSystemNode *mChainedChild = nullptr;
    cSystemNode *mChainedParent = nullptr;
    QString mName;
    QString mSubtitle;
    int mDepth = 0;
    eTabPosition mTabPosition = MiddleTab;
    eExistance mExistance = Exists;
    QString mDescription;
};
