// List rows of the show manager list (a show with its location icon) and
// of file browsers (files and folders, folders with a small folder mark).
// The list box draws the row background and sets font and pen first.
#pragma once

#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTQtGUIComponents/IconListItem.h"

#include <QFileInfo>

class cShowListWidgetPainter : public cIconListItem
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cShowListWidgetPainter(const sShowKey &key);

    const sShowKey &GetShowKey() const { return mKey; }
    QString GetDescription() const override { return mKey.mName; }
    void CustomPaint(QPainter &painter, QRect &rect) override;
    static bool CaseInsensitiveShowCompare(cShowListWidgetPainter *a, cShowListWidgetPainter *b);

private:
    sShowKey mKey;
};

class cFileSystemListboxPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cFileSystemListboxPainter(const QFileInfo &info);

    // The file name of a readable, visible file or folder, else empty.
    QString GetDescription() const override;
    void CustomPaint(QPainter &painter, QRect &rect) override;
    // Where the text starts, from the row's left edge.
    int TextIndent() const;

private:
    QFileInfo mInfo;
};
