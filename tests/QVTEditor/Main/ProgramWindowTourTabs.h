// The tabs of the screen the window shows, as the window's tour presses
// them: every tab a finger can touch, each with one quick click, the tabs a
// press brings (a main tab's page tabs) before the next tab of the bar it
// came from, until every tab of the screen has been pressed once. A pressed
// tab must become the chosen one of its bar, and the page it names the one
// its container shows. Header-only.
#pragma once

#include "ProgramOnlineSupport.h"
#include "ProgramWindowPointer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <vector>

namespace ProgramFixture
{
namespace WindowTourTabs
{
// Pages a user cannot reach by a tab, so the tour never sees them: the
// utility screen's firmware place and its empty slot, the language and font
// test pages, and the page of an external screen, which shows only on a
// screen of its own.
inline const char *const NO_TAB_OPENS[] = {"Utility/Firmware",
                                           "the utility screen's empty slots", "the language test page",
                                           "the font test page", "the external screen's page"};

// How often a tab is looked at while it is waited for.
constexpr int TAB_LOOK_MS = 25;

// More tabs than any screen has: a screen that keeps bringing new ones
// stops the tour there.
constexpr int MOST_TABS_OF_A_SCREEN = 160;

struct sShownTab
{
    int mX = 0;
    int mY = 0;
    bool mActive = false;
    QString mText;

    // A tab is known by what it says and where it shows.
    QString Key() const { return QStringLiteral("%1@%2,%3").arg(mText).arg(mX).arg(mY); }
};

// The tabs `view` shows that a finger can touch, from the probe.
inline bool ShownTabs(cProgramProbe &probe, const QByteArray &view, std::vector<sShownTab> &tabs)
{
    tabs.clear();
    const QList<QByteArray> answer = probe.Ask({"tabs", view});
    if (answer.isEmpty())
        return false;
    const int count = answer[0].toInt();
    if (answer.size() != 1 + 4 * count)
        return false;
    for (int i = 0; i < count; ++i)
    {
        sShownTab tab;
        tab.mX = answer[1 + 4 * i].toInt();
        tab.mY = answer[2 + 4 * i].toInt();
        tab.mActive = answer[3 + 4 * i] == "1";
        tab.mText = QString::fromUtf8(answer[4 + 4 * i]);
        tabs.push_back(tab);
    }
    return true;
}

inline const sShownTab *TabOf(const std::vector<sShownTab> &tabs, const QString &key)
{
    for (const sShownTab &tab : tabs)
        if (tab.Key() == key)
            return &tab;
    return nullptr;
}

// Presses `tab` and waits for it to be chosen; false when it was not.
inline bool Choose(cProgramProbe &probe, const QString &display, const QByteArray &view, const sShownTab &tab)
{
    if (!WindowPointer::ClickAt(display, tab.mX, tab.mY))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < WaitLimits::ConditionMs())
    {
        std::vector<sShownTab> now;
        if (!ShownTabs(probe, view, now))
            return false;
        const sShownTab *same = TabOf(now, tab.Key());
        if (same != nullptr && same->mActive)
            return true;
        probe.Drain();
        QThread::msleep(TAB_LOOK_MS);
    }
    return false;
}

// Chooses the tab of `view` that says `text`, the first that does.
inline ::testing::AssertionResult ChooseByText(cProgramProbe &probe, const QString &display, const QByteArray &view,
                                               const QString &text)
{
    std::vector<sShownTab> tabs;
    if (!ShownTabs(probe, view, tabs))
        return ::testing::AssertionFailure() << probe.LastAnswer().constData();
    for (const sShownTab &tab : tabs)
        if (tab.mText == text)
            return Choose(probe, display, view, tab) ? ::testing::AssertionSuccess()
                                                     : ::testing::AssertionFailure() << "not chosen";
    return ::testing::AssertionFailure() << "no tab says " << text.toStdString();
}

// What the probe says of the page the tab names once it is the one its
// container shows, or of what shows instead when it never is: "shown" and
// the page, "hidden", the page and why, or "none" and why the tab names no
// page of its own.
inline QList<QByteArray> PageOf(cProgramProbe &probe, const QByteArray &view, const sShownTab &tab)
{
    QList<QByteArray> answer;
    QElapsedTimer waited;
    waited.start();
    do
    {
        answer = probe.Ask({"page", view, QByteArray::number(tab.mX), QByteArray::number(tab.mY)});
        if (answer.value(0) != "hidden")
            return answer;
        probe.Drain();
        QThread::msleep(TAB_LOOK_MS);
    } while (waited.elapsed() < WaitLimits::ConditionMs());
    return answer;
}

// Presses every tab of the screen `screen` shows in `view`; `atStop` looks
// at the screen after each press (its name is the screen's and the tab's).
// A tab that no longer shows when its turn comes is reached again by
// choosing the tabs that were chosen when it showed. The tabs
// pressed, in order, in `pressed`; those that could not be reached so in
// `unreached`; those that name no page of their own, with why, in
// `noPage`. A tab already in `done` (by what it says and where) is not
// pressed again; each tab pressed joins it.
inline void PressEveryTab(cProgramProbe &probe, const QString &display, const QByteArray &view, const QString &screen,
                          const std::function<void(const QString &stop)> &atStop, QStringList &pressed,
                          QStringList &unreached, QStringList &noPage, QSet<QString> &done)
{
    // Tabs to press, the last one first: those a press brought go on top.
    std::vector<QString> waiting;
    QSet<QString> queued;
    // The tabs that were chosen when a tab was first seen.
    QHash<QString, QStringList> seenWith;
    for (int presses = 0; presses <= MOST_TABS_OF_A_SCREEN; ++presses)
    {
        std::vector<sShownTab> tabs;
        ASSERT_TRUE(ShownTabs(probe, view, tabs)) << screen.toStdString() << ": " << probe.LastAnswer().constData();
        QStringList chosen;
        for (const sShownTab &tab : tabs)
            if (tab.mActive)
                chosen.append(tab.Key());
        for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab)
            if (!done.contains(tab->Key()) && !queued.contains(tab->Key()))
            {
                waiting.push_back(tab->Key());
                queued.insert(tab->Key());
                if (!seenWith.contains(tab->Key()))
                    seenWith.insert(tab->Key(), chosen);
            }
        const sShownTab *next = nullptr;
        while (next == nullptr && !waiting.empty())
        {
            const QString key = waiting.back();
            waiting.pop_back();
            queued.remove(key);
            next = TabOf(tabs, key);
            if (next != nullptr)
                break;
            // Back to the tabs that were chosen when it showed, outer bars
            // first; a main tab's press brings its page tabs, so twice over.
            for (int pass = 0; pass < 2 && next == nullptr; ++pass)
            {
                for (const QString &step : seenWith.value(key))
                {
                    ASSERT_TRUE(ShownTabs(probe, view, tabs)) << probe.LastAnswer().constData();
                    const sShownTab *shown = TabOf(tabs, step);
                    if (shown != nullptr && !shown->mActive)
                        EXPECT_TRUE(Choose(probe, display, view, *shown))
                            << "pressed again, the tab " << step.toStdString() << " of " << screen.toStdString()
                            << " was not chosen";
                }
                ASSERT_TRUE(ShownTabs(probe, view, tabs)) << probe.LastAnswer().constData();
                next = TabOf(tabs, key);
            }
            if (next == nullptr)
                unreached.append(screen + QStringLiteral(": ") + key);
        }
        if (next == nullptr)
            return;
        ASSERT_LT(presses, MOST_TABS_OF_A_SCREEN) << screen.toStdString() << " keeps bringing new tabs";
        const sShownTab tab = *next;
        done.insert(tab.Key());
        pressed.append(screen + QStringLiteral(": ") + tab.mText);
        SCOPED_TRACE((screen + QStringLiteral(" tab ") + tab.Key()).toStdString());
        // One click chooses it.
        EXPECT_TRUE(Choose(probe, display, view, tab))
            << "pressed, the tab \"" << tab.mText.toStdString() << "\" of " << screen.toStdString() << " was not chosen";
        // And the page it names is the one shown.
        const QList<QByteArray> page = PageOf(probe, view, tab);
        if (page.value(0) == "none")
            noPage.append(screen + QStringLiteral(": ") + tab.mText + QStringLiteral(" (") +
                          QString::fromUtf8(page.value(1)) + QLatin1Char(')'));
        else
            EXPECT_EQ(page.value(0).toStdString(), "shown")
                << "pressed, the tab \"" << tab.mText.toStdString() << "\" of " << screen.toStdString()
                << " names a page not shown: " << probe.LastAnswer().constData();
        atStop(screen + QLatin1Char('-') + tab.mText);
        ASSERT_FALSE(probe.WindowEnded());
    }
}
} // namespace WindowTourTabs
} // namespace ProgramFixture
