// A small tile that names the channel strip a custom rotary is assigned
// to: the strip type's full name with its 1-based number, the strip's name
// below it, framed in the strip's colour. It follows name and colour
// changes of that strip as a listener of the UI name and colour manager,
// so it can show any strip key. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#include <functional>

class cHighlightWidget;
class cTextDisplay;
class cUINameColourManager;

class cRotaryAssignWidget : public QWidget, public cColourChangeListener, public cNameChangeListener
{
    Q_OBJECT
public:
    // Shows mono aux 1 until told otherwise.
    cRotaryAssignWidget(QSize size, QWidget *parent = nullptr);
    ~cRotaryAssignWidget() override;
    cRotaryAssignWidget(const cRotaryAssignWidget &) = delete;
    cRotaryAssignWidget &operator=(const cRotaryAssignWidget &) = delete;

    // Shows another strip, following its name and colour from now on.
    void SettingChanged(sChannelStripKey key);
    void UpdateChannelText(const QString &name);
    void UpdateChannelColour(eLCDBacklightColours colour);

    sChannelStripKey GetKey() const { return mKey; }
    QString GetTypeText() const;
    QString GetNameText() const;
    QColor GetFrameColour() const;
    cHighlightWidget *GetFrame() const { return mHighlight; }

    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ListenToNameAndColourChanges();
    void StopListeningToNameAndColourChanges();
    QString CurrentName() const;
    // Off the tile's thread, queues the call to it and says so.
    bool PassedToOwnThread(const std::function<void()> &call);

    sChannelStripKey mKey{MONO_AUX_CHANNEL, 0};
    cUINameColourManager *mNameColourManager = nullptr;
    cHighlightWidget *mHighlight = nullptr;
    cTextDisplay *mTypeText = nullptr;
    cTextDisplay *mNameText = nullptr;
};
