#pragma once

#include <QString>

namespace firm {

// Without leading and trailing blanks. Only U+0020 is a blank.
QString trimBlanks(const QString& text);

// The text as the databases compare it: trailing blanks do not count. Use it for the keys of hashes and sets.
QString textKey(const QString& text);

// A typed text in quotation marks, cut short enough to stand in a message.
QString quoted(const QString& text);

} // namespace firm
