// A run of one mix type among a view's sources, labelled under the run's
// bars: its type's short name and its number of entries.
#pragma once

#include <QObject>
#include <QString>

class cMixGrouping : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int number READ number CONSTANT)
public:
    cMixGrouping(QString name, int number, QObject *parent = nullptr)
        : QObject(parent), mName(std::move(name)), mNumber(number)
    {
    }

    QString name() const { return mName; }
    int number() const { return mNumber; }

private:
    QString mName;
    int mNumber;
};
