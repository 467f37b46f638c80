/*
 * Strips blanks and shortens texts; trimBlanks removes the leading blanks itself and leaves the
 * trailing ones to textKey, so the two agree on what a blank is.
 */
#include "platform/text/text.h"

namespace firm {

QString trimBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return textKey(text.mid(start));
}

QString textKey(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString quoted(const QString& text) {
    constexpr qsizetype longest = 30;
    return "“" + (text.size() > longest ? text.left(longest) + "…" : text) + "”";
}

} // namespace firm
