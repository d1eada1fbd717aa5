// The strict reading of a content file's text: JSON as RFC 8259 writes it and nothing else, each fault at its
// line and column, whatever the strings before it hold.
#include "contenterror.h"
#include "jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Each sound row must read to the very object Qt's QJsonDocument reader builds, and each faulty
// row must throw form::ContentError with a message compared to the character, so any change to a
// fault's wording, line or column fails a row here.
class TestJsonText : public QObject {
    Q_OBJECT
  private slots:
    // Sound texts read as Qt's own reader reads them.
    void soundText_data()
    {
        // Only texts that Qt's reader takes without error belong in these rows, since soundText
        // checks that before it compares.
        QTest::addColumn<QByteArray>("text");
        // 9007199254740993 is 2^53 + 1, which no double holds exactly; the row asks only that both
        // readers round it alike, and that -0 and both exponent letters read.
        QTest::newRow("every kind of value")
            << QByteArray(R"({"t": "Список тем", "n": [0, -0, 7, -12, 2.5, 1e3, 1E-2, 9007199254740993],
                "b": [true, false, null], "o": {}, "a": [], "nested": [[{"x": [1]}]]})");
        // A key repeated in different objects is no fault; duplicates are looked for within one
        // object at a time.
        QTest::newRow("one key in several objects")
            << QByteArray(R"({"a": {"a": 1}, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})");
        // Tab, carriage return, line feed and space are the four blanks RFC 8259 allows between
        // tokens; each stands here before, inside and after the object.
        QTest::newRow("blanks of every kind around the values")
            << QByteArray("\t\r\n {\n\t\"a\" :\r\n[ 1 ,2 ]\n}\n\n");
        // A byte order mark at the very start is skipped, while the same bytes anywhere later are
        // a fault, as the zero-width no-break space rows show.
        QTest::newRow("a byte order mark before it") << QByteArray("\xEF\xBB\xBF{\"a\": 1}");
        // A zero mantissa reads as 0 whatever its exponent, so it raises no underflow; 4.9e-324 is
        // the smallest positive double, and 2.5e-324, just over half of it, rounds up to it rather
        // than down to 0.
        QTest::newRow("zeros written with any exponent, and the smallest numbers there are")
            << QByteArray(R"({"z": [0e-400, -0.000e999, 0E+5], "small": [4.9e-324, 2.5e-324, 1e-320]})");
    }
    void soundText()
    {
        QFETCH(QByteArray, text);
        QJsonParseError error;
        // Qt's result is the expected value; its error is checked first, so a row Qt refuses fails
        // at once instead of being compared with an empty object.
        const QJsonObject expected = QJsonDocument::fromJson(text, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(form::jsonObjectFromText(text), expected);
    }

    void everyEscape()
    {
        const QJsonObject json = form::jsonObjectFromText(
            "{\"t\": \"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0416\\uD83D\\uDE00 {[:]}, \\u0000\"}");
        // The NUL is appended as QChar(0) because fromUtf8 on a char literal would stop at it.
        QCOMPARE(json["t"].toString(), QString::fromUtf8("\"\\/\b\f\n\r\tЖ\U0001F600 {[:]}, ") + QChar(0));
    }

    void faults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fault");
        const QString value = "syntax error while parsing value - ";
        const QString text = value + "invalid string: ";
        // Columns count characters, not bytes: the six Cyrillic letters take twelve bytes but six
        // columns, so the q after the backslash is column 18.
        QTest::newRow("a backslash before a letter that is no escape")
            << QByteArray(R"({"list": "Список\q тем"})")
            << "line 1, column 18: " + text + "forbidden character after backslash";
        QTest::newRow("a key spelt with a backslash that is no escape")
            << QByteArray("{\"task\": \"a\",\n \"t\\ask\": \"b\"}")
            << "line 2, column 5: syntax error while parsing object key - invalid string: forbidden "
               "character "
               "after backslash; expected string literal";
        QTest::newRow("a path written as Windows writes it")
            << QByteArray(R"({"a": "C:\Temp"})")
            << "line 1, column 11: " + text + "forbidden character after backslash";
        // Column 13 is the closing quote, where a fourth hex digit was due.
        QTest::newRow("\\u with three digits")
            << QByteArray(R"({"a": "\u041"})")
            << "line 1, column 13: " + text + "'\\u' must be followed by 4 hex digits";
        QTest::newRow("the second half of a pair alone")
            << QByteArray(R"({"a": "\uDE00"})")
            << "line 1, column 13: " + text + "surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF";
        // Column 14 is the dot that follows the high half of the pair.
        QTest::newRow("the first half of a pair alone")
            << QByteArray(R"({"a": "\uD83D."})")
            << "line 1, column 14: " + text + "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF";
        QTest::newRow("a raw line break inside a text, then a key written twice")
            << QByteArray("{\"a\": 1,\n \"task\": \"две\nстроки\", \"a\": 2}")
            << "line 2, column 14: " + text +
                   "control character U+000A (LF) must be escaped to \\u000A or \\n";
        QTest::newRow("a raw tab inside a text")
            << QByteArray("{\"a\": \"x\ty\"}")
            << "line 1, column 9: " + text +
                   "control character U+0009 (HT) must be escaped to \\u0009 or \\t";
        QTest::newRow("a byte that is no UTF-8 inside a text")
            << QByteArray("{\"a\": \"x\xFFy\"}") << "line 1, column 9: " + text + "ill-formed UTF-8 byte";
        QTest::newRow("a comma after the last key") << QByteArray("{\"a\": 1,\n}")
                                                    << "line 2, column 1: syntax error while parsing object "
                                                       "key - unexpected '}'; expected string literal";
        QTest::newRow("a comma after the last entry of a list")
            << QByteArray(R"({"a": [1, 2,]})")
            << "line 1, column 13: " + value + "unexpected ']'; expected '[', '{', or a literal";
        // The first slash, at column 9, is read as a bad literal where '}' was expected.
        QTest::newRow("a comment")
            << QByteArray("{\"a\": 1 // one\n}")
            << "line 1, column 9: syntax error while parsing object - invalid literal; expected '}'";
        QTest::newRow("a second object after the first")
            << QByteArray("{\"a\": 1}\n{\"b\": 2}")
            << "line 2, column 1: syntax error while parsing value - unexpected '{'; expected end of input";
        QTest::newRow("a NUL byte after the object, where the parser would stop reading")
            << QByteArray("{\"a\": 1}\n\0{", 11) << "line 2, column 1: a NUL byte after the object";
        QTest::newRow("a word after the object")
            << QByteArray(R"({"a": 1} x)")
            << "line 1, column 10: " + value + "invalid literal; expected end of input";
        QTest::newRow("an object left open")
            << QByteArray("{\"ticket\": {")
            << "line 1, column 13: syntax error while parsing object key - unexpected end of input; expected "
               "string literal";
        QTest::newRow("nothing at all")
            << QByteArray()
            << "line 1, column 1: " + value + "unexpected end of input; expected '[', '{', or a literal";
        // A sound JSON value that is not an object is refused, at the column where that value
        // starts.
        QTest::newRow("a list, not an object")
            << QByteArray("\n  [1]") << "line 2, column 3: the text must be one JSON object";
        // Overflow is placed at the number's last character, column 11, while the underflow row
        // places its fault at the number's first.
        QTest::newRow("a number too large for any")
            << QByteArray(R"({"a": 1e400})") << "line 1, column 11: number overflow parsing '1e400'";
        // The 0 is read as a whole number, so the 1 after it is an unexpected second number where
        // '}' was due.
        QTest::newRow("a number with a leading zero") << QByteArray(R"({"a": 01})")
                                                      << "line 1, column 8: syntax error while parsing "
                                                         "object - unexpected number literal; expected '}'";
        // The six characters of {"a":  and its blank put the brackets at columns 7 to 6 +
        // MaxJsonDepth; with the object as one level, the last bracket is one level past the limit
        // and is where the fault falls.
        QTest::newRow("lists nested deeper than any content")
            << "{\"a\": " + QByteArray(form::MaxJsonDepth, '[')
            << QStringLiteral("line 1, column %1: nested more than %2 deep")
                   .arg(6 + form::MaxJsonDepth)
                   .arg(form::MaxJsonDepth);
        QTest::newRow("a key written twice after texts that hold quotes, braces and line breaks")
            << QByteArray("{\"a\": \"x\\\"{[\\n\", \"b\": {\"c\": \"}\",\n\"d\": \"\\\"\"},\n  \"a\": 2}")
            << R"(line 3, column 3: key "a" is written twice)";
        QTest::newRow("a key written twice, once with an escape")
            << QByteArray(R"({"a": 1, "\u0061": 2})") << R"(line 1, column 10: key "a" is written twice)";
        QTest::newRow("a key that holds a line break, written twice, on one line of its fault")
            << QByteArray(R"({"x\ny": 1, "x\ny": 2})") << R"(line 1, column 13: key "x\ny" is written twice)";
        QTest::newRow("a key written twice that ends in an escaped backslash after an escaped quote")
            << QByteArray("{\"\\\"\\\\\": 1, \"\\\"\\\\\": 2}")
            << "line 1, column 13: key \"\\\"\\\\\" is written twice";
        // Counted in bytes, the second key's quote would stand at column 17; counted in characters
        // it stands at 13.
        QTest::newRow("a key in Cyrillic written twice, its column in characters")
            << QByteArray("{\"ключ\": 1, \"ключ\": 2}")
            << R"(line 1, column 13: key "ключ" is written twice)";

        QTest::newRow("a key beyond U+FFFF beside a key that Qt's reader would then order apart")
            << QByteArray("{\"n\xEF\xB7\x90\\\\\": 2,\n \"n\xF0\x9F\x98\x80\": 3}")
            << QString::fromUtf8(
                   "line 2, column 2: key \"n\xF0\x9F\x98\x80\" holds a character beyond U+FFFF, "
                   "which Qt's reader may not find");
        QTest::newRow("a comment at the top of a file of several lines")
            << QByteArray("// the menu and the backdrop\n{\n\"a\": 1\n}\n")
            << "line 1, column 1: " + value + "invalid literal";
        // The three bytes of the byte order mark take no column, so the comma after '{' is at
        // column 2.
        QTest::newRow("a byte order mark, which no editor shows, then a comma where a key belongs")
            << QByteArray("\xEF\xBB\xBF{,}")
            << "line 1, column 2: syntax error while parsing object key - unexpected ','; expected string "
               "literal";
        QTest::newRow("lines that end as Windows ends them")
            << QByteArray("{\r\n\"a\": [1,]\r\n}")
            << "line 2, column 9: " + value + "unexpected ']'; expected '[', '{', or a literal";
        QTest::newRow("lines that end in a carriage return alone")
            << QByteArray("{\r\"a\": 1,\r\"a\": 2}") << R"(line 3, column 1: key "a" is written twice)";
        // The literal is split so the escape \xBF does not take the following a as another hex
        // digit.
        QTest::newRow("a zero-width no-break space opening a key, which Qt's reader would drop")
            << QByteArray("{\"a\": 1, \"\xEF\xBB\xBF"
                          "a\": 2}")
            << R"(line 1, column 11: a zero-width no-break space, which no editor shows, must be written \uFEFF)";
        // After a leading byte order mark, the same three bytes inside a string are a fault at
        // their own column, 11.
        QTest::newRow("a zero-width no-break space within a text after a byte order mark")
            << QByteArray("\xEF\xBB\xBF{\"a\": \"Вал\xEF\xBB\xBF\"}")
            << R"(line 1, column 11: a zero-width no-break space, which no editor shows, must be written \uFEFF)";
        // -2.5e-400 lies below the smallest double and would come to 0; the fault is placed at its
        // first character.
        QTest::newRow("a number that comes to 0, which Qt's reader refuses")
            << QByteArray("{\"a\": [1,\n  -2.5e-400]}")
            << "line 2, column 3: number underflow parsing '-2.5e-400'";
        QTest::newRow("a number, not an object")
            << QByteArray(" 7") << "line 1, column 2: the text must be one JSON object";
        QTest::newRow("a list after a byte order mark")
            << QByteArray("\xEF\xBB\xBF[{}]") << "line 1, column 1: the text must be one JSON object";
    }
    void faults()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, fault);
        try {
            form::jsonObjectFromText(text);
            // A text that throws nothing fails the row; an exception of another type is not caught
            // here and fails the test as well.
            QFAIL("no fault");
        } catch (const form::ContentError &error) {
            // The whole message is compared, so line, column and wording must all match.
            QCOMPARE(error.message(), fault);
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonText)
#include "tst_jsontext.moc"
