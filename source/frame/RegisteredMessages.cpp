#include "frame/RegisteredMessages.h"

#include <initializer_list>

const UINT kHistogramBinChangeMessage = ::RegisterWindowMessage(kHistogramBinChangeName);
const UINT kDisableSkinBackgroundMessage = ::RegisterWindowMessage(kDisableSkinBackgroundName);

namespace
{
/// The host's own messages, which the library registers and never reads.
[[maybe_unused]] const bool kHostMessagesRegistered = [] {
    for (const wchar_t* name : {L"UWM_BRING_APP_TO_TOP",
                                L"UWM_BUILD_TASKPANEL",
                                L"UWM_EXECUTE_CACHELOADCOMPLETE",
                                L"UWM_EXECUTE_CACHEVALIDATIONCOMPLETE",
                                L"UWM_EXECUTE_CACHEWRITECOMPLETE",
                                L"UWM_EXECUTE_CMDLOADCOMPLETE",
                                L"UWM_EXECUTE_LIBRARYDISCOVERY",
                                L"UWM_EXECUTE_LIBRARYDISCOVERYCOMPLETE",
                                L"UWM_EXECUTE_THREAD_PROCESSING",
                                L"UWM_INVOKE_COMMANDLINE",
                                L"UWM_OPEN_PHOTODOWNLOAD_FOLDER",
                                L"UWM_REFRESH_ORGANIZER_TREE",
                                L"UWM_STARTSECONDARY_INITIALIZATION",
                                L"UWM_STARTTHIRDLEVEL_INITIALIZATION",
                                L"UWM_THREAD_CACHELOADING",
                                L"UWM_THREAD_CACHEVALIDATE",
                                L"UWM_THREAD_CACHEWRITE",
                                L"UWM_THREAD_LIBRARYDISCOVERY",
                                L"UWM_THREAD_LOADAPPSERVICES",
                                L"UWM_THREAD_LOADCOMMANDS",
                                L"UWM_UPDATE_TASKPANEL"})
        ::RegisterWindowMessage(name);
    return true;
}();
} // namespace
