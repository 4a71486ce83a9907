// The dataset's set-up, its fields and its state (open, close, reading again); its statements,
// paging, locate, values and editing are in the Dataset*.cpp files beside this one.
#include "data/Dataset.h"

#include "data/SqlText.h"

#include <QRegularExpression>
#include <QSqlField>
#include <algorithm>

namespace zelkon::data {

QDateTime StoredDateTime(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString text = v.toString().trimmed();
    // The formats are tried in this order and the first that parses wins; a bare "yyyy-MM-dd"
    // gives midnight of that day. Text matching none of them gives an invalid QDateTime, which
    // callers treat as unreadable.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                               "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd"}) {
        QDateTime dt = QDateTime::fromString(text, format);
        if (dt.isValid())
            return dt;
    }
    return {};
}

std::optional<Currency> StoredAmount(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return Currency::FromDouble(value.toDouble());
}

QString SqlDateTimeText(const QDateTime& value) { return value.toString("yyyy-MM-dd HH:mm:ss"); }

// The date-time that asDateTime gives for a null value.
QDateTime Dataset::DayZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

SqlValue Dataset::BindValue(const QVariant& value, ColumnType type) {
    // Both null and invalid variants bind as SQL NULL (monostate) before the column type is looked
    // at.
    if (value.isNull() || !value.isValid())
        return std::monostate{};
    switch (type) {
    case ColumnType::SmallInt:
    case ColumnType::Integer:
    case ColumnType::Float: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            throw DataError("'" + value.toString().toStdString() + "' is not a valid number",
                            DataError::Kind::Rejected);
        return NumberValue(d);
    }
    case ColumnType::DateTime: {
        // Only string input is first offered to DayMonthYearToSql; when that gives a value it is
        // bound as it stands. Otherwise StoredDateTime's formats decide, and the result is rebound
        // as "yyyy-MM-dd HH:mm:ss" text.
        if (value.metaType().id() == QMetaType::QString) {
            if (auto dmy = DayMonthYearToSql(value.toString().toStdString()))
                return *dmy;
        }
        const QDateTime dt = StoredDateTime(value);
        if (!dt.isValid())
            throw DataError("'" + value.toString().toStdString() + "' is not a valid date", DataError::Kind::Rejected);
        return SqlDateTimeText(dt).toStdString();
    }
    default:
        break;
    }
    // Text, Fixed, Blob and every other type are bound as the value's string form.
    return value.toString().toStdString();
}

Dataset::Dataset(const QString& name, Kind kind, const QString& connectionName, QObject* parent)
    : QObject(parent), name_(name), kind_(kind), connection_(connectionName) {
    setObjectName(name);
}

Dataset::~Dataset() = default;

// Each call looks the connection up by name again, so a closed connection throws DataError here
// rather than leaving a dangling handle.
QSqlDatabase Dataset::db() const { return Connection(connection_); }
SqlDialect Dataset::dialect() const { return DialectOf(db()); }

void Dataset::setTable(const QString& table, const QStringList& columns) {
    const TableDef* def = FindTable(table.toStdString());
    // A table the schema knows takes the schema's spelling of its name; an unknown one keeps the
    // caller's text, and open then throws.
    table_ = def ? QString::fromStdString(def->name) : table;
    columns_.clear();
    // Explicit columns are upper-cased to match field names. Without them every schema column is
    // read, and an unknown table with no columns leaves the list empty.
    if (!columns.isEmpty()) {
        for (const QString& c : columns)
            columns_ << c.toUpper();
    } else if (def) {
        for (const ColumnDef& c : def->columns)
            columns_ << QString::fromStdString(c.name);
    }
}

QString Dataset::tableName() const {
    if (!isQuery())
        return table_;
    // For a query the name is the first identifier after FROM, in any case, e.g. "select a from
    // items i" gives "items"; SQL with no match gives an empty name, and buildFields then finds no
    // base table.
    static const QRegularExpression from(R"(\bFROM\s+([A-Za-z_][A-Za-z0-9_]*))",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(sql_);
    return m.hasMatch() ? m.captured(1) : QString();
}

void Dataset::setSql(const QString& sql) {
    if (open_)
        close();
    sql_ = sql;
    // The cached answers about indexes and distinct values hold per SQL text, so a new statement
    // must ask again.
    searchIndex_.reset();
    fewCandidates_.reset();
    fewValues_.reset();
}

void Dataset::setFilter(const QString& filter) {
    // When the dataset is closed the filter only takes effect on the next open.
    filter_ = filter;
    if (open_)
        reload();
}

void Dataset::setOrder(const QString& fields) {
    order_.clear();
    // Empty pieces are skipped, e.g. "code; name;" becomes CODE and NAME.
    for (const QString& f : fields.split(';', Qt::SkipEmptyParts))
        order_ << f.trimmed().toUpper();
    if (open_)
        reload();
}

void Dataset::setFieldOrder(const QStringList& fields) {
    fieldOrder_.clear();
    for (const QString& f : fields)
        fieldOrder_ << f.toUpper();
}

void Dataset::setMaster(Dataset* master, const QString& fields, const QString& masterFields) {
    // Drops every connection from the old master to this dataset, so only the new master drives
    // it.
    if (master_)
        disconnect(master_, nullptr, this, nullptr);
    master_ = master;
    detailFields_.clear();
    masterFields_.clear();
    for (const QString& f : fields.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts))
        detailFields_ << f.trimmed().toUpper();
    for (const QString& f : masterFields.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts))
        masterFields_ << f.trimmed().toUpper();
    // Without master fields the master is matched on the same names as the detail fields.
    if (masterFields_.isEmpty())
        masterFields_ = detailFields_;
    if (master_)
        connect(master_, &Dataset::currentChanged, this, &Dataset::onMasterChanged);
}

// Creates an empty setup when the field has none; the setup only reaches the fields when
// buildFields runs next.
FieldSetup& Dataset::fieldSetup(const QString& field) { return setups_[field.toUpper()]; }

void Dataset::addLookupField(const QString& name, const QString& keyField, Dataset* lookup, const QString& matchColumn,
                             const QString& resultColumn, int width, const QString& title, bool hidden) {
    lookups_.append(
        {name, keyField.toUpper(), matchColumn.toUpper(), resultColumn.toUpper(), title, lookup, width, hidden});
}

void Dataset::setWritable(const QStringList& columns, std::function<QString()> connectionFor) {
    writable_.clear();
    for (const QString& c : columns)
        writable_ << c.toUpper();
    writerConnection_ = std::move(connectionFor);
}

// ---- fields -------------------------------------------------------------------------------

std::optional<ColumnType> Dataset::columnType(const QString& column) const {
    // A built data field's type wins. Otherwise the schema column of tableName is used; lookup
    // fields and unknown columns give nothing.
    if (int i = fieldIndex(column); i >= 0 && !fields_[i].IsLookup())
        return fields_[i].type;
    const std::string name = column.toStdString();
    if (const TableDef* t = FindTable(tableName().toStdString()))
        if (const ColumnDef* c = t->Column(name))
            return c->type;
    return std::nullopt;
}

void Dataset::buildFields(const QStringList& names, const QList<QMetaType>& types) {
    fields_.clear();
    fieldIndex_.clear();
    const TableDef* base = FindTable(tableName().toStdString());
    for (int i = 0; i < names.size(); ++i) {
        Field f;
        f.name = names[i].toUpper();
        f.title = f.name;
        f.column = i;
        // The base table's column is tried first, then the first schema table with a column of
        // that name. This lets a query's columns take schema types even when they come from joined
        // tables.
        const ColumnDef* def = base ? base->Column(f.name.toStdString()) : nullptr;
        if (!def) {
            for (const TableDef& t : SchemaTables())
                if ((def = t.Column(f.name.toStdString())))
                    break;
        }
        if (def) {
            f.type = def->type;
            f.size = def->size;
            f.displayWidth = DefaultDisplayWidth(*def);
        } else {
            // Used only for columns the schema does not know. open passes no types for tables, so
            // such a column falls to Text with size 20.
            const int id = i < types.size() ? types[i].id() : QMetaType::QString;
            switch (id) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
                f.type = ColumnType::Integer;
                f.displayWidth = 11;
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                f.type = ColumnType::Float;
                f.displayWidth = 10;
                break;
            case QMetaType::QDateTime:
            case QMetaType::QDate:
                f.type = ColumnType::DateTime;
                f.displayWidth = 18;
                break;
            case QMetaType::QByteArray:
                f.type = ColumnType::Blob;
                break;
            default:
                f.type = ColumnType::Text;
                f.size = 20;
                f.displayWidth = 20;
                break;
            }
        }
        f.writable = writable_.contains(f.name);
        // Only the options a setup actually sets replace the built title, hidden state and width;
        // format, check box and value list are always copied.
        if (auto it = setups_.constFind(f.name); it != setups_.constEnd()) {
            if (it->title)
                f.title = *it->title;
            if (it->hidden)
                f.hidden = *it->hidden;
            if (it->displayWidth)
                f.displayWidth = *it->displayWidth;
            f.displayFormat = it->displayFormat;
            f.checkBox = it->checkBox;
            f.valueList = it->valueList;
        }
        fieldIndex_.insert(f.name, static_cast<int>(fields_.size()));
        fields_.append(f);
    }
    // Lookup fields follow the data fields and keep column -1, so IsLookup holds and they take no
    // slot in a Row.
    for (const LookupDef& l : lookups_) {
        Field f;
        f.name = l.name.toUpper();
        f.title = l.title.isEmpty() ? l.name : l.title;
        f.hidden = l.hidden;
        f.type = ColumnType::Text;
        f.size = l.width;
        f.displayWidth = l.width;
        f.keyField = l.keyField;
        f.lookupDataset = l.dataset;
        f.matchColumn = l.matchColumn;
        f.resultColumn = l.resultColumn;
        if (auto it = setups_.constFind(f.name); it != setups_.constEnd()) {
            if (it->title)
                f.title = *it->title;
            if (it->hidden)
                f.hidden = *it->hidden;
        }
        fieldIndex_.insert(f.name, static_cast<int>(fields_.size()));
        fields_.append(f);
    }
    // A stable sort ranks listed fields by their place in fieldOrder_ and every other field after
    // them, in its built order. E.g. order NAME, CODE over CODE, NAME, QTY gives NAME, CODE, QTY.
    if (!fieldOrder_.isEmpty()) {
        std::stable_sort(fields_.begin(), fields_.end(), [this](const Field& a, const Field& b) {
            auto rank = [this](const Field& f) {
                const auto i = fieldOrder_.indexOf(f.name);
                return i < 0 ? fieldOrder_.size() : i;
            };
            return rank(a) < rank(b);
        });
        // Positions changed, so the name index is rebuilt; each field's column is unchanged, so
        // Row indexes stay valid.
        fieldIndex_.clear();
        for (int i = 0; i < fields_.size(); ++i)
            fieldIndex_.insert(fields_[i].name, i);
    }
}

const Field* Dataset::field(const QString& name) const {
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields_[i];
}

// Names are trimmed and upper-cased, so " code" finds CODE; an unknown name gives -1.
int Dataset::fieldIndex(const QString& name) const { return fieldIndex_.value(name.trimmed().toUpper(), -1); }

Row Dataset::normaliseRow(const QSqlRecord& record) const {
    Row row;
    // The row has one slot per data field and is indexed by Field::column, not by the field's
    // place in fields_, which setFieldOrder may change.
    int count = 0;
    for (const Field& f : fields_)
        if (!f.IsLookup())
            ++count;
    row.resize(count);
    for (const Field& f : fields_) {
        // Fields beyond a shorter record, and null values, leave their slot as a null QVariant.
        if (f.IsLookup() || f.column >= record.count())
            continue;
        const QVariant v = record.value(f.column);
        if (v.isNull())
            continue;
        switch (f.type) {
        case ColumnType::Text:
        case ColumnType::Fixed:
            row[f.column] = v.toString();
            break;
        case ColumnType::SmallInt:
        case ColumnType::Integer:
            row[f.column] = v.toLongLong();
            break;
        case ColumnType::Float:
            row[f.column] = v.toDouble();
            break;
        case ColumnType::DateTime: {
            const QDateTime dt = StoredDateTime(v);
            // An unreadable date-time stays null rather than holding an invalid QDateTime.
            if (dt.isValid())
                row[f.column] = dt;
            break;
        }
        case ColumnType::Blob:
            row[f.column] = v.toByteArray();
            break;
        }
    }
    return row;
}

// ---- state --------------------------------------------------------------------------------

bool Dataset::masterReady() const { return !master_ || (master_->isOpen() && master_->hasCurrent()); }

void Dataset::open() {
    if (open_)
        return;
    if (!isQuery()) {
        // Only tables are checked and given fields here; a query has no fields at this point.
        if (!FindTable(table_.toStdString()))
            throw DataError(name_.toStdString() + ": unknown table " + table_.toStdString(), DataError::Kind::Rejected);
        QList<QMetaType> none;
        buildFields(columns_, none);
    }
    open_ = true;
    // stale_ makes ensureFresh read now. On failure the dataset is closed again, its rows cleared
    // and the error rethrown, so reset and currentChanged are emitted only after a successful
    // read.
    stale_ = true;
    try {
        ensureFresh();
    } catch (...) {
        open_ = false;
        clearRows();
        throw;
    }
    emit reset();
    emit currentChanged();
}

void Dataset::close() {
    if (!open_)
        return;
    open_ = false;
    stale_ = false;
    // An edit in progress is dropped without being posted.
    editing_ = false;
    editRow_.reset();
    clearRows();
    emit reset();
    emit currentChanged();
}

void Dataset::refresh() {
    if (open_)
        reload();
}

// Every piece of read state is forgotten here, including the row count, the lookup cache and the
// last locate's condition, so nothing from the old rows survives a re-read.
void Dataset::clearRows() {
    page_.clear();
    pageStart_ = 0;
    complete_ = false;
    current_.reset();
    position_ = -1;
    eof_ = true;
    recordCount_.reset();
    lookupCache_.clear();
    lastLocateWhere_ = {};
}

void Dataset::reload() {
    // Views are told of the reset before the rows are read again; a failing read then throws from
    // ensureFresh after the signals.
    stale_ = true;
    clearRows();
    emit reset();
    emit currentChanged();
    ensureFresh();
}

// Unlike reload, only marks the rows stale: they are read again on the next access, and an edit in
// progress is dropped without being posted.
void Dataset::onMasterChanged() {
    if (!open_)
        return;
    editing_ = false;
    stale_ = true;
    clearRows();
    emit reset();
    emit currentChanged();
}

// Const so that const readers can trigger the deferred read; load runs through const_cast only
// while stale_ is set.
void Dataset::ensureFresh() const {
    if (stale_)
        const_cast<Dataset*>(this)->load();
}

} // namespace zelkon::data
