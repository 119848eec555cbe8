// The common body of the input and mix metering pages: a panel with the
// current pick-off point over rows of metered strips, a sources slave that
// follows the rack's global pick-off points, and the setup popup with the
// pick-off point menu. The strips are rebuilt on every configuration change
// of the page's kind.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/MeteringSourcesSlaveQObject.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidgetStyle.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"

#include <QList>
#include <QSet>

class QHBoxLayout;
class cChannel;
class cChannelStripWithMeters;
class cFlickableScrollArea;
class cFormContextMenu;
class cStripLayoutManager;
class cStyledPanel;
class cTextDisplay;

class cChannelMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    using eChannelType = cMeteringSourceSelectMenu::eChannelType;

    // GUI thread, all of it.
    cChannelMeteringForm(eChannelType type, const cControlData &controlData, QWidget *parent);
    ~cChannelMeteringForm() override;

    cStripLayoutManager *GetStripLayout() const { return mStripLayout; }
    cFlickableScrollArea *GetScrollArea() const { return mScrollArea; }
    cMeteringSourcesSlaveQObject *GetSlave() const { return mSlave.get(); }
    cTextDisplay *GetSourcePointDisplay() const { return mSourcePointDisplay; }
    cMeteringSourceSelectMenu *GetSourceSelectMenu() const { return mSourceSelectMenu; }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    const QList<cChannelStripWithMeters *> &GetStrips() const { return mStrips; }
    // Hides the strips outside the scroll area's view and
    // shows again those that come back; they keep their places. Called on
    // every scroll and resize of the view.
    void ShowStripsInView();

    // The shared style of the metering pages' strips, built on first use.
    static const sChannelStripWidgetStyle &MeteredStripStyle();

public slots:
    void MeteringSourceTypeChanged(SLONG type, cMeteringSourcesSlaveQObject::eMeterLocation location);

protected:
    void Rebuild();

private:
    void Cleanup();
    void CreateStrips();
    void CreateSetupMenuPopup();
    QList<cChannel *> Channels() const;

    eChannelType mType;
    cStyledPanel *mPanel = nullptr;
    QHBoxLayout *mPanelLayout = nullptr;
    cStripLayoutManager *mStripLayout = nullptr;
    cFlickableScrollArea *mScrollArea = nullptr;
    tNetObjectPtr<cMeteringSourcesSlaveQObject> mSlave;
    cTextDisplay *mSourcePointDisplay = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cMeteringSourceSelectMenu *mSourceSelectMenu = nullptr;
    QList<cChannelStripWithMeters *> mStrips;
    // The strips hidden for being out of view (and only those).
    QSet<cChannelStripWithMeters *> mOutOfView;
};
