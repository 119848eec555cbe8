// The standard message box of the touch screens: a title, centred message
// lines, an optional icon, up to four buttons and an optional progress bar
// on a panel, shown on a layer of its form (local) or of the whole screen
// (global). A button, or a press outside when that is allowed, reports a
// result to the form that asked.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QImage>
#include <QPointer>

class cLayeredParent;
class cProgressBar;
class cSwitchWidget;

enum eMessageIcon : int
{
    MESSAGE_ICON_WARNING = 0,
    MESSAGE_ICON_INFORMATION = 1,
    MESSAGE_ICON_QUESTION = 2,
    MESSAGE_ICON_ERROR = 3,
    MESSAGE_ICON_POWER = 4,
    MESSAGE_ICON_NONE = 5
};

class cPopupMessage : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // GUI thread, all of it; the project fonts must exist. The buttons are
    // read up to the first BUTTON_NONE within the set's slots; BUTTONS_NONE
    // makes a popup that the program closes itself. The answer goes to the
    // receiver's slot PopupResult(cPopupMessage *, eMessageResult), or to
    // the parent's without a receiver.
    cPopupMessage(cLayeredParent *parent, const QString &title, const QString &text, const sButtonDetail *buttons,
                  eMessageIcon icon, bool local, bool blocking, QWidget *receiver, bool progress,
                  int buttonSlots = FOUR_BUTTON_SLOTS);
    // A popup still on its layer takes itself off first.
    ~cPopupMessage() override;

    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    void SetSelfClosing(bool selfClosing) { mSelfClosing = selfClosing; }
    bool IsSelfClosing() const { return mSelfClosing; }
    void SetExternalCloseAllowed(bool allowed) { mExternalCloseAllowed = allowed; }
    // Centres the popup in the area, keeping its size.
    void SetScreenDimensions(int width, int height);
    QRect Location() const { return mLocation; }
    // Height 30 and width 84, 110, 140 or 180 by the nominal width (below
    // 80, 106, 136 or not), scaled.
    QSize GetButtonSize(int nominalWidth) const;
    // Results 0 to 3 report through the switch's release; others nothing.
    void ConnectSwitchWidget(cSwitchWidget *button, eMessageResult result);
    cProgressBar *GetProgressBar() const { return mProgressBar; }

    // GUI thread. A layered parent being destroyed: no popup shown on it
    // takes itself off it any more (they go with their layers).
    static void LayeredParentGone(cLayeredParent *parent);

signals:
    void PopupResult(cPopupMessage *Source, eMessageResult Result);

public slots:
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void Display(eUILayer UILayer = UI_LAYER_POPUP);
    // A press on the blocking layer, in the layer area's coordinates.
    void ExternalCloseRequest(QPoint point);
    void UpdateProgress(unsigned char Progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Init(const QString &title, const QString &text, const sButtonDetail *buttons, int buttonSlots,
              eMessageIcon icon, bool progress);
    void Report(eMessageResult result);
    bool ParentAlive() const;

    cLayeredParent *mLayeredParent;
    QPointer<QObject> mParentGuard; // set when the parent is a QObject
    bool mParentIsObject = false;
    bool mLocal;
    bool mBlocking;
    bool mSelfClosing = true;
    bool mExternalCloseAllowed = false;
    bool mDisplaying = false;
    int mScreenHeight = 0;
    int mScreenWidth = 0;
    int mPopupWidth = 0;
    int mPopupHeight = 0;
    QRect mLocation;
    QImage mBackgroundImage;
    QImage mIconImage;
    cProgressBar *mProgressBar = nullptr;
};
