// The FX panels' program display: the name of the program the FX unit
// runs, in the panel's font, kept up to date as the unit reports a new
// name. A user control: once a surface rotary is given to it, each new
// position recalls the stored FX library at that position (the libraries of
// the unit's model, factory, user and USB, sorted by name without regard
// to case) into the unit's FX manager.
//
// Threads: built, refreshed and touched on the GUI thread; UpdateToPos
// comes from the external-controller layer on any thread.
#pragma once

#include "Constants/FXTypes.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QList>
#include <QMutex>
#include <QString>

class cFormBase;
class cFXUnit;
class cLibraryManagerClient;
class cPermissionBlockingWidget;
struct sFontStyle;

class cFXLibraryScroller : public cUserControl
{
    Q_OBJECT
    // How many libraries a position picks from: the list as the last change
    // of the library lists left it.
    Q_PROPERTY(int LibraryCount READ GetLibraryCount)
public:
    cFXLibraryScroller(cControlData::ExternalControlFlags flags, cFormBase *panel, cFXUnit *unit, eFXUnitType type,
                       const sFontStyle &style);
    ~cFXLibraryScroller() override;

    cTextDisplay *GetTextDisplay() override { return mName; }
    eFXUnitType GetFXUnitType() const { return mType; }

    // Any thread; copies taken under the mutex.
    QList<sLibraryKey> GetLibraryList() const;
    int GetLibraryCount() const;
    int GetCurrentIndex() const;
    const QString &GetFXManagerName() const { return mFXManagerName; }
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mPermission; }

    // The library at `position` (clamped to 0..1, NaN as 0) in a list of
    // `count`: the first covers everything below 2/count, the last only 1.
    static int IndexForPosition(float position, int count);

    void UpdateToPos(float position) override;

public slots:
    void UpdateLibraryData();

protected:
    void BeginGesture(QPoint) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ShowTouched(bool touched);
    static cLibraryManagerClient *Client();

    eFXUnitType mType;
    QString mFXManagerName;
    cTextDisplay *mName = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;
    mutable QMutex mMutex;
    QList<sLibraryKey> mLibraries;
    int mCurrentIndex = -1;
};
