// The help viewer of a touch screen: while shown it explains the forms of
// the help path it was given; forms may push groups of help tags that
// replace the path for a while. Until the help bubbles are drawn it keeps
// its state only.
// GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class cLayeredWidgetLayout;

class cHelpViewer : public QObject
{
    Q_OBJECT
public:
    // The layout is the screen's global layers, which the bubbles go on.
    cHelpViewer(cLayeredWidgetLayout *layout, QObject *parent);

    void Show() { mShown = true; }
    void Hide() { mShown = false; }
    bool IsShown() const { return mShown; }
    void SetHelpPath(const QStringList &path) { mHelpPath = path; }
    const QStringList &GetHelpPath() const { return mHelpPath; }

    void PushOverrideHelpTagGroup(const QStringList &tags) { mOverrideGroups.append(tags); }
    // Replaces the top group; pushes it when there is none.
    void SetCurrentOverrideHelpTagGroup(const QStringList &tags);
    // Nothing without a group.
    void PopOverrideHelpTagGroup();
    const QList<QStringList> &GetOverrideHelpTagGroups() const { return mOverrideGroups; }

signals:
    // The user closed the help from the viewer itself.
    void AllHelpTurnedOff();

private:
    cLayeredWidgetLayout *mLayout;
    bool mShown = false;
    QStringList mHelpPath;
    QList<QStringList> mOverrideGroups;
};
