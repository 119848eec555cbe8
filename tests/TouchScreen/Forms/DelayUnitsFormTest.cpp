// The delay units form offscreen at factor 1, for each of its three
// channel types, linked to the rack's real "Delay Settings" in this
// process (its store in a temporary folder).
#include "TouchScreen/Forms/DelayUnitsForm.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/DelaySettingsProtocol.h"
#include "QVTCommon/Protocol/DelayUnitsFormProtocol.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "RirizOdu/Core/DelaySettings.h"

#include "FormTestControlData.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace DelayUnitsFormTestDetail
{
namespace D = DelaySettingsProtocol;
using F = cDelayUnitsForm;

class DelayUnitsFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x40000, false, true);
        cSyscallPollLocker lock;
        mSettings = MakeNetObject<cDelaySettings>(*mStorage);
    }
    void TearDown() override
    {
        mForm.reset();
        {
            cSyscallPollLocker lock;
            mSettings.reset();
        }
        mStorage.reset();
        mModel.reset();
    }
    F *Make(F::eDelayUnitsChannelType type)
    {
        mForm = std::make_unique<F>(type, FormTestControlData(), nullptr);
        EXPECT_TRUE(cCoreRunner::Settle());
        // The drivers' first tick only learns their controls' states.
        EXPECT_TRUE(cCoreRunner::Tick());
        return mForm.get();
    }
    // A client's change of a rack parameter.
    void ToRack(UWORD method, const std::vector<UBYTE> &payload)
    {
        cSyscallPollLocker lock;
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = 0;
        message.mDestination = mSettings->GetHandle();
        message.mSource = 0xFFFF;
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        SyscallSendMessage(message);
    }
    static std::string Prefixed(const char *format, const char *word)
    {
        return std::string("Pr ") + QString::asprintf(format, word).toStdString();
    }

    cFormTestSwitchImages mSwitchImages;
    QTemporaryDir mDir;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cDelaySettings> mSettings;
    std::unique_ptr<F> mForm;
};

TEST_F(DelayUnitsFormTest, EachChannelTypeHasItsListsAndDriverNames)
{
    namespace P = DelayUnitsFormProtocol;
    struct sCase
    {
        F::eDelayUnitsChannelType mType;
        const char *mWord;
        bool mInputList;
        bool mInputEnabled;
        bool mMixEnabled;
    };
    for (const sCase &c : {sCase{F::DELAY_UNITS_INPUT, P::INPUT_WORD, true, true, false},
                           sCase{F::DELAY_UNITS_MIX, P::MIX_WORD, true, false, true},
                           sCase{F::DELAY_UNITS_PAFL, P::PAFL_WORD, false, false, true}})
    {
        F *form = Make(c.mType);
        EXPECT_EQ(form->objectName(), "DelayUnitsForm") << c.mWord;
        EXPECT_EQ(form->size(), QSize(300, 300)) << c.mWord;
        EXPECT_STREQ(form->GetTemperatureDriver()->GetAudioObject()->GetName(),
                     Prefixed(P::TEMPERATURE_FORMAT, c.mWord).c_str());
        EXPECT_STREQ(form->GetMixUnitsDriver()->GetAudioObject()->GetName(), Prefixed(P::MIX_UNITS_FORMAT, c.mWord).c_str());
        EXPECT_EQ(form->GetInputUnitsList() != nullptr, c.mInputList) << c.mWord;
        EXPECT_EQ(form->GetInputUnitsComponent()->isVisibleTo(form), c.mInputList) << c.mWord;
        if (c.mInputList)
        {
            EXPECT_EQ(form->GetInputUnitsList()->isEnabled(), c.mInputEnabled) << c.mWord;
            EXPECT_STREQ(form->GetInputUnitsDriver()->GetAudioObject()->GetName(),
                         QString::asprintf(P::INPUT_UNITS_FORMAT, c.mWord).toLatin1().constData());
        }
        EXPECT_EQ(form->GetMixUnitsList()->isEnabled(), c.mMixEnabled) << c.mWord;
        EXPECT_EQ(form->GetMixUnitsList()->Count(), 4) << c.mWord;
        // Until a distance unit is chosen, there is no temperature to set.
        EXPECT_FALSE(form->GetTemperatureField()->isEnabled()) << c.mWord;
    }
    EXPECT_EQ(mForm->GetMixUnitsComponent()->geometry(), QRect(50, 55, 200, 70));
    QStringList captions;
    for (const cTextDisplay *text : mForm->GetMixUnitsComponent()->findChildren<cTextDisplay *>())
        captions << text->GetText();
    EXPECT_TRUE(captions.contains("PAFL Delay Units")) << captions.join(", ").toStdString();
}

TEST_F(DelayUnitsFormTest, TheRacksUnitsSetTheTemperatureControlAndItsScale)
{
    F *form = Make(F::DELAY_UNITS_INPUT);
    QSignalSpy units(form, &F::DelayUnitsChanged);
    struct sCase
    {
        UBYTE mUnits;
        bool mEnabled;
        const cJTCCFormat *mFormat;
    };
    cJTCCValueInterpreterQObject *interpreter = form->GetTemperatureDriver()->GetValueInterpreter();
    for (const sCase &c : {sCase{cDelaySettings::DELAY_UNITS_METRES, true, &CC_FORMAT_TEMP_C},
                           sCase{cDelaySettings::DELAY_UNITS_SAMPLES, false, nullptr},
                           sCase{cDelaySettings::DELAY_UNITS_FEET, true, &CC_FORMAT_TEMP_F},
                           sCase{cDelaySettings::DELAY_UNITS_MILLISECONDS, false, nullptr}})
    {
        ToRack(D::P_INPUT_UNITS, {c.mUnits});
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return form->GetInputUnitsList()->CurrentIndex() == c.mUnits; }))
            << int(c.mUnits);
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return form->GetDelayUnits() == c.mUnits; })) << int(c.mUnits);
        EXPECT_EQ(form->GetTemperatureField()->isEnabled(), c.mEnabled) << int(c.mUnits);
        if (c.mFormat != nullptr)
            EXPECT_EQ(interpreter->GetFormat(), c.mFormat) << int(c.mUnits);
    }
    EXPECT_EQ(units.count(), 4);
    // The mix units are shown here but set on the mix screen.
    ToRack(D::P_MIX_UNITS, {cDelaySettings::DELAY_UNITS_FEET});
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return form->GetMixUnitsList()->CurrentIndex() == 2; }));
    EXPECT_EQ(form->GetDelayUnits(), cDelaySettings::DELAY_UNITS_MILLISECONDS);
}

TEST_F(DelayUnitsFormTest, TheRacksTemperatureWordIsPassedOnInDegreesCelsiusInEitherUnit)
{
    F *form = Make(F::DELAY_UNITS_MIX);
    struct sCase
    {
        UWORD mWord;
        float mCelsius;
    };
    for (UBYTE units : {UBYTE(cDelaySettings::DELAY_UNITS_METRES), UBYTE(cDelaySettings::DELAY_UNITS_FEET)})
    {
        ToRack(D::P_MIX_UNITS, {units});
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return form->GetDelayUnits() == units; }));
        // Each word here is a change from the one before.
        for (const sCase &c : {sCase{0x6C00, -20.0f}, sCase{0xA800, 40.0f}, sCase{0x9400, 20.0f}})
        {
            QSignalSpy temperature(form, &F::TemperatureChanged);
            ToRack(D::P_TEMPERATURE, {UBYTE(c.mWord >> 8), UBYTE(c.mWord & 0xFF)});
            ASSERT_TRUE(cTouchScreenModel::Until(
                [&] { return temperature.count() > 0 && temperature.last().at(0).toFloat() == c.mCelsius; }))
                << std::hex << c.mWord;
        }
    }
}

// A rack left at its default 20 degrees: the first word the link brings is
// passed on, once, so that its owner knows the speed of sound.
TEST_F(DelayUnitsFormTest, TheFirstTemperatureTheLinkBringsIsPassedOnOnceEvenAtTheDefault)
{
    for (F::eDelayUnitsChannelType type : {F::DELAY_UNITS_INPUT, F::DELAY_UNITS_PAFL})
    {
        SCOPED_TRACE(int(type));
        mForm = std::make_unique<F>(type, FormTestControlData(), nullptr);
        QSignalSpy temperature(mForm.get(), &F::TemperatureChanged);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return temperature.count() > 0; }));
        EXPECT_FLOAT_EQ(temperature.first().at(0).toFloat(), 20.0f);
        // Nothing new comes after it.
        ASSERT_TRUE(cCoreRunner::Tick());
        QCoreApplication::processEvents();
        ASSERT_TRUE(cCoreRunner::Tick());
        QCoreApplication::processEvents();
        EXPECT_EQ(temperature.count(), 1);
        mForm.reset();
    }
}

TEST_F(DelayUnitsFormTest, TheMixAndPAFLFormsListsSetTheRacksMixUnits)
{
    for (F::eDelayUnitsChannelType type : {F::DELAY_UNITS_MIX, F::DELAY_UNITS_PAFL})
    {
        F *form = Make(type);
        const UBYTE units = type == F::DELAY_UNITS_MIX ? 3 : 1;
        // As the user picks a row.
        form->GetMixUnitsList()->GetUserControl()->SetSelectedIndex(units);
        EXPECT_TRUE(cTouchScreenModel::Until([&] {
            cCoreRunner::Tick();
            return mSettings->GetValue(D::P_MIX_UNITS) == units;
        })) << int(type);
        // The rack's PAFL units are not this form's.
        EXPECT_EQ(mSettings->GetValue(D::P_PFL_UNITS), 0) << int(type);
        mForm.reset();
    }
}
} // namespace DelayUnitsFormTestDetail
