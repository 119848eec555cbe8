/*
 * Shows the QML safes editor and carries state between it and the hosting form. The QML reaches
 * this object as `_parent`: it reads the properties and can call the slots and emit the signals.
 * The form's setters emit a change signal only when a value really changes, which is what makes
 * bindings read it again. All-on and all-off do not pass through the form: they go straight to the
 * tree's cells.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQmlRegistration.h"

#include <QQmlContext>
#include <QQuickItem>

cQuickScenesWidget::cQuickScenesWidget(cUISceneSafeManager *manager, QQmlObjectListModel<cSafesModel> *models,
                                       cSceneSafeNode::eNodeType nodeType, bool dirty, bool alwaysAllowCancel,
                                       QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), mModels(models), mManager(manager), mNodeType(nodeType), mDirty(dirty),
      mAlwaysAllowCancel(alwaysAllowCancel)
{
    if (parent)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    RegisterSceneSafesQmlTypes();
    // Both context properties must be set before setSource(), which creates the root object and
    // evaluates its bindings. Set later, they would be undefined during that first evaluation.
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    GetContext()->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Built with the widget, so its root object and any load error are
    // there before it is first shown.
    setSource(QUrl(QStringLiteral("qrc:/Scenes/SceneSafes/SceneSafesForm.qml")));
}

cQuickScenesWidget::~cQuickScenesWidget()
{
    // The QML goes first, so no binding reads this widget while it is torn down.
    QQuickWidget::setSource(QUrl());
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
}

void cQuickScenesWidget::SetLocked(bool locked)
{
    if (locked == mLocked)
        return;
    mLocked = locked;
    emit lockedChanged(locked);
}

void cQuickScenesWidget::SetTitle(const QString &title)
{
    if (title == mTitle)
        return;
    mTitle = title;
    emit titleChanged(title);
}

void cQuickScenesWidget::setDirty(bool dirty)
{
    // Hosts may call this over and over with the same value, as the recall page does from its
    // timer. Without this test each call would make the QML evaluate its bindings again.
    if (dirty == mDirty)
        return;
    mDirty = dirty;
    emit dirtyChanged(dirty);
}

void cQuickScenesWidget::setAll(cSceneSafeNode::eSceneSafeOn On)
{
    // The list belongs to someone else. The QPointer turns null when the list is destroyed, so a
    // late click ends here.
    if (!mModels)
        return;
    // Each node type has its own flag on a cell, so the setter is chosen once and used for every
    // area. A recall filter page calls setOnRF and leaves the other flags to their own pages. The
    // role filter is the initial value, so its case only breaks.
    void (cSceneSafeNode::*setter)(cSceneSafeNode::eSceneSafeOn) = &cSceneSafeNode::setOnRoF;
    switch (mNodeType)
    {
    case cSceneSafeNode::GlobalSafe:
        setter = &cSceneSafeNode::setOnGS;
        break;
    case cSceneSafeNode::RecallFilter:
        setter = &cSceneSafeNode::setOnRF;
        break;
    case cSceneSafeNode::UpdateFilter:
        setter = &cSceneSafeNode::setOnUF;
        break;
    case cSceneSafeNode::RoleFilter:
        break;
    }
    for (int i = 0; i < mModels->count(); ++i)
    {
        auto *model = qobject_cast<cSafesModel *>(mModels->get(i));
        cSceneSafeCell *all = model ? model->allNode() : nullptr;
        // An area none of whose cells exists has nothing to set: its all
        // cell would only keep a state that stands for no cell.
        if (all && all->exists())
            (all->*setter)(On);
    }
}

void cQuickScenesWidget::SetVisibleLater(bool visible)
{
    // The value changes at once but the signal waits for the event loop, so QML does not react in
    // the middle of a show or hide event. After a quick show and hide the signals still come as
    // true, then false, while visible() already reads false for both. Calls still queued are
    // dropped if the widget is destroyed.
    mVisible = visible;
    QMetaObject::invokeMethod(
        this, [this, visible] { emit visibleChanged(visible); }, Qt::QueuedConnection);
}

void cQuickScenesWidget::showEvent(QShowEvent *event)
{
    SetVisibleLater(true);
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cQuickScenesWidget::hideEvent(QHideEvent *event)
{
    SetVisibleLater(false);
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
