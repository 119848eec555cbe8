// The frames the south area's band views share in their widget sets, in
// design pixels before screen scaling: the view's row of four band panels
// and a band panel's title row over its body. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <array>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class cStyledPanel;
class cSwitchWidget;

namespace SouthBandForms
{
// A view 1024 x 163: the border layout holds the south panel, whose row
// lays the band panels side by side 5 pixels apart. Names the view `name`
// when it has none; its window title is "Form" in that context.
struct sViewFrame
{
    QVBoxLayout *mBorderLayout = nullptr;
    cStyledPanel *mSouthPanel = nullptr;
    QHBoxLayout *mRowLayout = nullptr;
};
sViewFrame SetUpViewFrame(QWidget *view, const char *name);
// Puts the band's panel at its place in the row, named `prefix` and the
// band's short name ("LF", "LM", "HM", "HF").
void AddBandPanel(const sViewFrame &frame, QWidget *panel, const char *prefix, int band);

// A view's widget set: the frame with one `tPanel` a band, each built on a
// copy of the view's control data.
template <class tPanel> class tBandRowUi : public cControlData
{
public:
    tBandRowUi(const cControlData &data, const char *viewName, const char *panelPrefix)
        : cControlData(data), mViewName(viewName), mPanelPrefix(panelPrefix)
    {
    }

    void setupUi(QWidget *view)
    {
        const sViewFrame frame = SetUpViewFrame(view, mViewName);
        mSouthPanel = frame.mSouthPanel;
        for (int band = 0; band < int(mPanels.size()); ++band)
        {
            mPanels[size_t(band)] = new tPanel(*this, mSouthPanel);
            AddBandPanel(frame, mPanels[size_t(band)], mPanelPrefix, band);
        }
    }

    cStyledPanel *mSouthPanel = nullptr;
    std::array<tPanel *, 4> mPanels{};

private:
    const char *mViewName;
    const char *mPanelPrefix;
};

// A band panel 308 x 276: the band-type switch (28 x 28) at the left of the
// title row, then a spacer that takes the rest of the row, and the body
// below taking the panel's rest. Names the panel `name` when it has none.
struct sPanelFrame
{
    QVBoxLayout *mLayout = nullptr;
    QHBoxLayout *mTitleLayout = nullptr;
    cSwitchWidget *mBandTypeSwitch = nullptr;
    QVBoxLayout *mBodyLayout = nullptr;
};
sPanelFrame SetUpPanelFrame(QWidget *panel, const char *name);
} // namespace SouthBandForms
