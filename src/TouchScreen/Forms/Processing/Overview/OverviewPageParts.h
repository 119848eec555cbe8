// What the two overview pages share: placing a panel of the grid, the
// library button in its frame below the delay, and turning a press on a
// panel into the processing screen's tab for that block. GUI thread.
#pragma once

#include <QRect>
#include <QString>

#include <map>

class QEvent;
class QObject;
class QWidget;
class cProcessingForm;
class cStyledPanel;
class cSwitchWidget;

namespace OverviewPageParts
{
// The tab request of a panel: one of the processing form's Show...Tab,
// which opens the tab only when the current channel has the block.
using tTabRequest = void (cProcessingForm::*)();

// Names and places `panel` (unscaled) and makes `page` its event filter.
void Place(QWidget *page, QWidget *panel, const char *objectName, const QRect &geometry);
// The library frame at its place and the switch inside it.
cSwitchWidget *MakeLibraryButton(QWidget *page);
// Whether the event is a press or double click: those the page takes.
bool IsPress(const QEvent *event);
// Runs the request of the pressed panel, if any, once its page's processing
// form is there; true for every press on a panel.
bool TakePress(QObject *watched, const QEvent *event, cProcessingForm *form,
               const std::map<const QObject *, tTabRequest> &requests);
} // namespace OverviewPageParts
