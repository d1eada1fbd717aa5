/*
 * Builds content faults and renders values and names so that each fault fits on one line.
 */
#include "contenterror.h"

#include <algorithm>

namespace form {

ContentError::ContentError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString quoted(const QString &value)
{
    QString text = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            text += u'\\';
        // A quote or backslash has already had its backslash added and falls to the last branch,
        // so a"b becomes "a\"b".
        if (c == u'\n')
            text += QStringLiteral("\\n");
        else if (c == u'\r')
            text += QStringLiteral("\\r");
        else if (c == u'\t')
            text += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                 c == QChar::ParagraphSeparator)
            text += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text + u'"';
}

QString named(const QString &name)
{
    // An empty name counts as not plain and comes out as "", and "my label" is quoted because of
    // its space.
    const bool plain = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || QStringView(u"_-.()").contains(c);
    });
    return plain ? name : quoted(name);
}

} // namespace form
