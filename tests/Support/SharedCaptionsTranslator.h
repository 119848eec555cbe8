// Marks every text of the chosen translation contexts ("<Apply>"), as their
// translations would, and leaves all others as they are: a page that
// translates a caption in any other context shows it unmarked. It is
// installed while it lives, so a page built in its scope takes the marks.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <initializer_list>
#include <utility>
#include <vector>

class cMarkingTranslator : public QTranslator
{
public:
    // Each context with its mark, "%1" standing for the source text; a
    // disambiguation, when given, narrows the marks to texts that carry it.
    explicit cMarkingTranslator(std::initializer_list<std::pair<const char *, const char *>> marks,
                                const char *disambiguation = nullptr)
        : mMarks(marks), mDisambiguation(disambiguation)
    {
        QCoreApplication::installTranslator(this);
    }
    ~cMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    cMarkingTranslator(const cMarkingTranslator &) = delete;
    cMarkingTranslator &operator=(const cMarkingTranslator &) = delete;

    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        if (mDisambiguation != nullptr && QByteArray(disambiguation) != mDisambiguation)
            return QString();
        for (const auto &mark : mMarks)
            if (QByteArray(context) == mark.first)
                return QString::fromLatin1(mark.second).arg(QLatin1String(source));
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    std::vector<std::pair<const char *, const char *>> mMarks;
    const char *mDisambiguation;
};

// The shared captions' context alone.
class cSharedCaptionsTranslator : public cMarkingTranslator
{
public:
    explicit cSharedCaptionsTranslator(const char *disambiguation = nullptr)
        : cMarkingTranslator({{"cUICommonTr", "<%1>"}}, disambiguation)
    {
    }
};
