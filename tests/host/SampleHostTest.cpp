#include "gallery/host/SampleHost.h"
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
