// A diagnostic page that shows the console's fonts side by side: three
// font test panels, each with its own family, size, colour and style, in
// fixed columns whatever the page's size. GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <array>

class cFontTestWidget;

class cFontTestForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int PANELS = 3;

    cFontTestForm(const cControlData &controlData, QWidget *parent);

    cFontTestWidget *GetPanel(int number) const { return number >= 0 && number < PANELS ? mPanels[size_t(number)] : nullptr; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateUI();

    std::array<cFontTestWidget *, PANELS> mPanels{};
};
