#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace form {

// Deeper nesting than content ever needs is refused.
inline constexpr int MaxJsonDepth = 64;

// Refuses a text that is not JSON as RFC 8259 writes it: a comment, a trailing comma, an unknown escape, a
// raw control character in a text, anything after the top value. A key written twice in one object is refused
// too, where Qt's own reader would keep the last. A fault is a ContentError naming its line and column
// ("line 6, column 23: ...") or, for a key written twice, its line; it does not name the file, which the
// caller knows.
void requireStrictJson(const QByteArray &text);

// One JSON object read from a text strictly (requireStrictJson).
QJsonObject jsonObjectFromText(const QByteArray &text);
// One JSON object read from a text that has been read strictly before: Qt's reader, which is lenient, gives
// the same of any text that requireStrictJson takes.
QJsonObject jsonObjectFromProvenText(const QByteArray &text);

} // namespace form
