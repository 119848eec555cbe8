/*
 * Keeps a QML view and a status client for one option card in step, in both directions. The
 * client's change signals land in slots that refresh the link objects, the selectors or the
 * routing radios. Edits made in QML come back as property changes, through signal mappers that
 * turn the sending object into a link or pair number, or as direct calls for the radios, and are
 * handed to the client's setters. Construction order matters: the models must exist before the QML
 * loads, and the client comes last because its first values are pushed into both. Teardown runs
 * the other way, with the QML unloaded first.
 */
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardLinkInfo.h"
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalMapper>

#include <cstdio>

namespace MADIMk2OptionCardFormDetail
{
// Fills a printf-style name pattern with one or two numbers. A pattern with a single placeholder
// simply ignores the second argument, as printf formatting allows. snprintf bounds the result, so
// a name longer than 127 characters is cut, not overrun.
std::string Numbered(const char *format, int first, int second = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

// The sample-rate selector lists the rate modes in the order the card's
// users know them.
QStringList RateTexts()
{
    // Paired by position with RateValues: choosing the second text, 96k SMUX, yields the second
    // value, RATE_96K_SMUX. Add or move an entry in both lists together.
    return {QStringLiteral("48k"), QStringLiteral("96k SMUX"), QStringLiteral("96k HiS")};
}
QList<UBYTE> RateValues()
{
    return {cPortBPlusMADIMk2UIStatus::RATE_48K, cPortBPlusMADIMk2UIStatus::RATE_96K_SMUX,
            cPortBPlusMADIMk2UIStatus::RATE_96K_HIS};
}
} // namespace MADIMk2OptionCardFormDetail

// The form is passed on as the control data of the second base, so it must not be null. The four
// build steps below depend on their order.
cMADIMk2OptionCardForm::cMADIMk2OptionCardForm(UBYTE port, cFormBase *form, QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), cControlData(*form), mPort(port)
{
    using namespace MADIMk2OptionCardFormDetail;
    setObjectName(QStringLiteral("cMADIMk2OptionCardForm"));
    mLinkInfo = new QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>(this);
    // The link objects are children of the model and are appended in link order, so the index in
    // the model is the link number used everywhere else.
    for (int link = 0; link < LINKS; ++link)
        mLinkInfo->append(new cMADIMk2OptionCardLinkInfo(mLinkInfo));
    // Object names count from 1 while ports count from 0, so port 0 asks for number 1. The number
    // runs on across rack and surface slots and just the prefix changes. An unknown port is traced
    // and leaves mCardName empty, which BuildBackends tests before linking.
    if (port < OptionCardProtocol::NUMBER_OF_RACK_SLOTS)
        mCardName = AudioSyncParts::RackPrefix() + Numbered(OptionCardProtocol::MADI_MK2_STATUS_NAME, port + 1);
    else if (port < OptionCardProtocol::NUMBER_OF_SLOTS)
        mCardName = AudioSyncParts::SurfacePrefix() + Numbered(OptionCardProtocol::MADI_MK2_STATUS_NAME, port + 1);
    else
        ERR_TRACE("Unexpected port number");
    // The QML reads the models through CONSTANT properties and would not notice a later
    // assignment, so they are built before the view is loaded.
    BuildBackends();
    SetupQML();
    // WIDTH and HEIGHT are unscaled sizes, and the products are cut to whole pixels: at a factor
    // of 1.5 the page is 1101 by 603.
    const double factor = cScreenScaling::GetScalingFactor();
    setGeometry(0, 0, int(WIDTH * factor), int(HEIGHT * factor));
    // Comes after SetupQML because the radios have no property to read: their state travels in
    // signals, and a view loaded later would miss the first round.
    BuildClient();
}

// Takes the page apart while both of its bases are still alive. The selectors were built with this
// page as control data, and if they were left to the widget base as ordinary children they would
// be deleted after the cControlData base had already gone.
cMADIMk2OptionCardForm::~cMADIMk2OptionCardForm()
{
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    // An empty source unloads the QML tree, so no binding is left to read the models deleted
    // below.
    setSource(QUrl());
    cSyscallPollLocker lock;
    // The client goes before the selectors because its signals end in slots that write to them.
    mClient.reset();
    delete mSyncSource;
    mSyncSource = nullptr;
    delete mRates;
    mRates = nullptr;
    delete mRedundancy;
    mRedundancy = nullptr;
}

// Makes the selectors and wires their changes to the setter slots. The client does not exist yet,
// so SetRateMode and SetEnableRedundant test for it before use.
void cMADIMk2OptionCardForm::BuildBackends()
{
    using namespace MADIMk2OptionCardFormDetail;
    cSyscallPollLocker lock;
    const int type = GetTouchScreenType();
    mRates = new QQmlObjectListModel<cQMLListBoxBackend>(this);
    mRateMapper = new QSignalMapper(this);
    for (int pair = 0; pair < LINK_PAIRS; ++pair)
    {
        // Pair first, then port, both counted from 1: the first pair on port 2 gives the numbers 1
        // and 3.
        const std::string name = Numbered(OptionCardProtocol::MADI_MK2_UI_RATE_NAME, pair + 1, mPort + 1);
        auto *backend =
            new cQMLListBoxBackend(ApplyPrefix(type, name.c_str()).mName, RateTexts(), RateValues(), *this, mRates);
        // The overload of map() without arguments finds its number by looking up the sender, so a
        // selector without the setMapping below would produce no mappedInt at all.
        connect(backend, &cQMLListBoxBackend::valueChanged, mRateMapper, qOverload<>(&QSignalMapper::map));
        mRateMapper->setMapping(backend, pair);
        mRates->append(backend);
    }
    connect(mRateMapper, &QSignalMapper::mappedInt, this, &cMADIMk2OptionCardForm::SetRateMode);

    mRedundancy = new QQmlObjectListModel<cQMLListBoxBackend>(this);
    mRedundancyMapper = new QSignalMapper(this);
    for (int pair = 0; pair < LINK_PAIRS; ++pair)
    {
        const std::string name = Numbered(OptionCardProtocol::MADI_MK2_UI_REDUNDANT_NAME, pair + 1, mPort + 1);
        auto *backend = new cQMLListBoxBackend(ApplyPrefix(type, name.c_str()).mName,
                                               {QStringLiteral("Off"), QStringLiteral("On")}, {0, 1}, *this,
                                               mRedundancy);
        // Redundancy starts as On until BuildClient puts in the client's value. It is set before
        // the connection is made, so this default is not taken for a user's choice.
        backend->setValue(1);
        connect(backend, &cQMLListBoxBackend::valueChanged, mRedundancyMapper, qOverload<>(&QSignalMapper::map));
        mRedundancyMapper->setMapping(backend, pair);
        mRedundancy->append(backend);
    }
    connect(mRedundancyMapper, &QSignalMapper::mappedInt, this, &cMADIMk2OptionCardForm::SetEnableRedundant);

    QStringList links;
    QList<UBYTE> values;
    for (int link = 0; link < LINKS; ++link)
    {
        // The text counts from 1 and the value from 0: the entry shown as 3 stands for link 2.
        links.append(QString::number(link + 1));
        values.append(UBYTE(link));
    }
    const std::string sync = Numbered(OptionCardProtocol::MADI_MK2_UI_SYNC_SOURCE_NAME, mPort + 1);
    // Unlike the rate and redundancy selectors this one has no mapper or slot here. It is linked
    // straight to the card's status object, and without a card name it stays unlinked.
    mSyncSource = new cQMLListBoxBackend(ApplyPrefix(type, sync.c_str()).mName, links, values, *this, this);
    if (!mCardName.empty())
        mSyncSource->Link(mCardName.c_str(), OptionCardProtocol::MADI_MK2_STATUS_P_SYNC_SOURCE, 0, 1);
}

void cMADIMk2OptionCardForm::SetupQML()
{
    // Has to be set before the source, since the QML evaluates its bindings on _parent while it
    // loads.
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The root item follows the widget's size, so the scaled geometry set afterwards in the
    // constructor reaches the QML without further work.
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setClearColor(Qt::transparent);
    setSource(QUrl(QStringLiteral("qrc:/Setup/Audio/MADIMk2OptionCardForm.qml")));
}

// Makes the client, wires both directions and then loads the first values. Needs the models from
// BuildBackends and, for the radios, the loaded view.
void cMADIMk2OptionCardForm::BuildClient()
{
    using namespace MADIMk2OptionCardFormDetail;
    cSyscallPollLocker lock;
    const std::string name = Numbered(OptionCardProtocol::MADI_MK2_UI_STATUS_NAME, mPort + 1);
    mClient = MakeNetObject<cPortBPlusMADIMk2UIStatus>(ApplyPrefix(GetTouchScreenType(), name.c_str()).mName,
                                                       mCardName.c_str());
    // Connected before the first values are read, so a change that arrives in between still
    // reaches the page.
    ConnectClient();
    using tNotify = void (cMADIMk2OptionCardLinkInfo::*)();
    // One row for each ignore option, so that a single loop can wire all four. The mapper is held
    // as a pointer to the member pointer because the member is still null here and the loop has to
    // assign it.
    const struct
    {
        QSignalMapper **mMapper;
        tNotify mNotify;
        void (cMADIMk2OptionCardForm::*mSlot)(int);
    } ignores[] = {
        {&mIgnoreParityMapper, &cMADIMk2OptionCardLinkInfo::ignoreParityChanged,
         &cMADIMk2OptionCardForm::SetIgnoreParity},
        {&mIgnoreValidMapper, &cMADIMk2OptionCardLinkInfo::ignoreValidChanged, &cMADIMk2OptionCardForm::SetIgnoreValid},
        {&mIgnoreActiveMapper, &cMADIMk2OptionCardLinkInfo::ignoreActiveChanged,
         &cMADIMk2OptionCardForm::SetIgnoreActive},
        {&mIgnoreSymbolErrorsMapper, &cMADIMk2OptionCardLinkInfo::ignoreSymbolErrorsChanged,
         &cMADIMk2OptionCardForm::SetIgnoreSymbolErrors},
    };
    for (const auto &ignore : ignores)
    {
        *ignore.mMapper = new QSignalMapper(this);
        for (int link = 0; link < LINKS; ++link)
        {
            cMADIMk2OptionCardLinkInfo *info = mLinkInfo->at(link);
            // The link objects' signals carry no value. The mapper adds the link number, and
            // PassIgnore reads the new value back from the link object.
            connect(info, ignore.mNotify, *ignore.mMapper, qOverload<>(&QSignalMapper::map));
            (*ignore.mMapper)->setMapping(info, link);
        }
        connect(*ignore.mMapper, &QSignalMapper::mappedInt, this, ignore.mSlot);
    }
    // The ignore mappers are already connected, so an option that the client holds as true changes
    // the link object from its default false and is handed back to the client with the same value.
    // The round ends there, since copying an equal value again notifies nothing.
    for (int link = 0; link < LINKS; ++link)
        CopyLink(UBYTE(link));
    for (int pair = 0; pair < LINK_PAIRS; ++pair)
    {
        // GetRateMode is asked by link, so the first link of the pair stands for both: pair 2
        // reads link 4.
        mRates->at(pair)->setValue(mClient->GetRateMode(UBYTE(2 * pair)));
        mRedundancy->at(pair)->setValue(mClient->GetEnableRedundant(UBYTE(pair)) ? 1 : 0);
    }
    RefreshInputRouting();
    RefreshOutputRouting();
}

// Routes the client's signals to the slots of the same names. mClient must already be set, and
// calling this twice on one client would run each slot twice per change. Qt drops the connections
// when either end is destroyed.
void cMADIMk2OptionCardForm::ConnectClient()
{
    using C = cPortBPlusMADIMk2UIStatus;
    using F = cMADIMk2OptionCardForm;
    C *client = mClient.get();
    connect(client, &C::StatusChannelCountChanged, this, &F::StatusChannelCountChanged);
    connect(client, &C::StatusSymbolErrorChanged, this, &F::StatusSymbolErrorChanged);
    connect(client, &C::StatusSignalOKChanged, this, &F::StatusSignalOKChanged);
    connect(client, &C::StatusClockOKChanged, this, &F::StatusClockOKChanged);
    connect(client, &C::StatusStreamLockChanged, this, &F::StatusStreamLockChanged);
    connect(client, &C::StatusStreamOKChanged, this, &F::StatusStreamOKChanged);
    connect(client, &C::StatusParityErrorChanged, this, &F::StatusParityErrorChanged);
    connect(client, &C::StatusParityInvertedChanged, this, &F::StatusParityInvertedChanged);
    connect(client, &C::StatusParityStuckLowChanged, this, &F::StatusParityStuckLowChanged);
    connect(client, &C::StatusParityStuckHighChanged, this, &F::StatusParityStuckHighChanged);
    connect(client, &C::StatusValidInvertedChanged, this, &F::StatusValidInvertedChanged);
    connect(client, &C::StatusActiveInvertedChanged, this, &F::StatusActiveInvertedChanged);
    connect(client, &C::EnableRedundantChanged, this, &F::EnableRedundantChanged);
    connect(client, &C::InputBlockSourceLinkChanged, this, &F::InputBlockSourceLinkChanged);
    connect(client, &C::OutputStartBlockChanged, this, &F::OutputStartBlockChanged);
    connect(client, &C::IgnoreParityChanged, this, &F::IgnoreParityChanged);
    connect(client, &C::IgnoreValidChanged, this, &F::IgnoreValidChanged);
    connect(client, &C::IgnoreActiveChanged, this, &F::IgnoreActiveChanged);
    connect(client, &C::IgnoreSymbolErrorsChanged, this, &F::IgnoreSymbolErrorsChanged);
    connect(client, &C::RateModeChanged, this, &F::RateModeChanged);
}

// Shared guard for indexes from the client, the mappers and QML. It takes an int so that a
// negative number is caught before the callers narrow it to UBYTE. A bad index is traced and the
// caller does nothing.
bool cMADIMk2OptionCardForm::InRange(int index, int count)
{
    if (index >= 0 && index < count)
        return true;
    ERR_TRACE("Index out of range %d", index);
    return false;
}

cMADIMk2OptionCardLinkInfo *cMADIMk2OptionCardForm::GetLinkInfo(int link) const
{
    return mLinkInfo->at(link);
}
cQMLListBoxBackend *cMADIMk2OptionCardForm::GetRateBackend(int pair) const
{
    // The model pointer is null before BuildBackends and again once the destructor has deleted the
    // model, hence the test.
    return mRates != nullptr ? mRates->at(pair) : nullptr;
}
cQMLListBoxBackend *cMADIMk2OptionCardForm::GetRedundancyBackend(int pair) const
{
    return mRedundancy != nullptr ? mRedundancy->at(pair) : nullptr;
}
// Converting to QObject needs the complete class, which the header only declares, so this getter
// and the three model getters live here.
QObject *cMADIMk2OptionCardForm::GetSyncSourceObject() const
{
    return mSyncSource;
}
QObject *cMADIMk2OptionCardForm::GetLinkInfoModel() const
{
    return mLinkInfo;
}
QObject *cMADIMk2OptionCardForm::GetRateModel() const
{
    return mRates;
}
QObject *cMADIMk2OptionCardForm::GetRedundancyModel() const
{
    return mRedundancy;
}

// Pulls the link's whole state from the client, whichever part changed. That is cheap for the QML,
// since a setter notifies only on a difference. BuildClient uses it for the first fill and the
// status and ignore slots for later changes.
void cMADIMk2OptionCardForm::CopyLink(UBYTE link)
{
    cMADIMk2OptionCardLinkInfo *info = mLinkInfo->at(link);
    // Without a client the link object keeps what it has, which at first is its defaults.
    if (info == nullptr || !mClient)
        return;
    const cPortBPlusMADIMk2UIStatus &c = *mClient;
    info->SetChannelCount(c.GetStatusChannelCount(link));
    info->SetSymbolError(c.GetStatusSymbolError(link));
    info->SetSignalOK(c.GetStatusSignalOK(link));
    info->SetClockOK(c.GetStatusClockOK(link));
    info->SetStreamLock(c.GetStatusStreamLock(link));
    info->SetStreamOK(c.GetStatusStreamOK(link));
    info->SetParityError(c.GetStatusParityError(link));
    info->SetParityInverted(c.GetStatusParityInverted(link));
    info->SetParityStuckLow(c.GetStatusParityStuckLow(link));
    info->SetParityStuckHigh(c.GetStatusParityStuckHigh(link));
    info->SetValidInverted(c.GetStatusValidInverted(link));
    info->SetActiveInverted(c.GetStatusActiveInverted(link));
    // From here on a changed value also travels back: the notify signal passes through a mapper to
    // PassIgnore, which gives the client the value just read from it.
    info->SetIgnoreParity(c.GetIgnoreParity(link));
    info->SetIgnoreValid(c.GetIgnoreValid(link));
    info->SetIgnoreActive(c.GetIgnoreActive(link));
    info->SetIgnoreSymbolErrors(c.GetIgnoreSymbolErrors(link));
}

// Every status and ignore slot copies the whole link: the link objects
// only tell what changed.
#define MADI_MK2_LINK_SLOT(Slot)                                                                                       \
    void cMADIMk2OptionCardForm::Slot(UBYTE LinkIndex)                                                                 \
    {                                                                                                                  \
        if (InRange(LinkIndex, LINKS))                                                                                 \
            CopyLink(LinkIndex);                                                                                       \
    }
// Each line expands to one slot that checks the link number and calls CopyLink. The slots are
// declared one by one in the header because moc reads the declarations there and not these
// expansions.
MADI_MK2_LINK_SLOT(StatusChannelCountChanged)
MADI_MK2_LINK_SLOT(StatusSymbolErrorChanged)
MADI_MK2_LINK_SLOT(StatusSignalOKChanged)
MADI_MK2_LINK_SLOT(StatusClockOKChanged)
MADI_MK2_LINK_SLOT(StatusStreamLockChanged)
MADI_MK2_LINK_SLOT(StatusStreamOKChanged)
MADI_MK2_LINK_SLOT(StatusParityErrorChanged)
MADI_MK2_LINK_SLOT(StatusParityInvertedChanged)
MADI_MK2_LINK_SLOT(StatusParityStuckLowChanged)
MADI_MK2_LINK_SLOT(StatusParityStuckHighChanged)
MADI_MK2_LINK_SLOT(StatusValidInvertedChanged)
MADI_MK2_LINK_SLOT(StatusActiveInvertedChanged)
MADI_MK2_LINK_SLOT(IgnoreParityChanged)
MADI_MK2_LINK_SLOT(IgnoreValidChanged)
MADI_MK2_LINK_SLOT(IgnoreActiveChanged)
MADI_MK2_LINK_SLOT(IgnoreSymbolErrorsChanged)
#undef MADI_MK2_LINK_SLOT

void cMADIMk2OptionCardForm::RateModeChanged(UBYTE LinkIndex)
{
    if (!InRange(LinkIndex, LINKS))
        return;
    // The rate arrives by link but is shown by pair: links 4 and 5 both update selector 2.
    mRates->at(LinkIndex / 2)->setValue(mClient->GetRateMode(LinkIndex));
    // Both routing tables are read again in full, as the client's answers for sources and start
    // blocks may depend on the mode that has just changed.
    RefreshInputRouting();
    RefreshOutputRouting();
}

void cMADIMk2OptionCardForm::EnableRedundantChanged(UBYTE LinkPairIndex)
{
    if (!InRange(LinkPairIndex, LINK_PAIRS))
        return;
    // The selector works with the values 0 and 1 given in BuildBackends, so the flag is turned
    // into one of them.
    mRedundancy->at(LinkPairIndex)->setValue(mClient->GetEnableRedundant(LinkPairIndex) ? 1 : 0);
    // The flag decides whether one or two input radios are lit per block, so the input radios must
    // be sent again even when no source has changed.
    RefreshInputRouting();
    RefreshOutputRouting();
}

void cMADIMk2OptionCardForm::InputBlockSourceLinkChanged(UBYTE InputBlockIndex)
{
    if (InRange(InputBlockIndex, BLOCKS))
        SendInputRadios(InputBlockIndex);
}

void cMADIMk2OptionCardForm::OutputStartBlockChanged(UBYTE LinkIndex)
{
    if (InRange(LinkIndex, LINKS))
        SendOutputRadios(LinkIndex);
}

// Reached through the rate mapper, which passes just the pair, so the new value is fetched from
// the selector. A change that comes before the client exists is dropped, and BuildClient later
// sets the selector from the client.
void cMADIMk2OptionCardForm::SetRateMode(int LinkPairIndex)
{
    if (!InRange(LinkPairIndex, LINK_PAIRS) || !mClient)
        return;
    // The setter takes the pair number, while GetRateMode takes a link number. Mixing them up
    // would compile without a warning, as both are UBYTE.
    mClient->SetRateMode(UBYTE(LinkPairIndex), UBYTE(mRates->at(LinkPairIndex)->GetValue()));
    RefreshInputRouting();
    RefreshOutputRouting();
}

void cMADIMk2OptionCardForm::SetEnableRedundant(int LinkPairIndex)
{
    if (!InRange(LinkPairIndex, LINK_PAIRS) || !mClient)
        return;
    // Any value other than 0 counts as on. The radios are refreshed straight away, without waiting
    // for EnableRedundantChanged.
    mClient->SetEnableRedundant(UBYTE(LinkPairIndex), mRedundancy->at(LinkPairIndex)->GetValue() != 0);
    RefreshInputRouting();
    RefreshOutputRouting();
}

// Common path of the four ignore slots. The two member pointers must name the same option, the
// getter on the link object and the setter on the client, and the compiler can't check that they
// do.
void cMADIMk2OptionCardForm::PassIgnore(int link, bool (cMADIMk2OptionCardLinkInfo::*get)() const,
                                        void (cPortBPlusMADIMk2UIStatus::*set)(UBYTE, bool))
{
    if (InRange(link, LINKS) && mClient)
        (mClient.get()->*set)(UBYTE(link), (mLinkInfo->at(link)->*get)());
}

void cMADIMk2OptionCardForm::SetIgnoreParity(int LinkIndex)
{
    PassIgnore(LinkIndex, &cMADIMk2OptionCardLinkInfo::GetIgnoreParity, &cPortBPlusMADIMk2UIStatus::SetIgnoreParity);
}

void cMADIMk2OptionCardForm::SetIgnoreValid(int LinkIndex)
{
    PassIgnore(LinkIndex, &cMADIMk2OptionCardLinkInfo::GetIgnoreValid, &cPortBPlusMADIMk2UIStatus::SetIgnoreValid);
}

void cMADIMk2OptionCardForm::SetIgnoreActive(int LinkIndex)
{
    PassIgnore(LinkIndex, &cMADIMk2OptionCardLinkInfo::GetIgnoreActive, &cPortBPlusMADIMk2UIStatus::SetIgnoreActive);
}

void cMADIMk2OptionCardForm::SetIgnoreSymbolErrors(int LinkIndex)
{
    PassIgnore(LinkIndex, &cMADIMk2OptionCardLinkInfo::GetIgnoreSymbolErrors,
               &cPortBPlusMADIMk2UIStatus::SetIgnoreSymbolErrors);
}

// Called from QML. It sends no radio signals itself: the radios follow when the client reports
// InputBlockSourceLinkChanged.
void cMADIMk2OptionCardForm::inputRoutingRadioPressed(int LinkIndex, int InputBlockIndex)
{
    // The ranges are checked before the casts, because narrowing first would turn -1 into 255 or
    // 256 into a seemingly valid 0. The setter takes the block first, the reverse of this method's
    // order.
    if (mClient && InRange(LinkIndex, LINKS) && InRange(InputBlockIndex, BLOCKS))
        mClient->SetInputBlockSourceLink(UBYTE(InputBlockIndex), UBYTE(LinkIndex));
}

void cMADIMk2OptionCardForm::outputRoutingRadioPressed(int LinkIndex, int OutputBlockIndex)
{
    // Here the link comes first and the block second, unlike the input setter.
    if (mClient && InRange(LinkIndex, LINKS) && InRange(OutputBlockIndex, BLOCKS))
        mClient->SetLinkOutputStartBlock(UBYTE(LinkIndex), UBYTE(OutputBlockIndex));
}

void cMADIMk2OptionCardForm::RefreshInputRouting()
{
    // Sends 4 blocks times 8 links, 32 signals in all, whether or not a radio has changed.
    for (int block = 0; block < BLOCKS; ++block)
        SendInputRadios(UBYTE(block));
}

void cMADIMk2OptionCardForm::RefreshOutputRouting()
{
    for (int link = 0; link < LINKS; ++link)
        SendOutputRadios(UBYTE(link));
}

// Sends the state of the whole row of eight radios of one block, so the radio that was lit before
// is switched off as well. With redundancy on, both links of the source's pair are lit.
void cMADIMk2OptionCardForm::SendInputRadios(UBYTE block)
{
    if (!mClient)
        return;
    // The card's configuration is stored as it came: a source past the
    // links lights no radio.
    const int source = mClient->GetInputBlockSource(block);
    const bool known = source < LINKS;
    // The test of known comes first so that the client is not asked for a pair beyond the last
    // one. Source 9 would mean pair 4.
    const bool redundant = known && mClient->GetEnableRedundant(UBYTE(source / 2));
    // Clearing the lowest bit gives the even link of the pair. Source 5 with redundancy on shows
    // 4, which lights links 4 and 5; with redundancy off just link 5 is lit.
    const int shown = redundant ? (source & ~1) : source;
    for (int link = 0; link < LINKS; ++link)
        emit inputBlockSourceLinkChangedSignal(block, link,
                                               known && (link == shown || (redundant && link == shown + 1)));
}

void cMADIMk2OptionCardForm::SendOutputRadios(UBYTE link)
{
    if (!mClient)
        return;
    // A start block outside 0 to 3 matches no radio, so the link's row goes dark.
    const int start = mClient->GetOutputBlockIndex(link);
    for (int block = 0; block < BLOCKS; ++block)
        emit outputStartBlockChangedSignal(link, block, block == start);
}
