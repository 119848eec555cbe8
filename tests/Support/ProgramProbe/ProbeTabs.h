// The tabs a finger can touch inside a widget of the running program, and
// the page each one names: the probe's "tabs" and "page" requests.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace ProgramProbe
{
struct sProbeTab
{
    // A styled tab widget, or a QML tab item ("tab_<name>").
    QObject *mTab = nullptr;
    // Its centre on the screen.
    QPoint mCentre;
    bool mActive = false;
    QString mText;
};

// The tabs inside `holder` that a finger can touch, nothing over their
// centre: the widgets' tabs first, then those of its QML views.
std::vector<sProbeTab> TouchableTabs(QWidget *holder);

// The answer for the page the tab at `centre` inside `holder` names:
//     ok shown <page>          the page is the current one of what holds
//                              it, visible, and no other page of it shows
//     ok hidden <page> <why>   it is not, and why
//     ok none <why>            the tab names no page of its own: its bar's
//                              tabs choose what one page shows
QByteArray ShownPageOfTab(QWidget *holder, QPoint centre);
} // namespace ProgramProbe
