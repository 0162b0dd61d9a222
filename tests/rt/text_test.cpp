/*
 * Checks the runtime text functions against literal expectations. left, right, mid, instr,
 * instrRev and replace count positions from 1, and the results cover empty text, lengths past the
 * end, and starts past the end. The Whole variants cut by code units but drop a surrogate pair
 * that a cut would split. Out-of-range starts and negative counts raise rt::InvalidProcedureCall,
 * caught through errorOf. Trimming removes spaces only, and case mapping leaves characters without
 * case unchanged.
 */
#include "support/error_of.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each Chinese character here is one code unit, so "网址abc" has length 5 and "abc" starts at
// position 3.
TEST(TextFunctions, PositionsStartAtOne) {
    const QString s = "网址abc";
    EXPECT_EQ(rt::len(s), 5);
    EXPECT_EQ(rt::mid(s, 1, 2), "网址");
    EXPECT_EQ(rt::mid(s, 3), "abc");
    // A length that runs past the end is clipped: from position 5 only "c" remains.
    EXPECT_EQ(rt::mid(s, 5, 10), "c");
    EXPECT_EQ(rt::mid(s, 6), "");
    EXPECT_EQ(rt::mid(s, 2, 0), "");
    EXPECT_EQ(rt::left(s, 2), "网址");
    EXPECT_EQ(rt::left(s, 9), s);
    EXPECT_EQ(rt::right(s, 2), "bc");
    EXPECT_EQ(rt::right(s, 0), "");
}

// The cuts of shown text count code units as left, right and mid do; a surrogate pair the cut would
// split is left out whole. Text in every script without such a pair is cut exactly as before.
TEST(TextFunctions, WholeCharacterCuts) {
    // One text per case: left and right take length units, and mid takes length units from start.
    struct Case {
        const char* name;
        const char* text;
        int start, length;
        const char* left;   // leftWhole(text, length)
        const char* right;  // rightWhole(text, length)
        const char* mid;    // midWhole(text, start, length)
    };
    // In "ABCD😀EFGH" the emoji fills units 5 and 6. midWhole(text, 6, 4) covers units 6 to 9 and
    // begins on the pair's second half, so that unit is dropped, leaving "EFG".
    const Case cases[] = {
        {"Chinese", "一二三四五", 2, 3, "一二三", "三四五", "二三四"},
        {"Hangul", "한국어 페이지", 3, 3, "한국어", "페이지", "어 페"},
        {"accents", "niño café", 3, 4, "niño", "café", "ño c"},
        {"Arabic", "صفحة عربية", 2, 2, "صف", "ية", "فح"},
        {"emoji split at the end", "ABCD😀EFGH", 1, 5, "ABCD", "EFGH", "ABCD"},
        {"emoji split at the start", "ABCD😀EFGH", 6, 4, "ABCD", "EFGH", "EFG"},
        {"emoji kept", "ABCD😀EFGH", 5, 6, "ABCD😀", "😀EFGH", "😀EFGH"},
        {"only emoji", "😀😀😀", 2, 3, "😀", "😀", "😀"},
        {"nothing left", "😀", 1, 1, "", "", ""},
        {"longer than the text", "a😀", 1, 9, "a😀", "a😀", "a😀"},
        {"none", "a😀", 1, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(rt::leftWhole(text, c.length), QString::fromUtf8(c.left));
        EXPECT_EQ(rt::rightWhole(text, c.length), QString::fromUtf8(c.right));
        EXPECT_EQ(rt::midWhole(text, c.start, c.length), QString::fromUtf8(c.mid));
    }
    // The Whole variants reject a negative length and a zero start with the same error as the
    // plain functions.
    EXPECT_EQ(errorOf([] { rt::leftWhole("abc", -1); }), rt::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { rt::rightWhole("abc", -1); }), rt::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { rt::midWhole("abc", 0, 1); }), rt::InvalidProcedureCall);
}

TEST(TextFunctions, InvalidArgumentsRaiseInvalidProcedureCall) {
    // Each call has a zero start or a negative count; instrRev also rejects -2, since only -1
    // means "from the end".
    const std::function<void()> calls[] = {
        [] { rt::mid("abc", 0); },
        [] { rt::mid("abc", 1, -1); },
        [] { rt::left("abc", -1); },
        [] { rt::right("abc", -1); },
        [] { rt::instr(0, "abc", "a"); },
        [] { rt::instrRev("abc", "a", 0); },
        [] { rt::instrRev("abc", "a", -2); },
        [] { rt::replace("abc", "a", "b", 0); },
        [] { rt::replace("abc", "a", "b", 1, -2); },
    };
    for (const auto& call : calls) EXPECT_EQ(errorOf(call), rt::InvalidProcedureCall);
}

TEST(TextFunctions, Instr) {
    // The result is a 1-based position, or 0 when there is no match. An empty find returns start
    // while start is within the text, so (4, "abc") gives 0 and empty text always gives 0.
    const struct { int start; const char* text; const char* find; rt::Compare cmp; int pos; } cases[] = {
        {1, "http://a.com/http", "http", rt::BinaryCompare, 1},
        {2, "http://a.com/http", "http", rt::BinaryCompare, 14},
        {1, "xHTTP://a", "http", rt::BinaryCompare, 0},
        {1, "xHTTP://a", "http", rt::TextCompare, 2},
        {1, "abc", "", rt::BinaryCompare, 1},
        {3, "abc", "", rt::BinaryCompare, 3},
        {4, "abc", "", rt::BinaryCompare, 0},
        {1, "", "", rt::BinaryCompare, 0},
        {1, "", "a", rt::BinaryCompare, 0},
        {9, "abc", "a", rt::BinaryCompare, 0},
        {1, "标签打开", "打开", rt::BinaryCompare, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::instr(c.start, QString::fromUtf8(c.text), QString::fromUtf8(c.find), c.cmp), c.pos)
            << c.start << " " << c.text << " " << c.find;
    EXPECT_EQ(rt::instr("a.b.c", "."), 2);
    EXPECT_EQ(rt::instr("A.B", "b", rt::TextCompare), 3);
}

TEST(TextFunctions, InstrRev) {
    // The last backslash, at position 4, as when splitting a path from its file name.
    EXPECT_EQ(rt::instrRev("a\\b\\c.txt", "\\"), 4);
    EXPECT_EQ(rt::instrRev("abcabc", "bc"), 5);
    // start is the last position a match may reach: the match at 5 ends at 6, which is past 5, so
    // the earlier one at 2 is returned.
    EXPECT_EQ(rt::instrRev("abcabc", "bc", 5), 2);  // the match must lie within the first 5
    EXPECT_EQ(rt::instrRev("abcabc", "bc", 6), 5);
    EXPECT_EQ(rt::instrRev("abcABC", "bc", -1, rt::TextCompare), 5);
    EXPECT_EQ(rt::instrRev("abc", "x"), 0);
    // An empty find returns the start, which defaults to the length, 3.
    EXPECT_EQ(rt::instrRev("abc", ""), 3);
    EXPECT_EQ(rt::instrRev("abc", "", 2), 2);
    EXPECT_EQ(rt::instrRev("abc", "a", 9), 0);
    EXPECT_EQ(rt::instrRev("", "a"), 0);
}

TEST(TextFunctions, Replace) {
    // The result begins at start, count -1 replaces every match and 0 replaces none, and matches
    // do not overlap: in "aaa" the first "aa" becomes "b", giving "ba".
    EXPECT_EQ(rt::replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(rt::replace("a-b-c", "-", "", 1, 1), "ab-c");
    EXPECT_EQ(rt::replace("a-b-c", "-", "+", 3), "b+c");  // the result begins at `start`
    EXPECT_EQ(rt::replace("aXbx", "x", "_", 1, -1, rt::TextCompare), "a_b_");
    EXPECT_EQ(rt::replace("aXbx", "x", "_"), "aXb_");
    EXPECT_EQ(rt::replace("abc", "", "_"), "abc");
    EXPECT_EQ(rt::replace("abc", "b", "_", 1, 0), "abc");
    EXPECT_EQ(rt::replace("abc", "b", "_", 4), "");
    EXPECT_EQ(rt::replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(rt::replace("%s%", "%s%", "搜索"), "搜索");
}

TEST(TextFunctions, TrimRemovesSpacesOnly) {
    EXPECT_EQ(rt::trim("  a b  "), "a b");
    EXPECT_EQ(rt::ltrim("  a "), "a ");
    EXPECT_EQ(rt::rtrim("  a "), "  a");
    // Tabs are not trimmed; only the space character counts.
    EXPECT_EQ(rt::trim("\ta\t"), "\ta\t");
    EXPECT_EQ(rt::trim("   "), "");
    // Characters without case, such as 中, come back unchanged.
    EXPECT_EQ(rt::lcase("AbC中"), "abc中");
    EXPECT_EQ(rt::ucase("AbC中"), "ABC中");
}

}  // namespace
