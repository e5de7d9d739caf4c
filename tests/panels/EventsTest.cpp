#include "tests/panels/PanelFixture.h"

#include "gallery/host/HostObject.h"
#include "host/ApplicationEvents.h"

#include <map>

namespace
{
/// An editor whose event sink keeps its registrations, and can refuse to end them.
class CEventingHost final : public THostObject<ICommandExecutionContext, IApplication, IApplicationEvents, IEventSink>
{
public:
    CErrorAutoThrow GetApplication(IApplication** application) override
    {
        *application = this;
        AddRef();
        return kTeskSuccess;
    }
    CErrorAutoThrow GetServices(IApplicationServices** services) override
    {
        *services = nullptr;
        return kTeskSuccess;
    }
    CErrorAutoThrow GetRegistry(IRegistry** registry) override
    {
        *registry = nullptr;
        return kTeskSuccess;
    }
    CErrorAutoThrow GetFileLocationsManager(IFileLocationsManager** manager) override
    {
        *manager = nullptr;
        return kTeskSuccess;
    }
    CErrorAutoThrow GetMaterialManager(IMaterialManager** manager) override
    {
        *manager = nullptr;
        return kTeskSuccess;
    }
    CErrorAutoThrow GetEventSink(IEventSink** sink) override
    {
        *sink = this;
        AddRef();
        return kTeskSuccess;
    }
    int RegisterEventCallback(int event, Callback callback, void* user) override
    {
        registered[++m_lastCookie] = {event, callback, user};
        return m_lastCookie;
    }
    CErrorAutoThrow UnregisterEventCallback(int cookie) override
    {
        if (refuse || (refusedCookie != 0 && cookie == refusedCookie))
            return kTeskMissingObject;
        registered.erase(cookie);
        return kTeskSuccess;
    }

    void Raise(int event)
    {
        for (const auto& [cookie, r] : std::map(registered))
            if (r.event == event)
                r.callback(this, event, r.user);
    }

    struct SRegistration
    {
        int event;
        Callback callback;
        void* user;
    };
    std::map<int, SRegistration> registered;
    bool refuse = false;
    /// Refuses to end only this registration; 0 for none.
    int refusedCookie = 0;

private:
    int m_lastCookie = 0;
};

class EventsTest : public CPanelTest
{
};

TEST_F(EventsTest, TheHostsEventsBringBackTheTabsPageAndMakeItForget)
{
    CComPtr<CEventingHost> host(new CEventingHost);
    panel.SetExecutionContext(host);
    ASSERT_EQ(host->registered.size(), 2U);
    AddTab(L"A");
    CPageButton& button = AddButton(AddPage(L"A", 0), L"to A2", L"A2");
    AddPage(L"A2", 0);
    panel.SetActiveTab(0);
    panel.ButtonPressed(&button, true);
    EXPECT_EQ(panel.GetCurrentPage()->GetPageId(), L"A2");
    host->Raise(77);
    EXPECT_EQ(panel.GetActiveTab()->GetLastCommand(), nullptr);
    host->Raise(76);
    EXPECT_EQ(panel.GetCurrentPage()->GetPageId(), L"A");
}

TEST_F(EventsTest, ANewContextEndsTheRegistrationsWithTheOldOne)
{
    CComPtr<CEventingHost> first(new CEventingHost);
    CComPtr<CEventingHost> second(new CEventingHost);
    panel.SetExecutionContext(first);
    panel.SetExecutionContext(second);
    EXPECT_TRUE(first->registered.empty());
    EXPECT_EQ(second->registered.size(), 2U);
    panel.SetExecutionContext(nullptr);
    EXPECT_TRUE(second->registered.empty());
}

TEST_F(EventsTest, APanelEndsEvenWhenItsRegistrationsCannotBeEnded)
{
    CComPtr<CEventingHost> host(new CEventingHost);
    {
        CCommandPanel other;
        other.SetExecutionContext(host);
        host->refuse = true;
    }
    EXPECT_EQ(host->registered.size(), 2U);
    host->registered.clear();
}

TEST_F(EventsTest, ARefusedRegistrationStillLetsTheOtherOneEnd)
{
    CComPtr<CEventingHost> host(new CEventingHost);
    {
        CCommandPanel other;
        other.SetExecutionContext(host);
        host->refusedCookie = host->registered.begin()->first;
    }
    // The registration that could be ended is gone: the sink cannot call the ended panel through it.
    EXPECT_EQ(host->registered.size(), 1U);
    host->registered.clear();

    // Moving to another context raises the refusal, after the other registration has ended.
    CComPtr<CEventingHost> next(new CEventingHost);
    host->refusedCookie = 0;
    panel.SetExecutionContext(host);
    host->refusedCookie = host->registered.begin()->first;
    EXPECT_THROW(panel.SetExecutionContext(next), CQException);
    EXPECT_EQ(host->registered.size(), 1U);
    EXPECT_TRUE(next->registered.empty());
    // The refused one is tried again.
    host->refusedCookie = 0;
    panel.SetExecutionContext(nullptr);
    EXPECT_TRUE(host->registered.empty());
}
} // namespace
