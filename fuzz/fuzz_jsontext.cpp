// Any bytes given to the strict reading of a content file end in an object or in a fault of one line that
// names its place; an object taken strictly reads the same with Qt's lenient reader, as a program that takes
// its content as proven reads it.
#include "contenterror.h"
#include "jsontext.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QJsonObject strict = form::jsonObjectFromText(text);
        if (strict != form::jsonObjectFromProvenText(text))
            std::abort();
    } catch (const form::ContentError &fault) {
        if (fault.message().contains(QLatin1Char('\n')) ||
            !fault.message().startsWith(QLatin1String("line ")))
            std::abort();
    }
    return 0;
}
