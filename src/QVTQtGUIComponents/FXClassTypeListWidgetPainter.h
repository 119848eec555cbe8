// One FX class (reverbs, delays, ...) as a row of the FX library's class
// list: the class name, centred in the row. The list box draws the row
// background and sets the font and pen first.
#pragma once

#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QString>

// An FX class as the library lists it; the name is one of FX_CLASS_ORDER
// (Constants/FXTypes.h).
struct sFXClassType
{
    QString mName;
};

class cFXClassTypeListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    // GUI thread, all of it. Keeps its own copy of the class name.
    explicit cFXClassTypeListWidgetPainter(const sFXClassType &classType, QObject *parent = nullptr);

    QString GetDescription() const override { return mDescription; }
    void CustomPaint(QPainter &painter, QRect &rect) override;

private:
    QString mDescription;
};
