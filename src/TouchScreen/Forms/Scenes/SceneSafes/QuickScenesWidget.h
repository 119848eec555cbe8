// The one screen on which the four safes editors work: all-on and all-off,
// a title, Apply and Cancel, one tab per area showing its overall state and
// per area a zoomable matrix of headers, grid and all-cell. The hosting
// form sets the lock, the title and dirty, and acts on apply and cancel.
// GUI thread only.
#pragma once

#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QPointer>
#include <QString>

class cUISceneSafeManager;

class cQuickScenesWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSafesModel> *models READ models CONSTANT)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool dirty READ dirty WRITE setDirty NOTIFY dirtyChanged)
    Q_PROPERTY(bool alwaysAllowCancel READ alwaysAllowCancel CONSTANT)

public:
    cQuickScenesWidget(cUISceneSafeManager *manager, QQmlObjectListModel<cSafesModel> *models,
                       cSceneSafeNode::eNodeType nodeType, bool dirty, bool alwaysAllowCancel, QWidget *parent);
    ~cQuickScenesWidget() override;

    QQmlObjectListModel<cSafesModel> *models() const { return mModels; }
    cUISceneSafeManager *manager() const { return mManager; }
    bool locked() const { return mLocked; }
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    QString title() const { return mTitle; }
    bool visible() const { return mVisible; }
    bool dirty() const { return mDirty; }
    bool alwaysAllowCancel() const { return mAlwaysAllowCancel; }

    void SetLocked(bool locked);
    void SetTitle(const QString &title);

signals:
    void apply();
    void cancel();
    void lockedChanged(bool locked);
    void titleChanged(QString title);
    void visibleChanged(bool visible);
    void dirtyChanged(bool dirty);

public slots:
    void setAll(cSceneSafeNode::eSceneSafeOn On);
    void setDirty(bool dirty);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void SetVisibleLater(bool visible);

    QPointer<QQmlObjectListModel<cSafesModel>> mModels;
    cUISceneSafeManager *mManager;
    bool mLocked = false;
    cSceneSafeNode::eNodeType mNodeType;
    QString mTitle;
    bool mVisible = false;
    bool mDirty;
    bool mAlwaysAllowCancel;
};
