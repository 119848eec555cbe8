// The scene list shown in the west or east column of a settings screen.
// Until its list is built it is a plain form at the given rectangle.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <QRect>
#include <QString>

class cEastWestSettingsSceneList : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it. The rectangle is scaled already; the view name
    // picks the list's layout (e.g. "WEST_MAIN").
    cEastWestSettingsSceneList(bool east, bool compact, const QRect &rect, const QString &viewName,
                               const QString &objectName, const cControlData &controlData, QWidget *parent);
    const QString &GetViewName() const { return mViewName; }

signals:
    // A swipe across the list, for the area that pages.
    void SwipeLeft();
    void SwipeRight();

private:
    QString mViewName;
};
