#include "frame/Trace.h"

#include "framework/RegKey.h"

namespace
{
constexpr const wchar_t* kEnableEvent = L"VTL_OUTPUT_DEBUG_ENABLE";
constexpr const wchar_t* kCheckPointEvent = L"HOTKEY_VTLR4_CHECKPOINT";
constexpr const wchar_t* kDebugKey = L"Software\\Keltra\\Vistrel Pro\\R4\\Debug";

CUniqueHandle OpenNamedEvent(const wchar_t* name)
{
    return CUniqueHandle(::OpenEvent(SYNCHRONIZE, /*inherit=*/TRUE, name));
}

CUniqueHandle CreateNamedEvent(const wchar_t* name)
{
    return CUniqueHandle(::CreateEvent(nullptr, /*manualReset=*/TRUE, /*signalled=*/FALSE, name));
}

/// The event that stands for the modifier keys held now, or null.
const wchar_t* HeldKeysEventName()
{
    const auto isDown = [](int key) { return ::GetKeyState(key) < 0; };
    if (isDown(VK_CONTROL) && isDown(VK_MENU))
        return L"HOTKEY_CTRL_ALT";
    if (isDown(VK_SHIFT))
        return isDown(VK_CONTROL) ? L"HOTKEY_CTRL_SHIFT" : L"HOTKEY_SHIFT";
    return nullptr;
}

bool HasText(const wchar_t* text)
{
    return text && *text;
}
} // namespace

CTraceSwitches::CTraceSwitches()
{
    if (!OpenNamedEvent(kCheckPointEvent))
        PublishModifierKeys();
    ReadOrPublishSwitch();
}

void CTraceSwitches::PublishModifierKeys()
{
    if (const wchar_t* name = HeldKeysEventName())
        m_modifierKeyEvent = CreateNamedEvent(name);
    m_checkPointEvent = CreateNamedEvent(kCheckPointEvent);
    if (::GetLastError() == ERROR_ALREADY_EXISTS)
        m_checkPointEvent.reset();
}

void CTraceSwitches::ReadOrPublishSwitch()
{
    if (const CUniqueHandle published = OpenNamedEvent(kEnableEvent))
    {
        m_outputEnabled = ::WaitForSingleObject(published.get(), 0) == WAIT_OBJECT_0;
        return;
    }
    CUniqueHandle event = CreateNamedEvent(kEnableEvent);
    const bool anotherWasFirst = ::GetLastError() == ERROR_ALREADY_EXISTS;
    if (!event)
        return;
    ReadRegistrySwitch(&m_outputEnabled);
    if (m_outputEnabled)
        ::SetEvent(event.get());
    if (!anotherWasFirst)
        m_enableEvent = std::move(event);
}

void CTraceSwitches::ReadRegistrySwitch(bool* flag)
{
    if (flag)
        *flag = CRegKey::Open(HKEY_CURRENT_USER, kDebugKey).ReadNumber(L"Enable").value_or(0) != 0;
}

CTraceSwitches& GetTraceSwitches()
{
    static CTraceSwitches switches;
    return switches;
}

std::optional<CString> RTRACE::Heading() const
{
    if (!m_level || CString(m_level).CompareNoCase(kTraceDebug) == 0)
        return std::nullopt;
    CString heading = m_level;
    if (HasText(m_function))
        heading += CString::Formatted(L"[%s]\t", m_function);
    if (HasText(m_file))
        heading += CString::Formatted(L"[%s(%d)]", m_file, m_line);
    return heading + L":\t";
}
