// One bank tile of the AMM screen's overview panel: eight AMM channel
// overviews (channels 8b to 8b + 7) side by side, a highlight while it is
// the selected bank, and a press anywhere on it reported as Pressed(bank).
// GUI thread; the overviews are created and deleted under the dispatch lock.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <array>

class cAMMChannelOverview;
class cColouredWidget;

class cAMMOverviewWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 82;
    static constexpr int HEIGHT = 98;
    static constexpr int CHANNELS = 8;

    cAMMOverviewWidget(UBYTE bank, const cControlData &controlData, QWidget *parent);
    // Deletes the overviews itself, while the whole widget still stands.
    ~cAMMOverviewWidget() override;

    void SetAppearsSelected(bool selected);
    bool AppearsSelected() const;
    UBYTE GetBank() const { return mBank; }
    cAMMChannelOverview *GetOverview(int i) const { return i >= 0 && i < CHANNELS ? mOverviews[size_t(i)] : nullptr; }
    cColouredWidget *GetPressArea() const { return mPressArea; }

signals:
    void Pressed(UBYTE Bank);

private slots:
    void BackgroundPressed();

private:
    UBYTE mBank;
    cColouredWidget *mPressArea = nullptr;
    cColouredWidget *mHighlight = nullptr;
    std::array<cAMMChannelOverview *, CHANNELS> mOverviews{};
};
