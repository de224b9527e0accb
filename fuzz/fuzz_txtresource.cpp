// The stored-page lookup by any name (the input's bytes as UTF-8): a page is found exactly when the
// name equals a stored name apart from the case of ASCII letters, then its text is the stored page
// with CR LF line ends and no NUL, the same as under the stored name; otherwise the error names it.

#include "fuzz/fuzzcheck.h"

#include "reference/programinfo_html.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace {

bool sameApartFromAsciiCase(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

const QStringList& storedNames()
{
    static const QStringList names = [] {
        LoadTxtResource(QStringLiteral("ASM51")); // registers the resources
        return QDir(QStringLiteral(":/TXT")).entryList(QDir::Files);
    }();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray nameBytes = name.toUtf8();
    const std::string what = shown(std::string(nameBytes.constData(), static_cast<std::size_t>(nameBytes.size())));
    FUZZ_CHECK(storedNames().size() == 9, what);

    QString match;
    for (const QString& stored : storedNames())
        if (sameApartFromAsciiCase(stored.toUtf8(), nameBytes))
            match = stored;

    const TxtResourceResult result = LoadTxtResource(name);
    FUZZ_CHECK(result.text.has_value() == !match.isEmpty(), what);
    if (!result.text) {
        FUZZ_CHECK(result.error == QStringLiteral("Resource ") + name + QStringLiteral(" not found"), what);
        return 0;
    }
    FUZZ_CHECK(result.error.isEmpty(), what);
    const QByteArray& text = *result.text;
    FUZZ_CHECK(text.size() >= 2 && text.endsWith("\r\n") && !text.contains('\0'), what);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == '\n', what);
        if (text[i] == '\n')
            FUZZ_CHECK(i > 0 && text[i - 1] == '\r', what);
    }
    FUZZ_CHECK(LoadTxtResource(match).text == result.text, what);
    return 0;
}
