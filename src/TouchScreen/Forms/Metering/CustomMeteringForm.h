// A custom meter page of the metering screen: the meter strips the user
// chose for one of the four custom meter screens, in the rows the custom
// metering manager client holds for it. Blank entries stand as gaps, FX
// send and return strips show while their FX unit uses its send or return,
// and keys of channels the configuration does not have give no strip. The
// strips are rebuilt on every new layout of the page's screen and on every
// mixer or input configuration change. With the surface's Setup switch on,
// a touch opens the layout editor in a screen-wide setup popup; while the
// layout holds no strips the page says "Enter Setup to add meters".
//
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

class QHBoxLayout;
class cChannelStripWidget;
class cCustomMeteringEditMenu;
class cFXUnit;
class cFormContextMenu;
class cLabeledComponent;
class cStripLayoutManager;
class cStyledPanel;
class cSystemBuilderIdleWait;

class cCustomMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SCREENS = 4;
    static constexpr int STRIPS_PER_ROW = 24;
    // How long the page's end waits for the system builder's queue before
    // going on without it; a rebuild waits through the screens' shared wait.
    static constexpr int BUILDER_WAIT_LIMIT_MS = 1000;

    // `screen` is the custom meter screen shown (0 to 3). `singleRow` shows
    // at most the layout's first row; `keepMargins` never centres a single
    // row with the wider top and bottom margins.
    cCustomMeteringForm(const cControlData &controlData, const QString &parentName, UBYTE screen, bool singleRow,
                        bool keepMargins, QWidget *parent);
    ~cCustomMeteringForm() override;

    cCustomMeteringForm(const cCustomMeteringForm &) = delete;
    cCustomMeteringForm &operator=(const cCustomMeteringForm &) = delete;

    UBYTE GetScreen() const { return mScreen; }
    // "User", a no-break space and the screen number counted from 1.
    static QString GetName(UBYTE screen);
    QString GetName() const { return GetName(mScreen); }
    // The name prefix of the strip at that place: "<parent name>, User 1 x2y0".
    QString GetFullParentName(UBYTE column, UBYTE row) const;

    cStyledPanel *GetPanel() const { return mPanel; }
    QHBoxLayout *GetPanelLayout() const { return mPanelLayout; }
    cStripLayoutManager *GetStripLayout() const { return mStripLayout; }
    cLabeledComponent *GetHint() const { return mHint; }
    cFormContextMenu *GetSetupMenu() const { return mSetupMenu; }
    cCustomMeteringEditMenu *GetEditor() const { return mEditor; }
    // A rebuild waits for the system builder.
    bool IsRebuildPending() const;

public slots:
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void CreateUI();
    void CreateSetupMenuPopup();
    void RebuildFromClient();
    void Rebuild(const QList<QList<sChannelStripKey>> &layout);
    void Build();
    // What one layout entry gives: a gap, a meter strip (with the FX unit
    // whose send or return it follows, if any) or, for a key that names no
    // channel, nothing.
    struct sEntryStrip
    {
        cChannelStripWidget *mStrip = nullptr;
        cFXUnit *mFXUnit = nullptr;
        bool mFollowsReturn = false;
    };
    sEntryStrip MakeStrip(const sChannelStripKey &key, UBYTE column, UBYTE row, UBYTE monoFXSends,
                          UBYTE stereoFXSends) const;
    // Deletes every strip, their meter drivers with them.
    void ClearStrips();
    // Sleeps while the system builder works through its queue, at most
    // BUILDER_WAIT_LIMIT_MS; `what` names the caller in the trace. Only the
    // page's end, which cannot wait for later.
    void WaitForSystemBuilder(const char *what) const;

    UBYTE mScreen;
    QString mParentName;
    bool mSingleRow;
    bool mKeepMargins;
    cStyledPanel *mPanel = nullptr;
    QHBoxLayout *mPanelLayout = nullptr;
    cStripLayoutManager *mStripLayout = nullptr;
    cLabeledComponent *mHint = nullptr;
    cFormContextMenu *mSetupMenu = nullptr;
    cCustomMeteringEditMenu *mEditor = nullptr;
    QList<QList<sChannelStripKey>> mPendingLayout;
    cSystemBuilderIdleWait *mRebuildWait = nullptr;
};
