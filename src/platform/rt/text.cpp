/*
 * Text functions with 1-based positions over QString code units: the positional ones check their
 * arguments first, raise InvalidProcedureCall for a start below 1 or a negative length, and then
 * pass start - 1 to the matching QString call. The Whole cuts run through mid and then drop a
 * surrogate half at either edge of the cut. leftWhole and rightWhole reach midWhole with a start
 * they work out themselves. Compare picks Qt's case sensitivity through one helper.
 */
#include "platform/rt/text.h"

#include "platform/rt/error.h"

namespace rt {
namespace {

Qt::CaseSensitivity sensitivity(Compare compare) {
    return compare == TextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

}  // namespace

int len(const QString& text) { return text.size(); }

QString mid(const QString& text, int start) {
    if (start < 1) raise(InvalidProcedureCall);
    return text.mid(start - 1);
}

QString mid(const QString& text, int start, int length) {
    if (start < 1 || length < 0) raise(InvalidProcedureCall);
    // A start past the end gives "" rather than an error; a length past the end is clipped by
    // QString::mid.
    if (start > text.size()) return QString();
    return text.mid(start - 1, length);
}

QString left(const QString& text, int length) {
    if (length < 0) raise(InvalidProcedureCall);
    return text.left(length);
}

QString right(const QString& text, int length) {
    if (length < 0) raise(InvalidProcedureCall);
    return text.right(length);
}

QString midWhole(const QString& text, int start, int length) {
    // For "a" followed by a surrogate pair (3 units), midWhole(text, 1, 2) cuts "a" and the high
    // surrogate; its low one is at index 2, so the high one is chopped and the result is "a".
    QString cut = mid(text, start, length);
    if (cut.isEmpty()) return cut;
    const int from = start - 1;
    const int to = from + cut.size();  // the first unit after the cut
    // A low surrogate whose high one lies before the cut, a high surrogate whose low one lies after it.
    if (cut.at(0).isLowSurrogate() && from > 0 && text.at(from - 1).isHighSurrogate()) cut.remove(0, 1);
    if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate() && to < text.size() && text.at(to).isLowSurrogate())
        cut.chop(1);
    return cut;
}

QString leftWhole(const QString& text, int length) {
    if (length < 0) raise(InvalidProcedureCall);
    return length == 0 ? QString() : midWhole(text, 1, length);
}

QString rightWhole(const QString& text, int length) {
    if (length < 0) raise(InvalidProcedureCall);
    if (length >= text.size()) return text;
    // For a text of 5 units and length 2, the start is 4, so the cut covers units 4 and 5.
    return length == 0 ? QString() : midWhole(text, text.size() - length + 1, length);
}

int instr(const QString& text, const QString& find, Compare compare) {
    return instr(1, text, find, compare);
}

int instr(int start, const QString& text, const QString& find, Compare compare) {
    if (start < 1) raise(InvalidProcedureCall);
    if (text.isEmpty() || start > text.size()) return 0;
    // This comes after the empty-text check, so instr("", "") gives 0, not 1.
    if (find.isEmpty()) return start;
    return text.indexOf(find, start - 1, sensitivity(compare)) + 1;
}

int instrRev(const QString& text, const QString& find, int start, Compare compare) {
    if (start == 0 || start < -1) raise(InvalidProcedureCall);
    if (text.isEmpty()) return 0;
    if (start == -1) start = text.size();
    if (start > text.size()) return 0;
    if (find.isEmpty()) return start;
    if (find.size() > start) return 0;
    // Searching back from start - find.size() keeps the match inside the first start units. In
    // "abcab" with find "ab" and start 4, the search begins at index 2 and finds index 0, giving
    // 1.
    return text.lastIndexOf(find, start - find.size(), sensitivity(compare)) + 1;
}

QString replace(const QString& text, const QString& find, const QString& with, int start, int count,
                Compare compare) {
    if (start < 1 || count < -1) raise(InvalidProcedureCall);
    if (start > text.size()) return QString();
    const QString rest = text.mid(start - 1);
    // The result still begins at start when nothing is replaced.
    if (find.isEmpty() || count == 0) return rest;
    const Qt::CaseSensitivity cs = sensitivity(compare);
    QString out;
    int from = 0;
    int done = 0;
    while (count == -1 || done < count) {
        const int at = rest.indexOf(find, from, cs);
        if (at < 0) break;
        out += rest.midRef(from, at - from);
        out += with;
        // The search resumes after the match, so a `with` that contains `find` is never replaced
        // again.
        from = at + find.size();
        ++done;
    }
    out += rest.midRef(from);
    return out;
}

QString ltrim(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

QString rtrim(const QString& text) {
    int n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
    return text.left(n);
}

// Tabs and other blanks stay; only U+0020 is removed.
QString trim(const QString& text) { return ltrim(rtrim(text)); }

QString lcase(const QString& text) { return text.toLower(); }
QString ucase(const QString& text) { return text.toUpper(); }

}  // namespace rt
