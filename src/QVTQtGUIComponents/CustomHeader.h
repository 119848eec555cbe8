// A table header whose sections are button faces with a text and an
// optional icon, every section of one fixed size. The model's header data
// for a section is a list of two strings: the text, and "1" for the icon.
#pragma once

#include <QHeaderView>
#include <QPixmap>
#include <QSize>

struct sFontStyle;

class cCustomHeader : public QHeaderView
{
    Q_OBJECT
public:
    // GUI thread, all of it. The style must outlive the header.
    cCustomHeader(const QPixmap &icon, const sFontStyle &style, Qt::Orientation orientation, QWidget *parent);

    void SetFixedCellSize(const QSize &size);
    QSize GetFixedCellSize() const { return mCellSize; }

signals:
    void HeaderClicked(int Index);

public slots:
    void SectionCountChanged(int oldCount, int newCount);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private slots:
    void Update();

private:
    QPixmap mIcon;
    const sFontStyle &mStyle;
    QSize mCellSize{110, 40};
};
