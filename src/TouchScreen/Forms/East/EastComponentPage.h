// One of the east area's three pages: built from one soft page of the
// surface, received through the page's own page object, as a top and a
// bottom block (or, for a scenes page, the compact scene list), with the
// copy/paste/reset and listen overlays of its gate or compressor blocks.
// Exactly the shown page is linked to the surface; a page sliding in or out
// is forced to show its controls instead.
//
// GUI thread, except PageUpdated (dispatch thread).
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObjectParent.h"

#include <QImage>
#include <QRect>

class cCPRHighlightWidget;
class cEastComponentBlock;
class cEastWestSettingsSceneList;
class cFormBase;
class cListenHighlightWidget;
class cSoftRotaryControlPageNetObject;
class cSystemBuilderIdleWait;
class cTFTSoftRotaryManager;

class cEastComponentPage : public cSquishableWidget, public iSoftRotaryControlPageNetObjectParent, public cControlData
{
    Q_OBJECT
public:
    cEastComponentPage(const cControlData &controlData, cFormBase *parentForm, UBYTE pageIndex,
                       cTFTSoftRotaryManager *manager, QWidget *parent);
    ~cEastComponentPage() override;

    void CreatePage(const sSoftPage &page, bool force);
    void Layout();
    void Link();
    void Unlink();
    void SetActive(bool active);
    void SetVisible(bool visible);
    void ForceControls(bool force);
    bool IsActive() const { return mActive; }
    bool IsPageVisible() const { return mVisible; }
    bool IsForced() const { return mForceControls; }

    void PageUpdated(UWORD parameter) override;

    UBYTE GetPageIndex() const { return mPageIndex; }
    UWORD GetSourceParameter() const { return mSourceParameter; }
    cSoftRotaryControlPageNetObject *GetPageNetObject() const { return mPageNetObject.get(); }
    cEastComponentBlock *GetTopBlock() const { return mTopBlock; }
    cEastComponentBlock *GetBottomBlock() const { return mBottomBlock; }
    cEastWestSettingsSceneList *GetSceneList() const { return mSceneList; }
    cCPRHighlightWidget *GetTopCPRHighlight() const { return mTopCPRHighlight; }
    cCPRHighlightWidget *GetBottomCPRHighlight() const { return mBottomCPRHighlight; }
    cListenHighlightWidget *GetTopListenHighlight() const { return mTopListenHighlight; }
    cListenHighlightWidget *GetBottomListenHighlight() const { return mBottomListenHighlight; }
    QRect GetSeparatorRect() const { return mSeparatorRect; }
    // How many times the blocks were built, for those who watch rebuilds.
    int GetBuildCount() const { return mBuildCount; }

signals:
    void NewPage();
    void PageLeft();
    void PageRight();

public slots:
    void ResetPage(bool force = false);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Build();
    void DeleteBlocks();
    void SetupHighlightWidgets();
    cCPRHighlightWidget *GetCPRHighlightWidgetForBlockType(ULONG type, bool top);
    cListenHighlightWidget *GetListenHighlightWidgetForBlockType(ULONG type, bool top);
    void TurnOffSurfaceLights();

    cFormBase *mParentForm;
    UBYTE mPageIndex;
    cTFTSoftRotaryManager *mManager;
    bool mActive = false;
    bool mVisible = false;
    bool mForceControls = false;
    tNetObjectPtr<cSoftRotaryControlPageNetObject> mPageNetObject;
    UWORD mSourceParameter = 0;
    cEastComponentBlock *mTopBlock = nullptr;
    cEastComponentBlock *mBottomBlock = nullptr;
    cCPRHighlightWidget *mTopCPRHighlight = nullptr;
    cCPRHighlightWidget *mBottomCPRHighlight = nullptr;
    cListenHighlightWidget *mTopListenHighlight = nullptr;
    cListenHighlightWidget *mBottomListenHighlight = nullptr;
    cEastWestSettingsSceneList *mSceneList = nullptr;
    QRect mSeparatorRect;
    QImage mBackground;
    bool mHasBlocks = false;
    int mBuildCount = 0;
    // A rebuild waits for the links that name the old blocks' objects.
    cSystemBuilderIdleWait *mRebuildWait = nullptr;
};
