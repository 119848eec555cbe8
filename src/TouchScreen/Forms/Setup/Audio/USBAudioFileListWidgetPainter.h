// One row of the USB audio page's file lists: the file's position in the
// list (from 0, fixed when it is added) and the name the page shows for it,
// read "3)  name" for the third file. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QFileInfo>

class cUSBAudioFileListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    cUSBAudioFileListWidgetPainter(const QFileInfo &file, UWORD position, QObject *parent = nullptr);

    QString GetDescription() const override;
    // The description, left-aligned and vertically centred, inset 10 on
    // the left and 8 elsewhere (scaled).
    void CustomPaint(QPainter &painter, QRect &rect) override;

    const QFileInfo &GetFileInfo() const { return mFile; }
    UWORD GetPosition() const { return mPosition; }
    // Where CustomPaint draws inside a row.
    static QRect TextRect(const QRect &row);

private:
    QFileInfo mFile;
    UWORD mPosition;
};
