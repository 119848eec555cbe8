// The south area's PEQ values view: the four bands of the selected
// channel's parametric EQ as numbers, one panel a band, read from the
// surface's channel selector, which follows the selected channel by itself.
// The view makes its drivers and links once; a channel change only shows
// the panels (a channel with a PEQ or an FX return PEQ) or hides them. It
// has no settings. Copy/paste/reset and listen overlays cover it. The south
// area takes every touch on it. GUI thread.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <array>
#include <memory>

class cCPRHighlightWidget;
class cChannel;
class cListenHighlightWidget;
class cSouthValuePanel;

namespace Ui
{
class SouthValueView;
}

class cSouthValueView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    cSouthValueView(int viewIndex, const cSouthConfigDataBase *config, const cControlData &controlData,
                    QWidget *parent = nullptr);
    ~cSouthValueView() override;

    bool FollowsSelectedChannel() const override { return true; }
    // Nothing to rebuild: the view has no settings.
    void Reconfigure() override {}

    int GetViewIndex() const { return mViewIndex; }
    // LF, LM, HM, HF.
    std::array<cSouthValuePanel *, 4> GetPanels() const;
    const std::array<cCPRHighlightWidget *, 2> &GetCopyPasteResetOverlays() const { return mCopyPasteReset; }
    cListenHighlightWidget *GetListenOverlay() const { return mListen; }

private slots:
    void ChangeChannel(cChannel *Channel);

private:
    void CreateUI();
    void CreateOverlays();

    std::unique_ptr<Ui::SouthValueView> mUi;
    int mViewIndex;
    // Qt children of the view.
    std::array<cCPRHighlightWidget *, 2> mCopyPasteReset{};
    cListenHighlightWidget *mListen = nullptr;
};
