#pragma once

// A dataset of the data module: a table (with filter, order and master restriction) or an SQL
// query (with parameters) over one connection, read lazily page by page. It has a current row
// that first/next/locate move; details follow their master; lookup fields are read by key from
// another dataset. Nothing here loads a whole table: locates and lookups are single-row indexed
// queries, traversal and grids fetch pages as they go.

#include "data/Schema.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <vector>

namespace zelkon {

enum class DatasetKind { Table, Query };

enum LocateOption { LocateCaseInsensitive = 1, LocatePartialKey = 2 };
using LocateOptions = int;

// What a grid or the lookup list needs to know of a field.
struct FieldInfo {
    QString name;          // upper case
    int recordIndex = -1;  // column of the rows read; -1 for a lookup field
    QString title;         // column title; leading blanks right-align it
    bool visible = true;
    int displayWidth = 10; // characters
    ColumnType type = ColumnType::Text;
    int size = 0;          // characters of a text field
    QString displayFormat; // number pattern ("#,##0.00") or "dd/mm/yyyy"
    bool readOnly = true;
    bool isLookup = false;
    bool isCalculated = false;
    bool checkBox = false;             // a "T"/"F" flag shown as a check box
    std::map<QString, QString> valueNames; // stored value -> text shown ("P" -> "Post")
    // Lookup fields: the value of `lookupResult` in the row of `lookupDataset` whose `lookupMatch`
    // equals this dataset's `lookupKey`.
    QString lookupKey, lookupMatch, lookupResult;
    class SqlDataset* lookupDataset = nullptr;
};

class SqlDataset {
public:
    // `source` is the table name for a table, the SQL text for a query.
    SqlDataset(QString name, DatasetKind kind, QSqlDatabase db, QString source);
    ~SqlDataset();
    SqlDataset(const SqlDataset&) = delete;
    SqlDataset& operator=(const SqlDataset&) = delete;

    const QString& Name() const { return name_; }
    DatasetKind Kind() const { return kind_; }
    QSqlDatabase Database() const { return db_; }
    QString TableName() const { return kind_ == DatasetKind::Table ? source_ : QString(); }

    // --- configuration
    // Queries: replaces the SQL; the dataset is closed and the next Open runs it.
    void SetSql(const QString& sql);
    QString Sql() const { return kind_ == DatasetKind::Query ? source_ : QString(); }
    // Query parameter ":name" (compared without regard to case), put into the SQL as a quoted
    // constant. Parameters named after a master field are bound from the master.
    void SetParam(const QString& name, const QVariant& value);
    // Replaces the filter and re-reads an open dataset. Empty: no filter.
    void SetFilter(const QString& filter);
    QString Filter() const { return filter_; }
    // Tables: "A;B" becomes the order. Re-reads an open dataset.
    void SetOrder(const QString& indexFieldNames);
    QString Order() const { return order_; }
    // Makes this dataset a detail of `master`: a query binds its parameters named like the master
    // fields; a table keeps the rows whose `detailFields` equal the master's `masterFields`.
    void SetMaster(SqlDataset* master, const QString& masterFields, const QString& detailFields = {});
    SqlDataset* Master() const { return master_; }

    // Tables: the columns read (default all), in this order.
    void SetColumns(const QStringList& columns);
    // Field presentation, applied when the fields are known (at open).
    // The listed fields come first, in this order; the others follow in their own order.
    void SetFieldOrder(const QStringList& fields);
    void SetFieldTitle(const QString& field, const QString& title, bool visible = true);
    void SetFieldHidden(const QString& field);
    void SetDisplayFormat(const QString& field, const QString& format);
    void SetDisplayWidth(const QString& field, int width);
    void SetCheckBox(const QString& field);
    void SetValueNames(const QString& field, const std::map<QString, QString>& names);
    void AddLookupField(const QString& name, const QString& keyField, SqlDataset* lookup, const QString& matchField,
                        const QString& resultField, int width, const QString& title, bool visible = true);
    // Fields that Edit/SetValue/Post may change, written through `writeDb` (a table with a primary
    // key only).
    void SetEditable(const QStringList& fields, QSqlDatabase writeDb);

    // --- state
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    void Refresh(); // re-reads, keeping the current row when it still exists

    // --- traversal
    void First();
    void Next();
    bool Eof();
    bool IsEmpty();
    int RecordCount(); // a COUNT query
    // The first row in the current order whose fields equal the values. Options: exact and
    // case-sensitive, or case-insensitive prefix match (LocateCaseInsensitive | LocatePartialKey).
    // On failure the current row stays.
    bool Locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = 0);
    // The value of `resultField` in the first row (filter applied) whose `keyField` equals `key`,
    // without moving the current row. Null when none.
    QVariant LookupValue(const QString& keyField, const QVariant& key, const QString& resultField);

    // --- current row
    bool HasField(const QString& field);
    QVariant Value(const QString& field);      // generic value; dates as QDateTime
    QString AsString(const QString& field);    // null: ""
    double AsFloat(const QString& field);      // null: 0
    QDateTime AsDateTime(const QString& field); // null: day 0 (30/12/1899)
    bool IsNull(const QString& field);
    const std::vector<FieldInfo>& Fields();     // opens the field list if needed
    const FieldInfo* Field(const QString& name);

    // --- editing (Part of the document dialog's work)
    void Edit();
    void SetValue(const QString& field, const QVariant& value);
    void Post(); // one transaction on the write connection
    void Cancel();
    bool Editing() const { return editing_; }

    // --- grid access: rows fetched so far, from the first row in order
    int FetchedCount();
    bool CanFetchMore();
    void FetchMore();
    QVariant ValueAt(int row, int fieldIndex);
    int CurrentIndex(); // -1 when unknown
    void MoveTo(int row);

    // Bumped whenever the rows are re-read, so that views know to reset.
    int Generation() const { return generation_; }

    // The SELECT this dataset runs, without paging.
    QString EffectiveSql();

private:
    struct Presentation {
        QString title;
        bool visible = true;
        bool hasTitle = false;
        QString format;
        int width = -1;
        bool checkBox = false;
        std::map<QString, QString> valueNames;
    };

    void EnsureFresh();
    void Invalidate(bool keepFields = true);
    void Fetch(int count);
    void RequireOpen() const;
    bool Matches(const QSqlRecord& record, const std::vector<int>& fields, const QVariantList& values,
                 LocateOptions options);
    int FindInRows(const QSqlRecord& record);
    QString PagedSql(int count, int offset);
    void LoadFieldInfo(const QSqlRecord& record);
    QSqlQuery Run(const QString& sql, const QString& what);
    QString ParamSql();
    QString WhereOf(const QStringList& extraConditions);
    QString OrderBy();
    QString SelectList() const;
    QString Literal(const QVariant& value) const;
    void DetailsFollow();
    void MasterMoved();
    const QSqlRecord* CurrentRecord();
    QVariant RecordValue(const QSqlRecord& record, int fieldIndex);
    int FieldIndex(const QString& name);
    const TableDef* SchemaTable() const;

    QString name_;
    DatasetKind kind_;
    QSqlDatabase db_;
    QString source_;
    QString filter_;
    QString order_;
    std::map<QString, QVariant> params_; // upper-case names
    SqlDataset* master_ = nullptr;
    QStringList masterFields_, detailFields_;
    std::vector<SqlDataset*> details_;
    std::map<QString, Presentation> presentation_;
    std::vector<FieldInfo> lookups_;
    QStringList editableFields_;
    QStringList columns_;
    QStringList fieldOrder_;
    QSqlDatabase writeDb_;

    bool open_ = false;
    bool stale_ = true;        // rows must be re-read before use (a master moved)
    bool fieldsKnown_ = false;
    std::vector<FieldInfo> fields_; // record fields, then lookup fields
    int recordFieldCount_ = 0;
    std::vector<QSqlRecord> rows_;
    bool allFetched_ = false;
    int pos_ = -1;              // index into rows_, -1 with a located row outside them
    QSqlRecord located_;
    bool hasLocated_ = false;
    bool eof_ = true;
    bool editing_ = false;
    std::map<int, QVariant> edits_;
    std::map<QString, std::map<QString, QVariant>> lookupCache_; // "key|result" -> key value -> value
    int generation_ = 0;
};

} // namespace zelkon
