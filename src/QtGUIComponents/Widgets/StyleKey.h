// The key of a cached image: its pixel size and its style string, compared
// exactly (letter case counts).
#pragma once

#include <QSize>
#include <QString>

class QDebug;

struct cStyleKey
{
    QSize mSize;
    QString mStyle;
};

bool operator==(const cStyleKey &a, const cStyleKey &b);
bool operator!=(const cStyleKey &a, const cStyleKey &b);
bool operator<(const cStyleKey &a, const cStyleKey &b);
uint qHash(const cStyleKey &key);
QDebug operator<<(QDebug debug, const cStyleKey &key);
