#include "gallery/host/NumberLocale.h"

#include <windows.h>

#include <clocale>
#include <iterator>
#include <string_view>

void UseUsersDecimalSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    char separator[8] = "";
    ::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    // Wine's C library takes the language's own separator even when the user has chosen another.
    if (const std::string_view chosen = separator; chosen != std::localeconv()->decimal_point)
        std::setlocale(LC_NUMERIC, chosen == "," ? "German" : "C");
}
