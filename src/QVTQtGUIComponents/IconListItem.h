// A list row that draws named factory icons. Every icon goes through
// DrawIcon, which remembers the last icon's rectangle.
#pragma once

#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QRect>

class cIconListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cIconListItem(QObject *parent = nullptr) : cAbstractListItem(parent) {}

    const QRect &GetIconRect() const { return mIconRect; }

protected:
    // Draws the graphics factory's icon of that name whole into the
    // rectangle, and keeps the rectangle.
    virtual void DrawIcon(QPainter &painter, const QRect &rect, const QString &name);
    void SetIconRect(const QRect &rect) { mIconRect = rect; }

private:
    QRect mIconRect{0, 0, -1, -1};
};
