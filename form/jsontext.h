#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace form {

// Deeper nesting than content ever needs is refused.
inline constexpr int MaxJsonDepth = 64;

// Refuses a text that is not one JSON object as RFC 8259 writes it: a comment, a trailing comma, an unknown
// escape, a raw control character in a text, anything after the object, a NUL byte too. Refused too is what
// Qt's own reader would read otherwise or an author would not see: a key written twice in one object, where
// Qt's reader keeps both; a key holding a character beyond U+FFFF, which Qt's reader may not find; a number
// that comes to 0 though written with a digit that is not 0, which Qt's reader refuses; a zero-width no-break
// space written as it is within a text, one of which Qt's reader drops. A fault is a ContentError naming its
// line and column as an editor shows them ("line 6, column 23: ..."); it does not name the file, which the
// caller knows.
void requireStrictJson(const QByteArray &text);

// One JSON object read from a text strictly (requireStrictJson).
QJsonObject jsonObjectFromText(const QByteArray &text);
// One JSON object read from a text that has been read strictly before: Qt's reader, which is lenient, gives
// the same of any text that requireStrictJson takes.
QJsonObject jsonObjectFromProvenText(const QByteArray &text);

} // namespace form
