#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelkon::report {

// The records a report runs over, read forward one at a time: each has the same named columns,
// their values as text (UTF-8; numbers with a point, dates as "YYYY-MM-DD"). A report reads the
// source from its first record, so a source must be able to start again.
class DataSource {
  public:
    virtual ~DataSource() = default;
    virtual std::vector<std::string> Columns() const = 0;
    // Back before the first record.
    virtual void Rewind() = 0;
    // Moves to the next record; false when there is none.
    virtual bool Next() = 0;
    // A value of the current record; empty for a column the source does not have.
    virtual std::string Value(std::string_view column) const = 0;
};

// Records held in memory.
class TableSource : public DataSource {
  public:
    TableSource(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows);
    std::vector<std::string> Columns() const override { return columns_; }
    void Rewind() override { at_ = -1; }
    bool Next() override;
    std::string Value(std::string_view column) const override;

  private:
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
    long at_ = -1;
};

// Records of a CSV file (RFC 4180: a header line of column names, commas, fields in double
// quotes where they hold commas, quotes or line breaks), read as they are needed.
class CsvSource : public DataSource {
  public:
    // Throws UserError "Cannot read <path>" when the file cannot be opened.
    explicit CsvSource(const std::string& path);
    ~CsvSource() override;
    CsvSource(const CsvSource&) = delete;
    CsvSource& operator=(const CsvSource&) = delete;
    std::vector<std::string> Columns() const override { return columns_; }
    void Rewind() override;
    bool Next() override;
    std::string Value(std::string_view column) const override;

  private:
    bool ReadRecord(std::vector<std::string>& fields);
    std::string path_;
    std::FILE* file_ = nullptr;
    std::vector<std::string> columns_;
    std::vector<std::string> current_;
};

// One CSV line (with its CR LF) of the fields, quoted where needed.
std::string CsvLine(const std::vector<std::string>& fields);

// The index of `column` in `columns`, compared without regard to ASCII case (database drivers
// differ in the case of the names they give); -1 when missing.
int ColumnIndex(const std::vector<std::string>& columns, std::string_view column);

} // namespace zelkon::report
