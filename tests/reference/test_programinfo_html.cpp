// The stored pages as the program finds them among its resources: by name in any ASCII case,
// with every line ended by CR LF, and a missing name reported by value.

#include "reference/programinfo_html.h"

#include "pagefiles.h"
#include "reference/storedpage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The nine page names the program asks for. Each one is looked up in lower case, while its stored
// file is read under the upper-cased name, so every pass through the loop below also exercises the
// case-insensitive lookup.
const char* const kRequestedNames[] = {"asm51",       "asm51_8code",      "asm51_mov",     "asm51_arithmetic",
                                       "asm51_logic", "asm51_controlmov", "asm51_boolean", "c51_key",
                                       "c51_symbol"};

// The size is passed explicitly, so bytes after an embedded NUL are kept. This makes the
// comparison with normaliseStoredPage's std::string result byte for byte.
std::string bytesOf(const QByteArray& a)
{
    return std::string(a.constData(), static_cast<std::size_t>(a.size()));
}

TEST(LoadTxtResource, GivesEachPageWithCrLfAfterEveryLine)
{
    for (const char* name : kRequestedNames) {
        const TxtResourceResult result = LoadTxtResource(QString::fromLatin1(name));
        // ASSERT rather than EXPECT ends the test before a null result.text is dereferenced, and
        // the streamed error string says why the page was missing.
        ASSERT_TRUE(result.text) << name << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.isEmpty());
        // The stored file is named by the upper-cased request, so "asm51_8code" is read as
        // "ASM51_8CODE".
        const auto stored = readStoredPageFile(QString::fromLatin1(name).toUpper().toStdString());
        ASSERT_TRUE(stored) << name;
        // The loaded page must be exactly the stored bytes after the line-end and NUL rules of
        // normaliseStoredPage, with nothing else added or changed.
        EXPECT_EQ(bytesOf(*result.text), normaliseStoredPage(*stored)) << name;
        EXPECT_TRUE(result.text->endsWith("\r\n")) << name;
    }
}

TEST(LoadTxtResource, FindsANameInAnyCase)
{
    const auto lower = LoadTxtResource(QStringLiteral("asm51"));
    ASSERT_TRUE(lower.text);
    for (const char* name : {"ASM51", "Asm51", "aSm51"}) {
        const auto other = LoadTxtResource(QString::fromLatin1(name));
        ASSERT_TRUE(other.text) << name;
        EXPECT_EQ(*other.text, *lower.text) << name;
    }
    // A mixed-case name containing an underscore. The heading is searched for as raw GBK bytes, so
    // the page must keep the encoding it was stored in.
    const auto symbol = LoadTxtResource(QStringLiteral("C51_Symbol"));
    ASSERT_TRUE(symbol.text);
    EXPECT_TRUE(symbol.text->contains(QByteArray("\xD4\xCB\xCB\xE3\xB7\xFB\xD3\xC5\xCF\xC8\xBC\xB6")))
        << "the heading 运算符优先级 in GBK";
}

TEST(LoadTxtResource, EndsEveryPageWithExactlyOneCrLf)
{
    // C51_KEY is stored without a final line end, ASM51 with one: both come out with one.
    const auto keyStored = readStoredPageFile("C51_KEY");
    ASSERT_TRUE(keyStored);
    // This checks the fixture itself: C51_KEY must lack a final CR LF, or the comparison below
    // would no longer show one being appended.
    ASSERT_NE(keyStored->substr(keyStored->size() - 2), "\r\n");
    const auto key = LoadTxtResource(QStringLiteral("c51_key"));
    ASSERT_TRUE(key.text);
    EXPECT_EQ(bytesOf(*key.text), *keyStored + "\r\n");

    const auto asmStored = readStoredPageFile("ASM51");
    ASSERT_TRUE(asmStored);
    const auto asm51 = LoadTxtResource(QStringLiteral("asm51"));
    ASSERT_TRUE(asm51.text);
    // ASM51 already ends in CR LF, so nothing is appended and the output equals the stored bytes.
    EXPECT_EQ(bytesOf(*asm51.text), *asmStored);
    EXPECT_TRUE(asm51.text->endsWith("</TABLE>\r\n"));
}

TEST(LoadTxtResource, ReportsAMissingNameAsPassed)
{
    // These are near misses: one character short or off, surrounding spaces, file extensions, path
    // and resource-style prefixes, and the empty name. None of them may be found.
    const char* const missing[] = {
        "nosuch",    "NoSuch",      "",         "asm5",   "asm51 ",  " asm51", "asm51.htm", "ASM51.HTM",
        "TXT/ASM51", ":/TXT/ASM51", "../ASM51", "asm51_", "c51-key",
    };
    for (const char* name : missing) {
        const auto result = LoadTxtResource(QString::fromLatin1(name));
        EXPECT_FALSE(result.text) << name;
        // The message holds the name exactly as passed, so the empty name gives "Resource  not
        // found" with two spaces.
        EXPECT_EQ(result.error, QStringLiteral("Resource ") + QString::fromLatin1(name) + QStringLiteral(" not found"));
    }
    // Spells one message out in full, independent of the concatenation used above.
    EXPECT_EQ(LoadTxtResource(QStringLiteral("nosuch")).error, QStringLiteral("Resource nosuch not found"));
    // Only ASCII letters fold: the long s and the Kelvin sign are no "s" and "k" here.
    for (const QString& name : {QStringLiteral("a\u017Fm51"), QStringLiteral("c51_\u212Aey")}) {
        const auto result = LoadTxtResource(name);
        EXPECT_FALSE(result.text) << name.toStdString();
        EXPECT_EQ(result.error, QStringLiteral("Resource ") + name + QStringLiteral(" not found"));
    }
}

TEST(LoadTxtResource, ReadsThePageAnewEachTime)
{
    const auto first = LoadTxtResource(QStringLiteral("asm51_mov"));
    const auto second = LoadTxtResource(QStringLiteral("asm51_mov"));
    ASSERT_TRUE(first.text && second.text);
    EXPECT_EQ(*first.text, *second.text);
    // The two results hold different data pointers, so each call returns its own buffer rather
    // than sharing one cached array.
    EXPECT_NE(first.text->constData(), second.text->constData());
}

} // namespace
