#include "frame/services/HostServices.h"
#include "frame/services/InterfaceInstances.h"
#include "frame/services/MaterialChecks.h"
#include "frame/services/ParameterAccess.h"
#include "frame/services/UniqueID.h"
#include "tests/support/ControlTest.h"

/// A class of the editor on one of the exported instances. Its table asks a function about any other interface.
class CQEventSink : public TUnknownImpl<CQEventSink, IEventSink>
{
public:
    explicit CQEventSink(bool* destroyed) : m_destroyed(destroyed) {}
    CQEventSink(const CQEventSink&) = default;
    CQEventSink& operator=(const CQEventSink&) = default;
    ~CQEventSink() override { *m_destroyed = true; }

    int RegisterEventCallback(int, Callback, void*) override { return 0; }
    CErrorAutoThrow UnregisterEventCallback(int) override { return kTeskSuccess; }
    using TUnknownImpl::ReferenceCount;

private:
    static HRESULT Refuse(void*, DWORD_PTR data, const GUID&, void**) { return static_cast<HRESULT>(data); }

    const _SInterfaceEntry* GetInterfaceTable() override
    {
        static const _SInterfaceEntry table[] = {
            InterfaceEntry<CQEventSink, IEventSink>(),
            {nullptr, reinterpret_cast<DWORD_PTR>(&Refuse), static_cast<DWORD>(E_ACCESSDENIED)},
            {}};
        return table;
    }
    void* GetThis() override { return this; }

    bool* m_destroyed;
};

namespace
{
TEST(InterfaceTemplateTest, OnlyReleaseDestroysAndTheCountStaysWithItsObject)
{
    bool destroyed = false;
    auto* sink = new CQEventSink(&destroyed);
    EXPECT_EQ(sink->LocalAddRef(), 1u);
    EXPECT_EQ(sink->LocalRelease(), 0u);
    EXPECT_EQ(sink->AddRef(), 1u);

    CQEventSink copy = *sink;
    EXPECT_EQ(copy.ReferenceCount(), 0u);
    *sink = copy;
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(sink->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST(InterfaceTemplateTest, QueriesAreAnsweredFromTheTable)
{
    bool destroyed = false;
    CQEventSink sink(&destroyed);
    CGetUniqueID ids;
    const struct
    {
        IUnknown* object;
        GUID id;
        HRESULT result;
    } cases[] = {
        {&sink, __uuidof(IUnknown), S_OK},
        {&sink, __uuidof(IEventSink), S_OK},
        {&sink, __uuidof(IRegistry), E_ACCESSDENIED},
        {&ids, __uuidof(IGetUniqueID), S_OK},
        {&ids, __uuidof(IRegistry), E_NOINTERFACE},
    };
    for (const auto& c : cases)
    {
        void* found = &destroyed;
        EXPECT_EQ(c.object->QueryInterface(c.id, &found), c.result);
        EXPECT_EQ(found, c.result == S_OK ? c.object : nullptr);
    }
    EXPECT_EQ(sink.ReferenceCount(), 2u);
}

TEST(UniqueIDTest, NoNumberIsHandedOutTwice)
{
    CGetUniqueID ids;
    EXPECT_EQ(ids.NextID(), 1u);
    EXPECT_EQ(ids.IDForName(L"A"), 2u);
    EXPECT_EQ(ids.IDForName(L"A"), 2u);
    EXPECT_EQ(ids.IDForName(L"a"), 3u);
    EXPECT_TRUE(ids.RemoveName(L"A"));
    EXPECT_FALSE(ids.RemoveName(L"A"));
    EXPECT_EQ(ids.IDForName(L"A"), 4u);
    EXPECT_FALSE(ids.SetMinimum(4));
    EXPECT_TRUE(ids.SetMinimum(5));
    EXPECT_TRUE(ids.SetMinimum(20));
    EXPECT_EQ(ids.IDForName(L""), 20u);
}

TEST(UniqueIDTest, TheServiceIsOneObjectWithOneReference)
{
    IGetUniqueID* service = GetUniqueIDService();
    EXPECT_EQ(GetUniqueIDService(), service);
    EXPECT_EQ(service->AddRef(), 2u);
    service->Release();
}

using ParameterTest = CControlTest;

TEST_F(ParameterTest, WhatIsMissingGivesNothingAndAFailureRaises)
{
    using namespace preference;
    constexpr int kUndefined = 9999;
    const auto display = CParameterAccess::Preferences(kColourDisplay);
    EXPECT_TRUE(display.Write(&ILongParameterAccess::SetLong, kColourNotation, 1));
    EXPECT_EQ(display.Read(&IIntParameterAccess::GetInt, kColourNotation), 1);
    EXPECT_THROW(display.Read(&IBoolParameterAccess::GetBool, kColourNotation), CQException);
    EXPECT_THROW(display.Write(&IBoolParameterAccess::SetBool, kUndefined, true), CQException);
    EXPECT_FALSE(display.TryRead(&ILongParameterAccess::GetLong, kUndefined));
    EXPECT_FALSE(display.SubRepository(kUndefined).Read(&ILongParameterAccess::GetLong, kColourNotation));

    CComPtr<IParameterRepository> holder = &host.Preferences();
    host.WithdrawServices();
    AcquirePreferenceRepository(holder);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(
        CParameterAccess::Preferences(kColourDisplay).Write(&ILongParameterAccess::SetLong, kColourNotation, 0));
}

TEST_F(ParameterTest, ARepositoryIsClonedComparedResetAndWalked)
{
    const auto original = CSampleRepository::Make();
    original->Define(7, L"Soft").Define(2, true).Sub(5).Define(1, 10);
    CComPtr<IParameterRepository> clone;
    original->Clone(&clone);
    EXPECT_TRUE(original->IsEqual(clone));
    CParameterAccess(clone).SubRepository(5).Write(&IIntParameterAccess::SetInt, 1, 11);
    EXPECT_FALSE(original->IsEqual(clone));
    clone->Reset();
    EXPECT_TRUE(original->IsEqual(clone));

    std::vector<int> ids;
    int id = 0;
    CComPtr<IParameterValue> value;
    for (clone->GetFirst(&id, &value); value; clone->GetNext(&id, &value))
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector{2, 5, 7}));
}

TEST_F(ParameterTest, MaterialsAndTheirPatternsAreRecognised)
{
    using Data = CSampleRepository::Data;
    const struct
    {
        Data kind;
        int component;
        Data pattern;
        bool isMaterial, hasPattern;
    } cases[] = {
        {L"material", 1, L"Bricks", true, true},   {L"Material", 3, L"Bricks", true, true},
        {L"Material", 2, L"Bricks", true, false},  {L"Material", 1, {}, true, false},
        {L"Materials", 1, L"Bricks", false, true}, {5, 3, {}, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        const auto repository = CSampleRepository::Make();
        repository->Define(1955, c.kind).Define(1, L"not a component").Sub(c.component).Define(2, c.pattern);
        EXPECT_EQ(IsMaterial(repository), c.isMaterial);
        EXPECT_EQ(HasImmediatePattern(repository), c.hasPattern);
        EXPECT_EQ(MaterialWithImmediatePattern(repository), c.isMaterial && c.hasPattern);
    }
    EXPECT_FALSE(IsMaterial(nullptr));
    EXPECT_FALSE(HasImmediatePattern(nullptr));
}
} // namespace
