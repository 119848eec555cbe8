// The items that list boxes hold: each gives a description and paints
// itself into the row a list box hands it.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QString>

class QPainter;
class QRect;

class cAbstractListItem : public QObject
{
    Q_OBJECT
public:
    explicit cAbstractListItem(QObject *parent = nullptr);

    virtual QString GetDescription() const = 0;
    // The texts a reader sees in the row, left to right: the description,
    // unless the row paints columns of its own.
    virtual QStringList GetColumnTexts() const { return {GetDescription()}; }
    // GUI thread. The painter's font and pen are those the list box chose
    // for the item's state; the base draws the description centred.
    virtual void CustomPaint(QPainter &painter, QRect &rect);
    // A press at x inside the row; true when the item took the press.
    virtual bool MousePressed(int x);
    // When the item's entry was made; invalid for items without one.
    virtual QDateTime GetTimeStamp() const { return QDateTime(); }

    bool HasNoBackground() const { return mNoBackground; }
    void SetNoBackground(bool noBackground) { mNoBackground = noBackground; }

signals:
    void DescriptionChanged();
    void NeedsRepaint();

private:
    bool mNoBackground = false;
};

class cTextListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cTextListItem(const QString &text, QObject *parent = nullptr);

    QString GetDescription() const override { return mText; }

private:
    QString mText;
};
