// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/locale_separator.h"

#include <clocale>
#include <langinfo.h>

namespace kv
{

QChar systemDecimalSeparator()
{
    // Qt sets the C locale from the environment at start-up only for LC_CTYPE; read LC_NUMERIC
    // as the user configured it.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!loc)
        return QLatin1Char('.');
    const char *sep = nl_langinfo_l(RADIXCHAR, loc);
    QChar result = (sep && sep[0]) ? QChar::fromLatin1(sep[0]) : QLatin1Char('.');
    freelocale(loc);
    return result;
}

} // namespace kv
