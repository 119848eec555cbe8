// What the device manager's popups share: their buttons, their place in
// the middle of the set-up screens' design area, and the unsaved-changes
// question with its answers.
#pragma once

#include "Constants/PopupButtons.h"

#include <QRect>
#include <QSize>
#include <QString>

class cLayeredParent;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class QWidget;

namespace IPCtlrPopupParts
{
// GUI thread: a switch of the style with the caption.
cSwitchWidget *MakeButton(QWidget *parent, const char *name, const QString &style, const QString &text, QRect rect);
// The titled panel that fills a popup of that size, titled later.
cStyledPanel *MakePanel(QWidget *parent, int width, int height);
// A shared button caption.
QString Caption(const char *text);
// The rectangle of the size centred on the design area's centre (395, 300),
// scaled.
QRect Centred(QSize size);
// Shows the popup centred, blocking, on the layered parent's sub-form
// layer, and gives where it went; nothing without a parent.
QRect ShowCentred(cLayeredParent *parent, QWidget *popup);
// "Unsaved Changes" on the layered parent, answering the receiver, named
// after its form.
cPopupMessage *MakeUnsavedPopup(cLayeredParent *parent, QWidget *receiver, const QString &formName);
// GUI thread: whether the logged-in user may change the IP controller
// set-up (true while no user profiles are known).
bool MaySetUpControllers();
} // namespace IPCtlrPopupParts
