// Reads comma-separated text. A cell in double quotes may hold commas, line breaks and doubled quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

using CsvRow = std::vector<std::string>;

// Blank lines give no row.
std::vector<CsvRow> ReadCsv(std::string_view text);

}  // namespace vorandel
