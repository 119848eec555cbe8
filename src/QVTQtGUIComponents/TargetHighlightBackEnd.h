// The state of one QML copy, paste and reset highlight ("TargetHighlight"):
// a rounded area laid over a channel's controls that stands for one target.
// The copy, paste and reset manager drives it (task, colour, icon, text,
// visibility, the target just acted on) and receives its touches.
#pragma once

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QObject>
#include <QString>

// Each property reads a member through its getter and names a signal that tells QML to read again.
// Only channel and target have a WRITE function, so QML can bind values to those two, while the
// others are changed by calling the methods and slots. Setters compare with the stored value
// first, which keeps bindings from running for nothing.
class cTargetHighlightBackEnd : public QObject
{
    Q_OBJECT
public:
    // Copies of the program-wide enums, for QML.
    enum eCopyPasteResetTaskCopy
    {
        // GetPendingTaskCopy casts the program-wide value straight to this enum, so every entry
        // needs the same number as its counterpart there. An entry put in the middle would shift
        // all that follow.
        NO_TASK,
        COPY_TASK,
        PASTE_TASK,
        RESET_TASK,
        // Equals the number of tasks above, 4 with NO_TASK included, as long as it stays last.
        LOCAL_NUMBER_OF_TASKS
    };
    // Has to follow the enum's declaration. It makes the names usable from QML, as in
    // TargetHighlightBackEnd.COPY_TASK.
    Q_ENUM(eCopyPasteResetTaskCopy)

    enum eCopyPasteResetTargetCopy
    {
        // Cast in both directions, by setTarget and GetTargetCopy, so the numbering must follow
        // eCopyPasteResetTarget exactly. A mismatch would compile and quietly select another
        // target.
        NO_TARGET,
        CHANNEL_TARGET,
        MIX_ASSIGNMENTS_TARGET,
        INPUT_DIRECT_OUT_TARGET,
        PREAMP_AND_DIGITAL_ATTENUATOR_TARGET,
        PREAMP_TARGET,
        DIGITAL_ATTENUATOR_TARGET,
        STEREO_IMAGE_TARGET,
        PREAMP_MODEL_TARGET,
        HPF_LPF_TARGET,
        HPF_TARGET,
        LPF_TARGET,
        GATE_TARGET,
        GATE_SC_TARGET,
        CHANNEL_PEQ_TARGET,
        CHANNEL_PEQ_LF_GAIN_TARGET,
        CHANNEL_PEQ_LM_GAIN_TARGET,
        CHANNEL_PEQ_HM_GAIN_TARGET,
        CHANNEL_PEQ_HF_GAIN_TARGET,
        GEQ_TARGET,
        COMPRESSOR_TARGET,
        FX_UNIT_PEQ_TARGET,
        FX_UNIT_PEQ_LF_GAIN_TARGET,
        FX_UNIT_PEQ_LM_GAIN_TARGET,
        FX_UNIT_PEQ_HM_GAIN_TARGET,
        FX_UNIT_PEQ_HF_GAIN_TARGET,
        METERING_BALLISTICS_TARGET,
        DYNAMICS_INSERT_A_TARGET,
        DYNAMICS_INSERT_B_TARGET,
        AMM_PRIORITY_TARGET,
        UNDO_STORE_SCENE_TARGET,
        // The twelve bands are consecutive: band 1 is 31 and band 12 is 42, so band n has the
        // value 30 + n.
        NEQ12_BAND_1_GAIN_TARGET,
        NEQ12_BAND_2_GAIN_TARGET,
        NEQ12_BAND_3_GAIN_TARGET,
        NEQ12_BAND_4_GAIN_TARGET,
        NEQ12_BAND_5_GAIN_TARGET,
        NEQ12_BAND_6_GAIN_TARGET,
        NEQ12_BAND_7_GAIN_TARGET,
        NEQ12_BAND_8_GAIN_TARGET,
        NEQ12_BAND_9_GAIN_TARGET,
        NEQ12_BAND_10_GAIN_TARGET,
        NEQ12_BAND_11_GAIN_TARGET,
        NEQ12_BAND_12_GAIN_TARGET,
        // One past the last target, hence 43. New targets go above it, at the same place as in the
        // program-wide enum.
        LOCAL_NUMBER_OF_COPY_PASTE_RESET_TARGETS
    };
    Q_ENUM(eCopyPasteResetTargetCopy)

    Q_PROPERTY(bool visible READ GetVisible NOTIFY visibleChanged)
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(QColor borderColour READ GetBorderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ GetBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ GetCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(cChannel *channel READ GetChannel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(eCopyPasteResetTargetCopy target READ GetTargetCopy WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString iconStyle READ GetIconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(eCopyPasteResetTaskCopy pendingTask READ GetPendingTaskCopy NOTIFY pendingTaskChanged)

public:
    // GUI thread, all of it.
    explicit cTargetHighlightBackEnd(QObject *parent = nullptr);

    bool GetVisible() const { return mVisible; }
    // The colour and text getters return references to the members, so a caller that needs the
    // value from before a later change has to copy it.
    const QColor &GetColour() const { return mColour; }
    // Normally the last colour set, with its alpha replaced by 240.
    const QColor &GetHighlightColour() const { return mHighlightColour; }
    const QColor &GetUnhighlightedColour() const { return mUnhighlightedColour; }
    const QString &GetText() const { return mText; }
    const QColor &GetBorderColour() const { return mBorderColour; }
    double GetBorderWidth() const { return mBorderWidth; }
    int GetCornerRadius() const { return mCornerRadius; }
    cChannel *GetChannel() const { return mChannel; }
    eCopyPasteResetTarget GetTarget() const { return mTarget; }
    eCopyPasteResetTargetCopy GetTargetCopy() const { return static_cast<eCopyPasteResetTargetCopy>(mTarget); }
    const QString &GetIconStyle() const { return mIconStyle; }
    eCopyPasteResetTaskCopy GetPendingTaskCopy() const { return static_cast<eCopyPasteResetTaskCopy>(mPendingTask); }
    // True from mousePressed until the pending task changes to CPR_TASK_NONE.
    bool IsPressed() const { return mPressed; }

    void Highlight(bool on);
    // Stores without a signal, so nothing changes on screen until a highlight is next applied. The
    // next SetColour with a different colour replaces it.
    void SetHighlightColour(const QColor &colour) { mHighlightColour = colour; }
    void SetBorderColour(const QColor &colour);
    void SetBorderWidth(double width);
    void SetCornerRadius(int radius);
    void StateChangesOnMouseRelease(bool changes) { mStateChangesOnMouseRelease = changes; }
    void setChannel(cChannel *channel);
    // Takes the QML copy of the enum because the property has that type; the member holds the
    // program-wide one.
    void setTarget(eCopyPasteResetTargetCopy target);

    Q_INVOKABLE void connectToUICopyPasteResetManager();
    Q_INVOKABLE void mousePressed();
    // The sender is the object that receives the release event; null is ignored.
    Q_INVOKABLE void forceRelease(QObject *sender);

signals:
    // The signals without arguments are sent after the member they announce is stored, so a slot
    // can read the new value through the getter.
    void visibleChanged();
    void colourChanged();
    void textChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void channelChanged();
    void targetChanged();
    void iconStyleChanged();
    void pendingTaskChanged();
    // Carries the channel's key instead of its pointer. It is not sent while no channel is set.
    void MousePressed(eCopyPasteResetTarget Target, sChannelStripKey Channel);

public slots:
    void SetVisible(bool Visible);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);
    // Taken by value: the highlight methods pass in members that SetColour itself overwrites.
    void SetColour(QColor Colour);
    void SetIconStyle(QString GraphicsFactoryIconString);
    void SetText(QString Text);

private:
    void StoreBorderFrom(const QColor &colour);
    bool MayActOnTarget() const;

    // Not owned; whoever sets it must keep the channel alive or set another first.
    cChannel *mChannel = nullptr;
    bool mVisible = false;
    eCopyPasteResetTarget mTarget = CPR_TARGET_NONE;
    // Invalid until the first SetColour, so the first valid colour always counts as a change.
    QColor mColour;
    QColor mHighlightColour;
    QColor mUnhighlightedColour;
    QString mText;
    bool mStateChangesOnMouseRelease = false;
    QColor mBorderColour;
    // Width and radius have no default here because the constructor works them out from the screen
    // scaling.
    double mBorderWidth;
    int mCornerRadius;
    QString mIconStyle;
    eCopyPasteResetTask mPendingTask = CPR_TASK_NONE;
    bool mPressed = false;
};

// Registers "TargetHighlightBackEnd" in "JTQml" 1.0 and its argument types.
void RegisterTargetHighlightQmlTypes();
