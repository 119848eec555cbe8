// The south area's separate PEQ graphs (view type 0): four band panels side
// by side, LF, LM, HM and HF, showing the selected channel's PEQ. The
// graphs span each band's own range, or the full audio range while the
// rack's PEQ attribute of the channel's kind (input and FX return, or mix)
// allows full-range bands. A channel without a PEQ leaves the view empty.
// All links are made once, here; channel changes only show, hide and
// re-range. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthGraphViewParts.h"

#include <memory>

class cChannel;
class cQtSignalSlotSwitchDriver;
class cSouthConfigDataBase;
class cSouthPEQPanel;

namespace Ui
{
class SouthPEQView;
}

class cSouthPEQView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    cSouthPEQView(int ViewIndex, const cSouthConfigDataBase *Config, const cControlData &controlData,
                  QWidget *Parent = nullptr);
    ~cSouthPEQView() override;
    cSouthPEQView(const cSouthPEQView &) = delete;
    cSouthPEQView &operator=(const cSouthPEQView &) = delete;

    bool FollowsSelectedChannel() const override { return true; }
    // Copies the record's show-values setting into the four graphs.
    void Reconfigure() override;

    int GetViewIndex() const { return mViewIndex; }
    // LF, LM, HM, HF for 0 to 3; null otherwise.
    cSouthPEQPanel *GetPanel(int band) const;
    cQtSignalSlotSwitchDriver *GetInputFullRangeDriver() const { return mInputFullRange.get(); }
    cQtSignalSlotSwitchDriver *GetMixFullRangeDriver() const { return mMixFullRange.get(); }

private slots:
    void ChangeChannel(cChannel *Channel);
    void SetInputFullRange(bool FullRange);
    void SetMixFullRange(bool FullRange);

private:
    void CreateUI();
    void SwitchToFullRange(bool On);
    void ShowPanels(bool shown);

    std::unique_ptr<Ui::SouthPEQView> mUi;
    int mViewIndex;
    SouthGraphViewParts::tLockedDriverPtr<cQtSignalSlotSwitchDriver> mInputFullRange;
    SouthGraphViewParts::tLockedDriverPtr<cQtSignalSlotSwitchDriver> mMixFullRange;
};
