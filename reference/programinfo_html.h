#pragma once
// The nine reference pages on 8051 assembler and C51 that the program carries as resources of the
// kind "TXT", looked up by name without regard to case.

#include <QByteArray>
#include <QString>

#include <optional>

struct TxtResourceResult {
    std::optional<QByteArray> text; // the page's GBK bytes, every line ended by CR LF
    QString error;                  // "Resource <name> not found" when there is no text
};

// The stored page named ResName (ASCII letters of either case); read anew on every call.
TxtResourceResult LoadTxtResource(const QString& ResName);
