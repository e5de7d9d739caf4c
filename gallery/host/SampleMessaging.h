// The sample editor's in-product messages: a messaging system with its views, and the product data that the message
// archive shows.
#pragma once

#include "framework/Wnd.h"
#include "gallery/host/HostObject.h"
#include "host/Messaging.h"

#include <memory>
#include <set>
#include <vector>

/// A message of the sample editor.
struct SSampleMessage
{
    CString id;
    /// "Update" for update messages; others show in the message centre.
    CString category = L"News";
    CString title;
    CString body;
    int priority = 0;
    /// Compared as text: "2014-03-01".
    CString timestamp;
    /// The size that the message asks for in a window of its own; 0 leaves the viewer's choice.
    int width = 0;
    int height = 0;
    /// A click on the message invokes this command with this argument, when set.
    CString command;
    CString argument;

    static SSampleMessage News(CString id, CString title, CString body, int priority)
    {
        SSampleMessage message;
        message.id = std::move(id);
        message.title = std::move(title);
        message.body = std::move(body);
        message.priority = priority;
        return message;
    }
    static SSampleMessage Update(CString id, CString title, CString timestamp, int width, int height)
    {
        SSampleMessage message;
        message.id = std::move(id);
        message.category = L"Update";
        message.title = std::move(title);
        message.body = message.title;
        message.timestamp = std::move(timestamp);
        message.width = width;
        message.height = height;
        return message;
    }
};

/// Keeps messages in memory and shows them in views of three kinds: the current messages, with a link to the archive
/// at the bottom; the archive, every message; and one message. A click on a message invokes its command through the
/// callback, a click on the archive link the archive. Views end with WM_CLOSE and delete themselves.
///
/// A message reaches a callback as an IXMLDOMNode* that only this system reads. It writes down what the library told
/// it, for the gallery's log and for tests.
class CSampleMessagingSystem : public IMessagingSystem
{
public:
    CSampleMessagingSystem();
    ~CSampleMessagingSystem();
    CSampleMessagingSystem(const CSampleMessagingSystem&) = delete;
    CSampleMessagingSystem& operator=(const CSampleMessagingSystem&) = delete;

    /// Adds the message, or replaces the one with its id, tells the callback and renews the views.
    void Post(SSampleMessage message);
    const std::vector<std::unique_ptr<SSampleMessage>>& GetMessages() const { return m_messages; }
    /// The messages that the message centre's view shows: all but the updates.
    std::vector<const SSampleMessage*> CurrentMessages() const;
    IMessageCallback* GetCallback() const { return m_callback; }
    /// How many of its views are open.
    size_t OpenViews() const { return m_views.size(); }
    const std::set<HWND>& GetViews() const { return m_views; }

    // IMessagingSystem
    HWND CreateMessageCenterView(RECT* rect, HWND parent) override;
    HWND CreateArchiveView(RECT* rect, HWND parent, int reserved) override;
    HWND CreateMessageView(RECT* rect, HWND parent, const wchar_t* messageId, int reserved) override;
    void SetCallback(IMessageCallback* callback) override { m_callback = callback; }
    void GetIconPath(wchar_t* buffer, size_t size) override;
    bool GetMessageElementAttribute(const wchar_t* messageId, const wchar_t* element, const wchar_t* attribute,
                                    wchar_t* buffer, size_t* size) override;
    bool GetMessageAttribute(const wchar_t* messageId, const wchar_t* attribute, wchar_t* buffer,
                             size_t* size) override;
    bool GetNodeAttribute(IXMLDOMNode* message, const wchar_t* attribute, wchar_t* buffer, size_t* size) override;
    int GetMessageCount(const wchar_t* category, int reserved) override;
    bool GetMessageId(const wchar_t* category, int index, wchar_t* buffer, size_t* size, int reserved) override;
    void SetMessageCenterOpen(bool open) override { toldOpen.push_back(open); }
    void OnArchiveClosed() override { ++archivesClosed; }
    void OnMessageCenterClosed() override { ++centresClosed; }

    /// The picture that stands for an important message; the default is the one beside the program.
    CString iconPath;
    std::vector<bool> toldOpen;
    int archivesClosed = 0;
    int centresClosed = 0;
    /// The answers of the callback to the commands of clicked messages.
    std::vector<bool> commandAnswers;

private:
    friend class CSampleMessageView;
    enum class EViewKind
    {
        Current,
        Archive,
        One
    };
    HWND CreateView(EViewKind kind, const RECT* rect, HWND parent, const CString& messageId);
    const SSampleMessage* Find(const wchar_t* id) const;

    std::vector<std::unique_ptr<SSampleMessage>> m_messages;
    IMessageCallback* m_callback = nullptr;
    std::set<HWND> m_views;
};

/// The sample editor's edition and name.
class CSampleProductInfo final : public THostObject<IProductInfo>
{
public:
    int GetEdition() override { return edition; }
    CString GetProductName() override { return name; }

    int edition = 1;
    CString name = L"Sample Editor";
};
