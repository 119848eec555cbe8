// The title bar of the touch-screen forms: the toolbar's title over the
// inactive title-tab artwork, made at the bar's size.
#pragma once

#include "QVTQtGUIComponents/ToolbarWidget.h"

class cTitleToolbar : public cToolbarWidget
{
    Q_OBJECT
public:
    using cToolbarWidget::cToolbarWidget;

protected:
    void CreatePixmaps() override;
    QPixmap GetBackgroundPixmap() override { return mBackground; }

private:
    QPixmap mBackground;
};
