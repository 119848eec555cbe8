// The QML widget of the clock view: "SouthBigClockView.qml" draws the last
// recalled show, the last, selected and next scene over a large clock,
// from five cells of the general-information view that this widget keeps
// for as long as it lives. The QML reaches the widget as "_parent". GUI
// thread.
#pragma once

#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoDisplayFieldBase.h"

class cSouthBigClockDisplay : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(cGeneralInfoDisplayFieldBase *displayFieldLastShow READ GetLastShow CONSTANT)
    Q_PROPERTY(cGeneralInfoDisplayFieldBase *displayFieldLastScene READ GetLastScene CONSTANT)
    Q_PROPERTY(cGeneralInfoDisplayFieldBase *displayFieldSelectedScene READ GetSelectedScene CONSTANT)
    Q_PROPERTY(cGeneralInfoDisplayFieldBase *displayFieldNextScene READ GetNextScene CONSTANT)
    Q_PROPERTY(cGeneralInfoDisplayFieldBase *displayFieldClock READ GetClock CONSTANT)
public:
    explicit cSouthBigClockDisplay(int ViewIndex, QWidget *Parent = nullptr);
    ~cSouthBigClockDisplay() override;
    cSouthBigClockDisplay(const cSouthBigClockDisplay &) = delete;
    cSouthBigClockDisplay &operator=(const cSouthBigClockDisplay &) = delete;

    int GetViewIndex() const { return mViewIndex; }
    cGeneralInfoDisplayFieldBase *GetLastShow() const { return mLastShow; }
    cGeneralInfoDisplayFieldBase *GetLastScene() const { return mLastScene; }
    cGeneralInfoDisplayFieldBase *GetSelectedScene() const { return mSelectedScene; }
    cGeneralInfoDisplayFieldBase *GetNextScene() const { return mNextScene; }
    cGeneralInfoDisplayFieldBase *GetClock() const { return mClock; }

private:
    int mViewIndex;
    cGeneralInfoDisplayFieldBase *mLastShow = nullptr;
    cGeneralInfoDisplayFieldBase *mLastScene = nullptr;
    cGeneralInfoDisplayFieldBase *mSelectedScene = nullptr;
    cGeneralInfoDisplayFieldBase *mNextScene = nullptr;
    cGeneralInfoDisplayFieldBase *mClock = nullptr;
};
