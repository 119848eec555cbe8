// The help overlay of a touch screen: it reads the help bubbles from the
// factory help file, shows those whose tag is on the help path of the
// screen shown, and says when the user has tapped the last one away. Forms
// may push groups of help tags that replace the path for a while. With the
// help-editing marker on the USB drive at construction, a help author can
// add, move, retag, edit, delete and save bubbles.
//
// The file holds one bubble per line, six fields split by "|": tag, x, y,
// target x, target y and the text (line breaks written as backslash-n), in
// pixels of the 1024 x 768 design screen. It is untrusted: sizes are
// bounded and a bad line ends the load with a trace.
// GUI thread.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

class cHelpBubble;
class cLayeredWidgetLayout;

class cHelpViewer : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *HELP_FILE_NAME = "HelpBubbles.txt";
    // Bounds of a help file that can be trusted to be one.
    static constexpr qint64 MAX_FILE_BYTES = 4 * 1024 * 1024;
    static constexpr int MAX_LINE_CHARACTERS = 16 * 1024;
    static constexpr int MAX_BUBBLES = 4000;
    static constexpr int MAX_COORDINATE = 4096;

    // The layout is the screen's global layers, which the bubbles go on.
    cHelpViewer(cLayeredWidgetLayout *layout, QWidget *parent);
    ~cHelpViewer() override;

    // The first line of the version file beside the help file
    // (HELP_VERSION_FILE_NAME); "" without.
    static QString GetHelpVersion();
    static QString HelpFilePath();

    void Show();
    void Hide();
    bool IsShown() const { return mShowing; }
    bool IsEditMode() const { return mEditMode; }
    void SetHelpPath(const QStringList &path);
    const QStringList &GetHelpPath() const { return mHelpPath; }

    void PushOverrideHelpTagGroup(const QStringList &tags) { mOverrideGroups.append(tags); }
    // Both do nothing without a group.
    void SetCurrentOverrideHelpTagGroup(const QStringList &tags);
    void PopOverrideHelpTagGroup();
    const QList<QStringList> &GetOverrideHelpTagGroups() const { return mOverrideGroups; }

    void SetHelpBubblesShownCount(int count);
    int GetHelpBubblesShownCount() const { return mShownCount; }
    // In tag order.
    QList<cHelpBubble *> GetHelpBubbles() const;
    QToolButton *GetNewButton() const { return mNewButton; }
    QToolButton *GetSaveButton() const { return mSaveButton; }
    QToolButton *GetReloadButton() const { return mReloadButton; }

    // One line of the file, with its line feed; null for a line that is not
    // one bubble.
    QString CreateFileLineFromHelpBubble(const cHelpBubble *bubble) const;
    cHelpBubble *CreateHelpBubbleFromFileLine(const QString &line);

signals:
    // Help ended because no bubble is shown.
    void AllHelpTurnedOff();

public slots:
    void HelpBubbleShownChanged(bool Shown);
    void HelpBubbleDeleted();
    void HelpBubbleTagChanged();
    void HelpBubbleDirty();
    void CreateNewHelpBubble();
    void SaveToHelpFile();
    void ReloadHelpFile();

private:
    void LoadHelpFile();
    void ClearHelpBubbles();
    void ConnectHelpBubbleSignals(cHelpBubble *bubble);
    void FileBubble(cHelpBubble *bubble);
    void ShowBubble(cHelpBubble *bubble);
    void SetEditButtonsEnabled(bool enabled);
    QToolButton *MakeEditButton(const char *icon, int x);

    cLayeredWidgetLayout *mLayout;
    bool mShowing = false;
    bool mEditMode = false;
    int mShownCount = 0;
    QStringList mHelpPath;
    QList<QStringList> mOverrideGroups;
    // In the order filed; read by tag. A bubble freed with the screen it
    // was shown on drops out.
    QList<QPointer<cHelpBubble>> mBubbles;
    QPointer<QToolButton> mNewButton;
    QPointer<QToolButton> mSaveButton;
    QPointer<QToolButton> mReloadButton;
};
