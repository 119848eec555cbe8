// The title or text of a row of a page's fixed popup table: a literal of
// the page's own, or one of the shared confirmation texts. The shared texts
// are built while the program loads, in another file, so a table built at
// the same time holds only their address and reads them when it makes the
// popups.
#pragma once

#include <QCoreApplication>
#include <QString>

struct sPopupRowText
{
    constexpr sPopupRowText(const char *literal) : mLiteral(literal) {}
    constexpr sPopupRowText(const QString &shared) : mShared(&shared) {}

    QString Translated(const char *context) const
    {
        if (mShared != nullptr)
            return QCoreApplication::translate(context, mShared->toUtf8().constData());
        return QCoreApplication::translate(context, mLiteral);
    }

    const char *mLiteral = nullptr;
    const QString *mShared = nullptr;
};
