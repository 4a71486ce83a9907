#pragma once

#include "data/Connections.h"
#include "data/Schema.h"
#include "data/StatementBuilder.h"
#include "engine/Currency.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <QSqlDatabase>
#include <QSqlRecord>

#include <functional>
#include <optional>

namespace zelkon {
class DatasetStatements;
}

namespace zelkon::data {

class Dataset;

// The values of one row, one per data field (lookup fields are computed on demand).
// Nulls are null QVariants; text is QString, numbers double or qlonglong, date-times QDateTime.
using Row = QVector<QVariant>;

// A field as grids and callers see it.
struct Field {
    QString name; // upper case
    QString title;
    bool hidden = false;
    int displayWidth = 10;
    ColumnType type = ColumnType::Text;
    int size = 0;
    int column = -1; // index into a Row; -1 for lookup fields
    // A lookup field shows `resultColumn` of the row of `lookupDataset` whose `matchColumn` equals
    // this dataset's `keyField`. It is computed, never stored.
    QString keyField;
    QPointer<Dataset> lookupDataset;
    QString matchColumn;
    QString resultColumn;
    // Number picture ("#,###,##0.00") for numbers, Qt date format for date-times; empty: plain.
    QString displayFormat;
    bool checkBox = false;                    // shown checked for "T", unchecked for "F"
    QList<QPair<QString, QString>> valueList; // stored value -> text shown
    bool writable = false;                    // may be edited and posted

    bool IsLookup() const { return column < 0; }
    bool IsNumeric() const {
        return type == ColumnType::Float || type == ColumnType::Integer || type == ColumnType::SmallInt;
    }
};

// What a dataset adds to one of its fields; applied whenever the fields are built.
struct FieldSetup {
    std::optional<QString> title;
    std::optional<bool> hidden;
    std::optional<int> displayWidth;
    QString displayFormat;
    bool checkBox = false;
    QList<QPair<QString, QString>> valueList;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // the value is a prefix of the field's text
};

// A dataset over one connection: a table (with filter, order and master/detail restriction) or an
// SQL query (with parameters bound from its master). Rows are read a page at a time by indexed
// SQL; the dataset never holds more than the page around its current row, and a locate is one
// query that stops at the first match. Every failure throws DataError.
class Dataset : public QObject {
    Q_OBJECT
  public:
    enum class Kind { Table, Query };

    Dataset(const QString& name, Kind kind, const QString& connectionName, QObject* parent = nullptr);
    ~Dataset() override;

    QString name() const { return name_; }
    Kind kind() const { return kind_; }
    bool isQuery() const { return kind_ == Kind::Query; }
    QString connectionName() const { return connection_; }

    // ---- set-up ----
    // Table datasets: the table and the columns read (all of the table's when empty).
    void setTable(const QString& table, const QStringList& columns = {});
    QString tableName() const; // a query's first table after FROM
    // Queries: replaces the statement and closes the dataset; the next open runs it.
    void setSql(const QString& sql);
    QString sql() const { return sql_; }
    // A query's statement as it is sent to its database (rewritten for the engine and the
    // database's indexes, parameters as "?"), to explain how it is answered.
    QString statementText() const { return QString::fromStdString(boundSql().sql); }
    // Filter expression (see FilterToSql); replaces the previous one and re-reads when open.
    void setFilter(const QString& filter);
    QString filter() const { return filter_; }
    // Tables: ";"-separated columns that become the order; re-reads when open.
    void setOrder(const QString& fields);
    QString order() const { return order_.join(';'); }
    // Follows `master`: a table keeps the rows whose `fields` equal the master's `masterFields`
    // (";"-separated, the same names when empty); a query binds each parameter to the master column
    // of the same name.
    void setMaster(Dataset* master, const QString& fields = {}, const QString& masterFields = {});
    // Field order for grids and default lookup columns: these fields first, in this order.
    void setFieldOrder(const QStringList& fields);
    Dataset* master() const { return master_; }
    FieldSetup& fieldSetup(const QString& field);
    void addLookupField(const QString& name, const QString& keyField, Dataset* lookup, const QString& matchColumn,
                        const QString& resultColumn, int width, const QString& title = {}, bool hidden = false);
    // Columns that edit/post may change, written through the connection `connectionFor()` returns
    // (opened on first use), one transaction per post.
    void setWritable(const QStringList& columns, std::function<QString()> connectionFor);
    void setPageSize(int rows) { pageSize_ = rows; }
    // A partial match on the item table reads the rows its substring index gives and sorts them
    // when the index gives at most this many; otherwise it walks the list's order and tests each
    // row, which finds a page sooner when many rows match. Either way the rows are the same.
    void setIndexedSearchLimit(int rows) {
        indexedSearchLimit_ = rows;
        fewCandidates_.reset();
    }
    // A partial match in a list ordered by the column it searches tests the column's distinct
    // values rather than its rows when the database's statistics count at most this many and an
    // index starts with the column (by default 5,000 on SQLite, 2,000 on PostgreSQL). On
    // PostgreSQL, which has no cheap count of the trigram indexes' rows, this alone decides: the
    // other lists sort the rows the trigram indexes give.
    void setDistinctValueLimit(int values) {
        distinctValueLimit_ = values;
        fewValues_.reset();
    }

    // ---- state ----
    void open();
    void close();
    bool isOpen() const { return open_; }
    void refresh(); // reads again from the first row

    void first();
    void next();
    bool eof() const;
    bool isEmpty() const;
    bool hasCurrent() const;
    int recordCount();
    // The current row's position from 0; computed on demand after a locate.
    int position();
    bool moveTo(int position);

    // Searches the whole (filtered) dataset, independent of the current row, for the first row in
    // the dataset's order whose fields equal the values. On success the current row moves there
    // (and the details follow); on failure it stays and the result is false.
    bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& fields, const QVariantList& values, LocateOptions options = {});

    // ---- fields ----
    const QList<Field>& fields() const { return fields_; }
    const Field* field(const QString& name) const;
    int fieldIndex(const QString& name) const;
    QVariant value(const QString& field) const;       // null when no current row
    QString asString(const QString& field) const;     // null: ""
    double asFloat(const QString& field) const;       // null: 0
    qint64 asInteger(const QString& field) const;     // null: 0
    QDateTime asDateTime(const QString& field) const; // null: day 0 (30/12/1899)
    bool isNull(const QString& field) const;
    const Row* currentRow() const;

    QVariant fieldValue(const Row& row, int fieldIndex) const;
    QString fieldText(const Row& row, int fieldIndex) const;   // as asString
    QString displayText(const Row& row, int fieldIndex) const; // with display format and value list

    // Rows from `offset`, at most `count`, for grids.
    QVector<Row> fetchRows(int offset, int count);

    // The row of this dataset whose `matchColumn` equals `key` (cached until the next re-read);
    // nothing when the dataset is closed or has no such row.
    std::optional<Row> lookupRow(const QString& matchColumn, const QVariant& key);

    // ---- editing ----
    void edit();
    void setFieldValue(const QString& field, const QVariant& value);
    void post();
    void cancel();
    bool isEditing() const { return editing_; }

    // A value compared with a field of this type as it is bound to a placeholder: null, text
    // (date-times as stored text) or a number. Throws DataError for a number or date that cannot
    // be read.
    static SqlValue BindValue(const QVariant& value, ColumnType type);
    static QDateTime DayZero();

  signals:
    void reset();          // opened, closed, or re-read: every row may have changed
    void currentChanged(); // the current row moved (or its values changed)
    void rowUpdated(int position, const zelkon::data::Row& row); // a posted row

  private:
    QString name_;
    Kind kind_;
    QString connection_;
    QString table_;
    QStringList columns_;
    QString sql_;
    QString filter_;
    QStringList order_;
    QPointer<Dataset> master_;
    QStringList detailFields_;
    QStringList masterFields_;
    QStringList fieldOrder_;
    QHash<QString, FieldSetup> setups_;
    struct LookupDef {
        QString name, keyField, matchColumn, resultColumn, title;
        QPointer<Dataset> dataset;
        int width = 0;
        bool hidden = false;
    };
    QList<LookupDef> lookups_;
    QStringList writable_;
    std::function<QString()> writerConnection_;
    int pageSize_ = 100;

    bool open_ = false;
    bool stale_ = false; // the master moved: rows are read again on the next access
    bool quiet_ = false; // reading on access: no signals
    bool eof_ = true;
    QList<Field> fields_;
    QHash<QString, int> fieldIndex_;
    std::optional<Row> current_;
    int position_ = -1; // -1: not known (after a locate)
    QVector<Row> page_; // rows from pageStart_
    int pageStart_ = 0;
    bool complete_ = false;    // page_ holds every row (pageStart_ 0 and fewer than a page)
    BoundSql lastLocateWhere_; // the condition of the last locate, to find its position
    std::optional<int> recordCount_;
    QHash<QString, int> orderedColumnCount_;
    // Whether the database has the item table's substring indexes, asked once per SQL text that
    // could use them.
    mutable std::optional<bool> searchIndex_;
    // Whether the substring index gives at most indexedSearchLimit_ rows, asked once per SQL text.
    mutable std::optional<bool> fewCandidates_;
    int indexedSearchLimit_ = 1000;
    // Whether the ordered column of a partial match holds few distinct values, asked once per SQL
    // text.
    mutable std::optional<bool> fewValues_;
    std::optional<int> distinctValueLimit_;
    QHash<QString, std::optional<Row>> lookupCache_;
    std::optional<Row> editRow_;
    bool editing_ = false;

    QSqlDatabase db() const;
    SqlDialect dialect() const;
    bool masterReady() const;
    BoundSql boundSql() const; // queries: the statement with the master's values bound
    bool searchByValues(const std::string& column) const;
    BoundSql whereClause() const; // filter and master restriction (without WHERE)
    // The dataset's statements over its current inputs (the master's values, the filter).
    DatasetStatements statements() const;
    BoundSql pageSql(int offset, int count);
    BoundSql conditionFor(const Field& field, const QVariant& value, LocateOptions options) const;
    std::optional<ColumnType> columnType(const QString& column) const;
    void buildFields(const QStringList& names, const QList<QMetaType>& types);
    Row normaliseRow(const QSqlRecord& record) const;
    QVector<Row> runRows(const BoundSql& sql, const QString& what);
    void readFirstPage();
    void setCurrent(std::optional<Row> row, int position);
    void clearRows();
    void reload(); // re-read from the first row when open; emits reset and currentChanged
    bool matchesInMemory(const Row& row, const QList<int>& fieldIdx, const QVariantList& values,
                         LocateOptions options) const;
    void onMasterChanged();
    void ensureFresh() const;
    void load();
    QString fieldsSql_; // the statement the query's fields were built from
};

// The stored SQL form of a date-time, "YYYY-MM-DD HH:MM:SS".
QString SqlDateTimeText(const QDateTime& value);
// A date-time column's value as the driver gives it: PostgreSQL a date-time or a date, SQLite the
// stored text. Not valid for null or unreadable values.
QDateTime StoredDateTime(const QVariant& value);
// A money column's value as the driver gives it, in the money type: a double, or decimal text with
// a point (Qt reads either without the process's locale); nothing for null. Throws UserError for an
// amount beyond the type's range.
std::optional<Currency> StoredAmount(const QVariant& value);

} // namespace zelkon::data
