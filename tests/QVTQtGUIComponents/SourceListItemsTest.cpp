// The source and word-clock list items: every value's text, empty beyond the
// tables, translated in the user interface's common context.
#include "QVTQtGUIComponents/SourceListItems.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace
{
// Answers every text with its context and disambiguation, so a test sees
// what the item asked to have translated.
class cEchoTranslator : public QTranslator
{
public:
    // A translator with no file loaded calls itself empty, and installTranslator() would then not
    // announce a change of language.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        // The three-argument arg() fills all places in one pass, so a percent sign inside a text
        // is not taken for a place. The plural number is ignored.
        return QStringLiteral("%1|%2|%3").arg(context, disambiguation, sourceText);
    }
};

struct sTextCase
{
    // An int, so that a table can hold values the enumeration lacks, such as -1.
    int mValue;
    const char *mText;
};

// Values 0 to 13 have a name; 14 and -1 are the nearest ones outside at both ends and must give an
// empty text. An item made from 14 has to come out empty as well.
TEST(SourceListItems, SourcesNameEveryLocationGroupAndNothingBeyond)
{
    const sTextCase cases[] = {{0, "Unassigned"},          {1, "Surface Sockets"},     {2, "Surface PX 5/6"},
                               {3, "Surface I/O Port 4"},  {4, "Surface I/O Port 5"},  {5, "VodAzuv Sockets"},
                               {6, "VodAzuv PX 1/2"},      {7, "VodAzuv PX 3/4"},      {8, "VodAzuv I/O Port 1"},
                               {9, "VodAzuv I/O Port 2"},  {10, "VodAzuv I/O Port 3"}, {11, "Rack FX"},
                               {12, "Kiv6"},               {13, "Main Zorvane"},       {14, ""},
                               {-1, ""}};
    for (const sTextCase &c : cases)
        EXPECT_EQ(cSourcesListItem::CreateDescription(static_cast<eSourceSelection>(c.mValue)), QString(c.mText))
            << c.mValue;
    cSourcesListItem item(SOURCE_SELECTION_RACK_PX_34);
    EXPECT_EQ(item.GetDescription(), QStringLiteral("VodAzuv PX 3/4"));
    EXPECT_EQ(item.GetSourceSelection(), SOURCE_SELECTION_RACK_PX_34);
    EXPECT_TRUE(cSourcesListItem(static_cast<eSourceSelection>(14)).GetDescription().isEmpty());
}

TEST(SourceListItems, WordClockOutputsNameTheirRatesAndNothingBeyond)
{
    const sTextCase cases[] = {{0, "Off"}, {1, "44.1kHz"}, {2, "48kHz"}, {3, "96kHz"}, {4, ""}, {-1, ""}};
    for (const sTextCase &c : cases)
        EXPECT_EQ(cWordClockOutListItem::CreateDescription(static_cast<eWordClockOut>(c.mValue)), QString(c.mText))
            << c.mValue;
    cWordClockOutListItem item(WORD_CLOCK_OUT_48K);
    EXPECT_EQ(item.GetDescription(), QStringLiteral("48kHz"));
    EXPECT_EQ(item.GetWordClockOut(), WORD_CLOCK_OUT_48K);
    EXPECT_TRUE(cWordClockOutListItem(static_cast<eWordClockOut>(4)).GetDescription().isEmpty());
}

TEST(SourceListItems, TextsAreTranslatedInTheCommonContext)
{
    cEchoTranslator translator;
    // While installed, the translator answers for the whole application, which is why it is taken
    // out again before the test ends.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(cSourcesListItem::CreateDescription(SOURCE_SELECTION_KIV6),
              QStringLiteral("cUICommonTr|Audio source/destination|Kiv6"));
    EXPECT_EQ(cWordClockOutListItem::CreateDescription(WORD_CLOCK_OUT_OFF),
              QStringLiteral("cUICommonTr|Audio source/destination|Off"));
    // The translator would echo even an unknown text, so an empty result shows that a value beyond
    // the table is not sent to translation.
    EXPECT_TRUE(cWordClockOutListItem::CreateDescription(static_cast<eWordClockOut>(9)).isEmpty());
    QCoreApplication::removeTranslator(&translator);
}
} // namespace
