#pragma once

#include "platform/data/settings.h"

namespace firm {

// Creates whatever an installation with these settings still lacks: the data folder, both catalogs, their tables
// with their starting rows, and the report templates. Overwrites nothing.
void setUpInstallation(const Settings& settings);

} // namespace firm
