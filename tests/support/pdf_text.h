#pragma once

#include "tests/support/clerk.h"

namespace firm::test {

// One text per PDF in the folder, in the order they were printed. A printed line is one line of the text, its
// cells parted by one blank, empty cells left out: "0001 张三 生产部 22". A "\f" ends each page.
QStringList pdfTexts(const QString& folder);

// The open report previews, those of one opener oldest first. To read one, click its "print" and take the last
// PDF.
std::vector<OpenWindow> openPreviews();

} // namespace firm::test
