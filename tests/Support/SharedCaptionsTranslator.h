// Marks every text of the shared captions' context ("<Apply>"), as its
// translation would, and leaves all others as they are: a page that
// translates a shared caption in any other context shows it unmarked.
// Install it before building the page and remove it after.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

class cSharedCaptionsTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "cUICommonTr")
            return QString();
        return QStringLiteral("<%1>").arg(QLatin1String(source));
    }
    bool isEmpty() const override { return false; }
};
