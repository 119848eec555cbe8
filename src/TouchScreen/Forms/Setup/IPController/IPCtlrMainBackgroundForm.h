// The titled panel behind every IP controller set-up page: its title names
// the side's selected controller by model and by the name the unit reports,
// or by its slot number while it reports none ("NR 9 - 3"). It follows the
// UI manager's selection and every slot status the status manager reports.
//
// GUI thread only; the managers' signals arrive queued.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"

#include <QString>
#include <QWidget>

class cIPCtlrStatusManager;
class cStyledPanel;

class cIPCtlrMainBackgroundForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 756;
    static constexpr int HEIGHT = 488;

    // Either manager may be null: then the title stays empty.
    cIPCtlrMainBackgroundForm(cIPCtlrUIManager *uiManager, cIPCtlrStatusManager *statusManager, QWidget *parent);

    cStyledPanel *GetPanel() const { return mPanel; }
    // The title for a controller type, slot and reported unit name; empty
    // (traced) for an unknown type.
    static QString Title(int type, int slot, const QString &unitName);

public slots:
    void SelectionChangedSlot();

private:
    cIPCtlrUIManager *mUIManager;
    cIPCtlrStatusManager *mStatusManager;
    cStyledPanel *mPanel;
};
