#include "examples/editor/Preferences.h"
#include "frame/dialogs/OptionalWarning.h"
#include "host/ParameterIds.h"
#include "services/SingletonManager.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr const wchar_t* kSection = L"Preferences";
constexpr int kSwitch = 1;
constexpr int kNumber = 2;

class ExamplePreferencesTest : public CControlTest
{
protected:
    ~ExamplePreferencesTest() override
    {
        CSingletonManager::SetInstanceVoid(&kPreferenceRepositoryService,
                                           static_cast<IParameterRepository*>(&host.Preferences()), nullptr);
    }

    /// What the editor makes as it starts: the profile's values, or the defaults.
    static CComPtr<CPreferences> Start()
    {
        CComPtr<CPreferences> preferences = CPreferences::Make(kSection);
        preferences->Sub(preference::kWarnings).DefineSwitch(kSwitch, true).DefineNumber(kNumber, 7);
        return preferences;
    }

    template <class Access>
    static CComQIPtr<Access> Warnings(CPreferences& preferences)
    {
        return CComQIPtr<Access>(static_cast<IParameterRepository*>(&preferences.Sub(preference::kWarnings)));
    }

    template <class Access, class T>
    static T Read(CPreferences& preferences, CErrorAutoThrow (Access::*get)(int, T*), int id)
    {
        T value{};
        EXPECT_TRUE((Warnings<Access>(preferences)->*get)(id, &value).Succeeded());
        return value;
    }
};

TEST_F(ExamplePreferencesTest, AChangedValueIsThereInTheNextRunAndAResetOneIsTheDefault)
{
    {
        const CComPtr<CPreferences> preferences = Start();
        EXPECT_TRUE(Warnings<IBoolParameterAccess>(*preferences)->SetBool(kSwitch, false, false).Succeeded());
        EXPECT_TRUE(Warnings<IIntParameterAccess>(*preferences)->SetInt(kNumber, 9, false).Succeeded());
    }
    const CComPtr<CPreferences> next = Start();
    EXPECT_FALSE(Read(*next, &IBoolParameterAccess::GetBool, kSwitch));
    EXPECT_EQ(Read(*next, &ILongParameterAccess::GetLong, kNumber), 9);

    next->Reset();
    EXPECT_TRUE(Read(*Start(), &IBoolParameterAccess::GetBool, kSwitch));
    EXPECT_EQ(Read(*Start(), &IIntParameterAccess::GetInt, kNumber), 7);
}

TEST_F(ExamplePreferencesTest, AValueIsReachedOnlyWithItsType)
{
    const CComPtr<CPreferences> preferences = Start();
    int number = 0;
    bool flag = false;
    EXPECT_FALSE(Warnings<IIntParameterAccess>(*preferences)->GetInt(kSwitch, &number).Succeeded()) << "a switch";
    EXPECT_FALSE(Warnings<IBoolParameterAccess>(*preferences)->GetBool(kNumber, &flag).Succeeded()) << "a number";
    EXPECT_FALSE(Warnings<IBoolParameterAccess>(*preferences)->SetBool(3, true, false).Succeeded()) << "undefined";

    CComPtr<IParameterRepository> missing;
    EXPECT_TRUE(CComQIPtr<IRepositoryAccess>(static_cast<IParameterRepository*>(preferences))
                    ->GetSubRepository(preference::kTips, &missing)
                    .Succeeded());
    EXPECT_EQ(missing, nullptr);
}

TEST_F(ExamplePreferencesTest, ACopyIsEqualUntilItChangesAndThenLeavesTheProfileAlone)
{
    const CComPtr<CPreferences> preferences = Start();
    CComPtr<IParameterRepository> copy;
    EXPECT_TRUE(preferences->Clone(&copy).Succeeded());
    EXPECT_TRUE(preferences->IsEqual(copy));

    auto& copied = dynamic_cast<CPreferences&>(*copy.p);
    EXPECT_TRUE(Warnings<IBoolParameterAccess>(copied)->SetBool(kSwitch, false, false).Succeeded());
    EXPECT_FALSE(preferences->IsEqual(copy));
    EXPECT_TRUE(Read(*Start(), &IBoolParameterAccess::GetBool, kSwitch));

    std::vector<int> ids;
    CComPtr<IParameterRepository> warnings;
    CComQIPtr<IRepositoryAccess>(copy)->GetSubRepository(preference::kWarnings, &warnings);
    int id = 0;
    CComPtr<IParameterValue> value;
    for (warnings->GetFirst(&id, &value); value; value.Release(), warnings->GetNext(&id, &value))
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector{kSwitch, kNumber}));
}

TEST_F(ExamplePreferencesTest, AWarningThatTheUserSwitchedOffStaysOffInTheNextRun)
{
    constexpr EWarnType kWarning{1};
    COptionalWarning::SWarningInfo table[] = {{kWarning, 0, 0, kSwitch, MB_YESNO, IDYES, false}};
    const auto use = [](CPreferences* preferences) {
        CSingletonManager::SetInstanceVoid(&kPreferenceRepositoryService,
                                           static_cast<IParameterRepository*>(preferences), nullptr);
    };
    const CComPtr<CPreferences> first = Start();
    use(first);
    COptionalWarning warnings(table, static_cast<int>(std::size(table)));
    ASSERT_TRUE(warnings.Test(kWarning));
    warnings.Set(kWarning, false);

    const CComPtr<CPreferences> next = Start();
    use(next);
    EXPECT_FALSE(COptionalWarning().Test(kWarning));
}
} // namespace
