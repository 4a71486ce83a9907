/*
 * Row sources for reports: TableSource walks rows held in memory, and CsvSource reads a CSV file
 * one record at a time. Both look up a column name through ColumnIndex, ignoring ASCII case, and
 * return an empty string for an unknown column or a row too short to hold it. Value reads the row
 * that the last successful Next moved to. CsvSource reads its header in Rewind, and CsvLine writes
 * fields back as one CSV line.
 */
#include "report/DataSource.h"

#include "common/Errors.h"

namespace zelkon::report {

int ColumnIndex(const std::vector<std::string>& columns, std::string_view column) {
    // Only A to Z are folded. The first matching name wins, so a duplicated header gives the
    // earlier column; no match gives -1.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string& name = columns[i];
        if (name.size() != column.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = lower(name[k]) == lower(column[k]);
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

TableSource::TableSource(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

bool TableSource::Next() {
    // Once past the end, at_ stays at the row count, so later calls keep returning false and Value
    // returns empty. An empty table gives false on the first call.
    if (at_ + 1 >= static_cast<long>(rows_.size())) {
        at_ = static_cast<long>(rows_.size());
        return false;
    }
    ++at_;
    return true;
}

std::string TableSource::Value(std::string_view column) const {
    if (at_ < 0 || at_ >= static_cast<long>(rows_.size()))
        return {};
    const int index = ColumnIndex(columns_, column);
    const auto& row = rows_[static_cast<std::size_t>(at_)];
    // A row shorter than the header gives an empty string for the missing columns.
    return index >= 0 && static_cast<std::size_t>(index) < row.size() ? row[static_cast<std::size_t>(index)]
                                                                      : std::string();
}

CsvSource::CsvSource(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "rb");
    // Failing to open throws before anything is read.
    if (!file_)
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Cannot read %1"), {path}));
    Rewind();
}

CsvSource::~CsvSource() {
    if (file_)
        std::fclose(file_);
}

void CsvSource::Rewind() {
    std::rewind(file_);
    // A byte order mark before the header is not part of the first name.
    char bom[3];
    // Fewer than 3 bytes, or bytes other than EF BB BF, mean no byte order mark: reading starts
    // again at the start.
    if (std::fread(bom, 1, 3, file_) != 3 || bom[0] != '\xEF' || bom[1] != '\xBB' || bom[2] != '\xBF')
        std::rewind(file_);
    columns_.clear();
    current_.clear();
    // The first record is the header; an empty file leaves no column names.
    ReadRecord(columns_);
}

// Returns false only at end of file before any character of a new record. A quote opens quoting
// only at the start of a field, so a"b stays a"b. Inside quotes, "" gives one quote, and newlines
// and CRs are kept. Example: x,"a,""b""" gives {x, a,"b"}.
bool CsvSource::ReadRecord(std::vector<std::string>& fields) {
    fields.clear();
    int c = std::fgetc(file_);
    if (c == EOF)
        return false;
    std::string field;
    bool quoted = false;
    bool any = false;
    while (true) {
        if (quoted) {
            // End of file inside quotes ends the record with the field as read so far.
            if (c == EOF) {
                break;
            } else if (c == '"') {
                const int next = std::fgetc(file_);
                if (next == '"') {
                    field += '"';
                } else {
                    quoted = false;
                    // The character after a closing quote is handled unquoted: "ab"c gives abc.
                    c = next;
                    continue;
                }
            } else {
                field += static_cast<char>(c);
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == EOF) {
            break;
        } else if (c == '\r') {
            // A CR outside quotes is dropped without marking the line as holding anything, so a CR
            // LF line counts as empty.
            c = std::fgetc(file_);
            continue;
        } else {
            field += static_cast<char>(c);
        }
        any = true;
        c = std::fgetc(file_);
    }
    // A line with no characters is skipped by reading the next record.
    if (!any && field.empty() && fields.empty())
        return ReadRecord(fields); // an empty line
    fields.push_back(std::move(field));
    return true;
}

bool CsvSource::Next() { return ReadRecord(current_); }

std::string CsvSource::Value(std::string_view column) const {
    const int index = ColumnIndex(columns_, column);
    return index >= 0 && static_cast<std::size_t>(index) < current_.size() ? current_[static_cast<std::size_t>(index)]
                                                                           : std::string();
}

// A field is quoted only when it holds a comma, quote, CR or LF, and inner quotes are doubled. {a,
// b,c, say "hi"} gives a,"b,c","say ""hi""" followed by CR LF.
std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        const std::string& f = fields[i];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            line += f;
            continue;
        }
        line += '"';
        for (const char c : f) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

} // namespace zelkon::report
