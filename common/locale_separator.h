// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's decimal separator, from LC_NUMERIC. Code that depends on it takes it as a parameter
// so tests can choose either; this is what the programs pass.

#include <QChar>

namespace kv
{

QChar systemDecimalSeparator();

} // namespace kv
