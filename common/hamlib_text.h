// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two pieces of Hamlib's rotator protocol text that both programs read: a number as rotctld
// writes and reads them, and the closing "RPRT n" of an answer.

#include <QByteArray>

#include <optional>

namespace kv
{

// A number as rotctld writes and reads them: finite, nothing else on the line (spaces around
// it aside), at most 32 characters.
std::optional<double> parseHamlibNumber(const QByteArray &text);

// "RPRT n" -> n; nullopt for any other line.
std::optional<int> parseRprt(const QByteArray &line);

} // namespace kv
