// The soft-rotary column east of the main area: three pages, one shown,
// that mirror the surface's soft pages. A change of the surface's current
// page slides the new page in from the right over a lower one, or the
// higher one out to the right; a swipe asks the surface for the next page.
// While the surface's setup switch is on, a "Setup" overlay opens the
// pages' set-up.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QRect>

class QPropertyAnimation;
class cColouredWidget;
class cEastComponentPage;
class cEastSetupForm;
class cPageControl;
class cStyledPanel;
class cTFTSoftRotaryManager;

class cEastComponentForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int PAGES = 3;
    static constexpr int SLIDE_MS = 400;

    // GUI thread, all of it. The manager is the screen's soft-rotary
    // manager; without it the column neither pages nor reaches the surface,
    // and says so once.
    cEastComponentForm(const cControlData &controlData, QWidget *parent, cTFTSoftRotaryManager *manager = nullptr);
    ~cEastComponentForm() override;

    void AboutToHideForm() override;

    cEastComponentPage *GetPage(int index) const { return mPages[index % PAGES]; }
    UBYTE GetCurrentPageIndex() const { return mCurrentPageIndex; }
    UBYTE GetPreviousPageIndex() const { return mPreviousPageIndex; }
    cPageControl *GetPageControl() const { return mPageControl; }
    cColouredWidget *GetSetupOverlay() const { return mSetupOverlay; }
    cEastSetupForm *GetSetupForm() const { return mSetupForm; }
    QPropertyAnimation *GetMiddleAnimation() const { return mMiddleAnimation; }
    QPropertyAnimation *GetRightAnimation() const { return mRightAnimation; }

public slots:
    void SetCurrentPage(UBYTE page);
    void MixerConfigurationChanged(bool changed);
    void InputConfigurationChanged();
    void CurrentUserChanged(UWORD user);
    void SetupSwitchState(bool on);
    void SetupRequested();
    void AnimationFinished();
    void PageLeft();
    void PageRight();

private:
    void FinishRunningSlides();
    void ResetAllPages();
    bool ManagerWired() const;

    cEastComponentPage *mPages[PAGES] = {};
    UBYTE mCurrentPageIndex = 0;
    UBYTE mPreviousPageIndex = 0;
    cStyledPanel *mPanel = nullptr;
    cPageControl *mPageControl = nullptr;
    cColouredWidget *mSetupOverlay = nullptr;
    cEastSetupForm *mSetupForm = nullptr;
    QPropertyAnimation *mMiddleAnimation = nullptr;
    QPropertyAnimation *mRightAnimation = nullptr;
    QRect mArea;
    cTFTSoftRotaryManager *mManager;
};
