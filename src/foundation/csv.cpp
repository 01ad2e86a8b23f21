/*
 * Splits text into rows and cells in one pass, with both functions cutting what they have read off
 * the front of the same view.
 */
#include "foundation/csv.h"

namespace vorandel {
namespace {

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes the cell at the start of `text` and leaves what ends it.
std::string TakeCell(std::string_view& text) {
    std::string cell;
    // Only a quote at the very start opens a quoted cell; later ones in a plain cell are ordinary
    // characters.
    bool quoted = Consume(text, "\"");
    while (!text.empty()) {
        // Tested before the single quote, which would otherwise end the cell early: "a""b" in
        // quotes reads as a"b.
        if (quoted && Consume(text, "\"\"")) {
            cell += '"';
        } else if (quoted && Consume(text, "\"")) {
            quoted = false;
        } else if (!quoted && (text.front() == ',' || text.front() == '\n')) {
            break;
        } else {
            // Carriage returns are dropped even inside quotes.
            if (text.front() != '\r') cell += text.front();
            text.remove_prefix(1);
        }
    }
    return cell;
}

}  // namespace

std::vector<CsvRow> ReadCsv(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    Consume(text, kByteOrderMark);
    std::vector<CsvRow> rows;
    while (!text.empty()) {
        CsvRow row;
        // Runs at least once per line, so "a," gives two cells, the second empty.
        do {
            row.push_back(TakeCell(text));
        } while (Consume(text, ","));
        Consume(text, "\n");
        if (row.size() > 1 || !row.front().empty()) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vorandel
