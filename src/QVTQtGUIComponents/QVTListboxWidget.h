// The project's list box: a touch list box with the touch screen's list
// fonts that a tab can show, reporting presses.
#pragma once

#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"

#include <array>

class cQVTListboxWidget : public cListboxWidget, public cTabLinkedObject
{
    Q_OBJECT
public:
    // The touch screen's four list font styles: selected, normal, touched
    // and inactive. The touch-screen shell installs the getter at start.
    using tListFontStyles = std::array<sFontStyle, 4>;
    using tListFontStylesGetter = tListFontStyles (*)();
    static void SetListFontStylesGetter(tListFontStylesGetter getter);
    // The installed styles; false, leaving `styles` alone, before the
    // shell installs its getter.
    static bool GetListFontStyles(tListFontStyles &styles);

    // GUI thread, all of it.
    cQVTListboxWidget(int controlFlags, QWidget *parent);

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
