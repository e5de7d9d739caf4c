/*
 * Stores messages, shows them in child windows and answers questions about them by id, category or
 * node. Post stores a message, marks the open views for repainting and then tells the callback.
 * The views keep no copies: they ask the system for its messages at each paint and each click.
 * CreateView enters a view's window in m_views, WM_DESTROY takes it out, and the view object
 * deletes itself afterwards; the system's destructor ends the views that are left.
 */
#include "gallery/host/SampleMessaging.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

#include <algorithm>

namespace
{
constexpr const wchar_t* kUpdateCategory = L"Update";
constexpr const wchar_t* kArchiveLink = L"Message archive...";
constexpr const wchar_t* kIconFile = L"message-important.png";
constexpr int kMargin = 4;
constexpr int kImportantPriority = 8;
constexpr COLORREF kInk = RGB(0x3B, 0x43, 0x50);
constexpr COLORREF kAccent = RGB(0x2F, 0x6F, 0xD0);
constexpr COLORREF kTint = RGB(0xDC, 0xE9, 0xFB);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

/// Copies the text into the caller's buffer, cut to its size. False when it does not hold a character.
bool Answer(const CString& text, wchar_t* buffer, size_t* size)
{
    // On input, size is the room in characters including the terminator; on success it becomes the
    // number of characters copied without it. "News" with a size of 3 gives "Ne" and a size of 2.
    // On failure neither buffer nor size is touched.
    if (!buffer || !size || *size == 0)
        return false;
    const size_t count = std::min(static_cast<size_t>(text.GetLength()), *size - 1);
    std::copy_n(text.GetString(), count, buffer);
    buffer[count] = L'\0';
    *size = count;
    return true;
}

/// The folder of the program, with a trailing backslash.
CString ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileName(nullptr, path, MAX_PATH);
    CString folder(path);
    // The + 1 keeps the backslash, so a file name can be appended directly.
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}

// The two fonts are made on first use and shared by all views for the rest of the program's life,
// so a caller must not delete what it gets.
HFONT ViewFont(bool bold)
{
    static HFONT fonts[2] = {};
    HFONT& font = fonts[bold ? 1 : 0];
    if (!font)
    {
        LOGFONT description{};
        ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
        description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        font = ::CreateFontIndirect(&description);
    }
    return font;
}
} // namespace

/// A view of the sample messaging system: its rows are laid out once for painting and clicking alike.
class CSampleMessageView : public CWnd
{
public:
    using EViewKind = CSampleMessagingSystem::EViewKind;

    CSampleMessageView(CSampleMessagingSystem& system, EViewKind kind, CString messageId)
        : m_system(system), m_kind(kind), m_messageId(std::move(messageId))
    {
    }

    /// A message's rectangle, or the archive link's for null.
    struct SRow
    {
        const SSampleMessage* message;
        CRect rect;
    };

    /// Each message takes its title's line and its body's lines; those that do not fit above the link are left out.
    std::vector<SRow> LayOut() const
    {
        // Rows run from top to bottom. With a line of 15 and a body of 30, the first row spans 4
        // to 49 and the next begins at 53, after the margin.
        std::vector<SRow> rows;
        const CRect client = GetClientRect();
        const int line = LineHeight();
        // The current messages give up one line and a margin at the bottom, which the archive link
        // takes.
        const int bottom = m_kind == EViewKind::Current ? client.bottom - line - kMargin : client.bottom;
        CClientDC dc(this);
        const auto font = dc.SelectObject(ViewFont(false));
        int y = kMargin;
        for (const SSampleMessage* message : Shown())
        {
            CRect body(kMargin, 0, client.right - kMargin, 0);
            // DT_CALCRECT draws nothing and only extends the rectangle to the height of the
            // wrapped text. Font, width and wrapping flags must match those of the body in
            // OnPaint, or the text would not fit its row.
            dc.DrawText(message->body, &body, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
            const int height = line + body.Height();
            // Stops at the first message that does not fit, so a shorter one after it is not moved
            // up.
            if (y + height > bottom)
                break;
            rows.push_back({message, CRect(kMargin, y, client.right - kMargin, y + height)});
            y += height + kMargin;
        }
        // The link is added even when there are no messages, and it is the last row.
        if (m_kind == EViewKind::Current)
            rows.push_back({nullptr, CRect(kMargin, bottom, client.right - kMargin, client.bottom - kMargin)});
        return rows;
    }

protected:
    std::vector<const SSampleMessage*> Shown() const
    {
        std::vector<const SSampleMessage*> shown;
        if (m_kind == EViewKind::Current)
            return m_system.CurrentMessages();
        // The archive and the single message follow the order of storage, while CurrentMessages
        // returns the newest first. An unknown id gives an empty list.
        for (const auto& message : m_system.m_messages)
            if (m_kind == EViewKind::Archive || message->id.CompareNoCase(m_messageId) == 0)
                shown.push_back(message.get());
        return shown;
    }

    int LineHeight() const
    {
        CClientDC dc(this);
        const auto font = dc.SelectObject(ViewFont(false));
        // The height of a capital and a descender, plus 2 pixels of space between lines.
        return dc.GetTextExtent(L"Ag").cy + 2;
    }

    afx_msg void OnPaint()
    {
        CPaintDC paint(this);
        const CRect client = GetClientRect();
        paint.FillSolidRect(client, kWhite);
        paint.SetBkMode(TRANSPARENT);
        const std::vector<SRow> rows = LayOut();
        // A lone link row counts as empty too, so a message centre without messages shows both
        // this text and the link.
        if (rows.empty() || (rows.size() == 1 && !rows[0].message))
        {
            const auto font = paint.SelectObject(ViewFont(false));
            paint.SetTextColor(kInk);
            CRect empty(kMargin, kMargin, client.right - kMargin, client.bottom - kMargin);
            paint.DrawText(L"No messages.", &empty, DT_WORDBREAK | DT_NOPREFIX);
        }
        for (const SRow& row : rows)
        {
            CRect rect = row.rect;
            if (!row.message)
            {
                const auto font = paint.SelectObject(ViewFont(false));
                paint.SetTextColor(kAccent);
                paint.DrawText(kArchiveLink, &rect, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
                continue;
            }
            if (row.message->priority >= kImportantPriority)
                paint.FillSolidRect(rect, kTint);
            CRect title = rect;
            // The title gets the same one line that LayOut reserved for it; the body takes the
            // rest of the row.
            title.bottom = title.top + LineHeight();
            {
                const auto font = paint.SelectObject(ViewFont(true));
                paint.SetTextColor(kInk);
                paint.DrawText(row.message->title, &title, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
            }
            CRect body(rect.left, title.bottom, rect.right, rect.bottom);
            const auto font = paint.SelectObject(ViewFont(false));
            // The accent colour marks a body whose click invokes a command.
            paint.SetTextColor(row.message->command.IsEmpty() ? kInk : kAccent);
            paint.DrawText(row.message->body, &body, DT_WORDBREAK | DT_NOPREFIX);
        }
    }

    afx_msg void OnLButtonDown(UINT, CPoint point)
    {
        // The rows are computed afresh, from the current messages and window size, so none have to
        // be kept between painting and clicking.
        for (const SRow& row : LayOut())
        {
            if (!row.rect.PtInRect(point))
                continue;
            // Without a callback a click does nothing, on a message as on the link.
            IMessageCallback* callback = m_system.m_callback;
            if (!callback)
                return;
            // The callback may end this view and its holder: nothing of either is touched afterwards.
            CSampleMessagingSystem& system = m_system;
            // Both are copied to locals because this view may be deleted during the call. The
            // answer is still stored in the system afterwards, so the system itself must outlive
            // the callback.
            const HWND window = GetSafeHwnd();
            if (!row.message)
                callback->OnInvokeMessageArchive(window);
            else if (!row.message->command.IsEmpty())
                system.commandAnswers.push_back(callback->OnCommandInvoked(row.message->command, row.message->argument,
                                                                           row.message->title, window));
            return;
        }
    }

    // DestroyWindow leads to OnDestroy and at last to PostNcDestroy, which deletes the object.
    afx_msg void OnClose() { DestroyWindow(); }
    afx_msg void OnDestroy()
    {
        // Taken out while the handle is still valid, so Post and the system's destructor do not
        // meet windows that are gone.
        m_system.m_views.erase(GetSafeHwnd());
        Default();
    }
    // The view must therefore be created with new, and nobody may use its pointer once the window
    // has ended.
    void PostNcDestroy() override { delete this; }

    DECLARE_MESSAGE_MAP()

private:
    // The reference stays valid for the view's life because the system destroys its open views
    // before its own members go.
    CSampleMessagingSystem& m_system;
    EViewKind m_kind;
    CString m_messageId;
};

BEGIN_MESSAGE_MAP(CSampleMessageView, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSampleMessagingSystem::CSampleMessagingSystem() : iconPath(ProgramFolder() + kIconFile) {}

CSampleMessagingSystem::~CSampleMessagingSystem()
{
    // Views that their holders left open end with the system.
    const std::set<HWND> views = m_views;
    // Each call runs the view's OnDestroy, which erases from m_views. The loop therefore goes over
    // a copy, as erasing would invalidate the iterator in use.
    for (const HWND view : views)
        ::DestroyWindow(view);
}

void CSampleMessagingSystem::Post(SSampleMessage message)
{
    // A message with a known id is overwritten in place: it keeps its position in the order and
    // its address, so node pointers given out earlier stay valid and show the new content.
    auto found =
        std::find_if(m_messages.begin(), m_messages.end(), [&](const auto& known) { return known->id == message.id; });
    SSampleMessage* stored = nullptr;
    if (found != m_messages.end())
    {
        **found = std::move(message);
        stored = found->get();
    }
    else
    {
        // Each message has its own allocation, so its address survives when the vector grows.
        m_messages.push_back(std::make_unique<SSampleMessage>(std::move(message)));
        stored = m_messages.back().get();
    }
    // This only marks the windows for painting; the new content appears when they handle WM_PAINT.
    for (const HWND view : m_views)
        ::InvalidateRect(view, nullptr, TRUE);
    // Update messages are stored without telling the callback. For others the node is the
    // message's address in disguise, good only for handing back to GetNodeAttribute; a call
    // through it as a COM object would fail.
    if (m_callback && stored->category != kUpdateCategory)
        m_callback->OnMessageChanged(reinterpret_cast<IXMLDOMNode*>(stored));
}

std::vector<const SSampleMessage*> CSampleMessagingSystem::CurrentMessages() const
{
    std::vector<const SSampleMessage*> current;
    // The newest first.
    for (auto message = m_messages.rbegin(); message != m_messages.rend(); ++message)
        if ((*message)->category != kUpdateCategory)
            current.push_back(message->get());
    return current;
}

HWND CSampleMessagingSystem::CreateView(EViewKind kind, const RECT* rect, HWND parent, const CString& messageId)
{
    // A null rectangle or a parent that is no window gives a null handle, before anything is
    // created.
    if (!rect || !::IsWindow(parent))
        return nullptr;
    auto* view = new CSampleMessageView(*this, kind, messageId);
    CRect place(*rect);
    // The archive is given its holder's window rectangle, and the holder sizes the view.
    if (kind == EViewKind::Archive)
        place = CRect(CPoint(0, 0), place.Size());
    if (!view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, place, CWnd::FromHandle(parent), 0))
    {
        delete view;
        return nullptr;
    }
    // Entered only after creation has succeeded, since the handle does not exist before.
    m_views.insert(view->GetSafeHwnd());
    return view->GetSafeHwnd();
}

HWND CSampleMessagingSystem::CreateMessageCenterView(RECT* rect, HWND parent)
{
    return CreateView(EViewKind::Current, rect, parent, {});
}

HWND CSampleMessagingSystem::CreateArchiveView(RECT* rect, HWND parent, int)
{
    return CreateView(EViewKind::Archive, rect, parent, {});
}

HWND CSampleMessagingSystem::CreateMessageView(RECT* rect, HWND parent, const wchar_t* messageId, int)
{
    return CreateView(EViewKind::One, rect, parent, messageId);
}

// The size comes by value, so the copied length does not reach the caller, who has to rely on the
// terminator.
void CSampleMessagingSystem::GetIconPath(wchar_t* buffer, size_t size)
{
    Answer(iconPath, buffer, &size);
}

// Ids are compared without regard to case; a null or unknown id gives null.
const SSampleMessage* CSampleMessagingSystem::Find(const wchar_t* id) const
{
    if (!id)
        return nullptr;
    for (const auto& message : m_messages)
        if (message->id.CompareNoCase(id) == 0)
            return message.get();
    return nullptr;
}

bool CSampleMessagingSystem::GetMessageElementAttribute(const wchar_t* messageId, const wchar_t* element,
                                                        const wchar_t* attribute, wchar_t* buffer, size_t* size)
{
    const SSampleMessage* message = Find(messageId);
    // Only the body element has attributes here. A width or height of 0 is answered as "0", not
    // refused.
    if (!message || CString(element) != L"body")
        return false;
    const CString name(attribute);
    if (name == L"width")
        return Answer(CString::Formatted(L"%d", message->width), buffer, size);
    if (name == L"height")
        return Answer(CString::Formatted(L"%d", message->height), buffer, size);
    return false;
}

bool CSampleMessagingSystem::GetMessageAttribute(const wchar_t* messageId, const wchar_t* attribute, wchar_t* buffer,
                                                 size_t* size)
{
    const SSampleMessage* message = Find(messageId);
    // A message without a timestamp is treated like an unknown one, and the buffer stays
    // untouched.
    if (!message || CString(attribute) != L"modified-timestamp" || message->timestamp.IsEmpty())
        return false;
    return Answer(message->timestamp, buffer, size);
}

bool CSampleMessagingSystem::GetNodeAttribute(IXMLDOMNode* node, const wchar_t* attribute, wchar_t* buffer,
                                              size_t* size)
{
    const auto* message = reinterpret_cast<const SSampleMessage*>(node);
    // The node is compared by address with the stored messages before anything is read through it,
    // so a foreign or null node gives false.
    const bool known =
        std::any_of(m_messages.begin(), m_messages.end(), [&](const auto& stored) { return stored.get() == message; });
    if (!known)
        return false;
    const CString name(attribute);
    if (name == L"priority")
        return Answer(CString::Formatted(L"%d", message->priority), buffer, size);
    if (name == L"id")
        return Answer(message->id, buffer, size);
    return false;
}

int CSampleMessagingSystem::GetMessageCount(const wchar_t* category, int)
{
    return static_cast<int>(std::count_if(m_messages.begin(), m_messages.end(),
                                          [&](const auto& message) { return message->category == category; }));
}

// Indexes run from 0 within the category, in the order of storage, so those below GetMessageCount
// find a message.
bool CSampleMessagingSystem::GetMessageId(const wchar_t* category, int index, wchar_t* buffer, size_t* size, int)
{
    for (const auto& message : m_messages)
        if (message->category == category && index-- == 0)
            return Answer(message->id, buffer, size);
    return false;
}
