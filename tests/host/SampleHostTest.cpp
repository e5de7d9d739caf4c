#include "gallery/host/SampleHost.h"
#include "framework/ComBSTR.h"
#include "host/ParameterIds.h"
#include "tests/support/ControlTest.h"

namespace
{
using SampleRegistryTest = CControlTest;

TEST_F(SampleRegistryTest, ValuesComeBackAsTheyWereWrittenAndMissingOnesAsTheFallback)
{
    IRegistry& registry = *host.Registry();
    constexpr const wchar_t* kSection = L"Tests\\Round trip";
    for (const int value : {0, -400, INT_MIN, INT_MAX})
    {
        registry.SetInt(kSection, L"Number", value);
        EXPECT_EQ(registry.GetInt(kSection, L"Number", 7), value);
    }
    registry.SetString(kSection, L"Text", L"Quay at dusk");
    EXPECT_EQ(registry.GetString(kSection, L"Text", L""), L"Quay at dusk");

    EXPECT_EQ(registry.GetInt(kSection, L"Missing", -1), -1);
    EXPECT_EQ(registry.GetInt(L"Tests\\Missing", L"Number", 3), 3);
    EXPECT_EQ(registry.GetString(kSection, L"Missing", L"none"), L"none");
    EXPECT_EQ(registry.GetInt(kSection, L"Text", 5), 5) << "a text is no number";
}

using SampleRepositoryTest = CControlTest;

TEST_F(SampleRepositoryTest, AValueKeepsItsTypeAndGoesBackToItsDefault)
{
    const auto sample = CSampleRepository::Make();
    sample->Define(1, 10).Define(2, SQRECT(1, 2, 3, 4)).Sub(3).Define(1, false);
    IParameterRepository* const repository = sample;
    const CComQIPtr<IIntParameterAccess> ints(repository);
    const CComQIPtr<IRectParameterAccess> rects(repository);
    EXPECT_TRUE(ints->SetInt(1, 11, false).Succeeded());
    EXPECT_TRUE(rects->SetRect(2, SQRECT(5, 6, 7, 8), false).Succeeded());
    EXPECT_FALSE(rects->SetRect(1, SQRECT(), false).Succeeded()) << "1 holds a number";
    EXPECT_FALSE(ints->SetInt(4, 0, false).Succeeded()) << "4 is not defined";
    const CComQIPtr<ILongParameterAccess> longs(repository);
    long number = 0;
    EXPECT_TRUE(longs->GetLong(1, &number).Succeeded());
    EXPECT_EQ(number, 11);
    EXPECT_TRUE(longs->SetInt(1, 12, false).Succeeded());
    EXPECT_TRUE(longs->GetLong(1, &number).Succeeded());
    EXPECT_EQ(number, 12);

    CComPtr<IParameterRepository> sub;
    CComQIPtr<IRepositoryAccess>(repository)->GetSubRepository(3, &sub);
    const CComQIPtr<IBoolParameterAccess> bools(sub);
    EXPECT_TRUE(bools->SetBool(1, true, false).Succeeded());

    CComPtr<IParameterValue> value;
    repository->GetValue(2, &value);
    value->Reset();
    SQRECT rect;
    EXPECT_TRUE(rects->GetRect(2, &rect).Succeeded());
    EXPECT_EQ(rect, SQRECT(1, 2, 3, 4));
    EXPECT_EQ(std::get<int>(sample->Peek(1)), 12) << "only the one value was reset";

    repository->Reset();
    EXPECT_EQ(std::get<int>(sample->Peek(1)), 10);
    BOOL shown = TRUE;
    EXPECT_TRUE(bools->GetBOOL(1, &shown).Succeeded());
    EXPECT_EQ(shown, FALSE);
}
} // namespace

namespace
{
CString TextOf(IParameterValue* value)
{
    CComBSTR text;
    EXPECT_TRUE(value->GetValueText(&text.m_str).Succeeded());
    return text.ToString();
}

CComPtr<IParameterValue> ValueOf(IParameterRepository* repository, int id)
{
    CComPtr<IParameterValue> value;
    EXPECT_TRUE(repository->GetValue(id, &value).Succeeded());
    return value;
}

TEST_F(SampleRepositoryTest, AClonedPresetDescriptionKeepsNamesFlagsAndListsApart)
{
    const auto sample = CSampleRepository::Make();
    sample->Define(1, 40).Name(1, L"Radius", L"Blur\\Radius").Range(1, 1, 9);
    sample->Define(2, SSampleObject{L"a picture"}).Flag(2, parameter_flag::kInPreset, false);
    sample->List(3).Add(true, L"First").Add(7, L"Second");
    sample->Name(3, L"Steps", L"Steps");

    CComPtr<IParameterRepository> copy;
    ASSERT_TRUE(sample->Clone(&copy).Succeeded());
    const CComPtr<IParameterValue> radius = ValueOf(copy, 1);
    CString name;
    CString scriptName;
    EXPECT_TRUE(radius->GetName(&name).Succeeded());
    EXPECT_TRUE(radius->GetScriptName(&scriptName).Succeeded());
    EXPECT_EQ(name, L"Radius");
    EXPECT_EQ(scriptName, L"Blur\\Radius");
    EXPECT_EQ(TextOf(radius), L"40");
    EXPECT_TRUE(radius->HasFlag(parameter_flag::kInPreset));
    EXPECT_TRUE(CComQIPtr<IParameterUIAttributes>(radius)->HasAttribute(ui_attribute::kShownInPresets));
    EXPECT_FALSE(CComQIPtr<IObjectValue>(radius));

    const CComPtr<IParameterValue> picture = ValueOf(copy, 2);
    EXPECT_TRUE(CComQIPtr<IObjectValue>(picture));
    EXPECT_FALSE(picture->HasFlag(parameter_flag::kInPreset));

    const CComQIPtr<IListParameterValue> steps(ValueOf(copy, 3));
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->GetCount(), 2);
    CComPtr<IParameterValue> second;
    EXPECT_TRUE(steps->GetItem(1, &second).Succeeded());
    EXPECT_EQ(TextOf(second), L"7");
    CComPtr<IParameterValue> none;
    EXPECT_TRUE(steps->GetItem(2, &none).Succeeded());
    EXPECT_FALSE(none);

    // The copy's flags are its own, and an equal copy stays equal whatever its flags.
    EXPECT_TRUE(second->SetFlag(parameter_flag::kInPreset, false).Succeeded());
    EXPECT_TRUE(sample->List(3).Item(1)->HasFlag(parameter_flag::kInPreset));
    EXPECT_TRUE(sample->IsEqual(copy));

    // Randomize keeps a ranged number within its range and leaves the rest alone.
    for (int round = 0; round < 20; ++round)
    {
        ASSERT_TRUE(copy->Randomize().Succeeded());
        const int drawn = std::get<int>(dynamic_cast<CSampleRepository*>(copy.p)->Peek(1));
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 9);
    }
    EXPECT_EQ(TextOf(second), L"7");
}

TEST_F(SampleRepositoryTest, ACommittedSubRepositoryIsACopyOfThatMoment)
{
    const auto sample = CSampleHost::MakeCommandRepository();
    CSampleRepository& state = sample->Sub(dialog_state::kRepository).Define(5007, true);
    EXPECT_FALSE(sample->CommitSubRepository(nullptr, 4).Succeeded()) << "there is no sub-repository 4";
    ASSERT_TRUE(sample->CommitSubRepository(nullptr, dialog_state::kRepository).Succeeded());
    state.Define(5007, false);
    ASSERT_TRUE(sample->Committed(dialog_state::kRepository));
    EXPECT_EQ(sample->Committed(dialog_state::kRepository)->Peek(5007), CSampleRepository::Data(true));
    EXPECT_FALSE(state.HasFlag(parameter_flag::kShownGroup)) << "the dialog's state is not for the user";
}
} // namespace
