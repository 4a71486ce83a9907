#include "data/Dataset.h"

#include "common/Text.h"
#include "data/SqlText.h"
#include "engine/Currency.h"
#include "engine/TextHelpers.h"

#include <QRegularExpression>

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <algorithm>

namespace zelkon::data {

namespace {

QString Upper(const QString& text) { return QString::fromStdString(ToUpperAscii(text.toStdString())); }

QString RightTrimmed(QString s) {
    while (!s.isEmpty() && s.back() == ' ')
        s.chop(1);
    return s;
}

// A bound value as Qt SQL binds it (a null as a null text).
QVariant QtValue(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return QVariant(static_cast<qlonglong>(*whole));
    if (const auto* fraction = std::get_if<double>(&value))
        return *fraction;
    return QVariant(QMetaType::fromType<QString>());
}

// Runs the statement on `q`, its values bound to the placeholders in order. A statement without
// values runs as it is (no prepared statement on the server).
bool Run(QSqlQuery& q, const BoundSql& statement) {
    const QString sql = QString::fromStdString(statement.sql);
    if (statement.parameters.empty())
        return q.exec(sql);
    if (!q.prepare(sql))
        return false;
    for (const SqlValue& value : statement.parameters)
        q.addBindValue(QtValue(value));
    return q.exec();
}

// How many distinct values the item table's column holds, by the statistics the database keeps
// (ANALYZE), when an index starts with the column (so that each value is one step along it);
// nothing when there are no statistics or no such index.
std::optional<double> DistinctValueCount(const QSqlDatabase& db, SqlDialect dialect, const std::string& column) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (dialect == SqlDialect::Postgres) {
        // n_distinct: the count, or minus the fraction of the rows when it grows with the table.
        q.prepare(
            "SELECT s.n_distinct, c.reltuples FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "JOIN pg_stats s ON s.schemaname = n.nspname AND s.tablename = c.relname "
            "WHERE c.oid = to_regclass('mas_stock') AND s.attname = lower(?) AND EXISTS (SELECT 1 FROM pg_index i "
            "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = i.indkey[0] "
            "JOIN pg_class ic ON ic.oid = i.indexrelid JOIN pg_am am ON am.oid = ic.relam "
            "WHERE i.indrelid = c.oid AND a.attname = s.attname AND am.amname = 'btree' AND i.indpred IS NULL)");
        q.addBindValue(QString::fromStdString(column));
        if (!q.exec() || !q.next())
            return std::nullopt;
        const double distinct = q.value(0).toDouble(), rows = q.value(1).toDouble();
        if (distinct > 0)
            return distinct;
        if (distinct < 0 && rows >= 0)
            return -distinct * rows;
        return std::nullopt;
    }
    // sqlite_stat1 holds, per index, the rows and the rows per value of its first column.
    q.prepare("SELECT s.stat FROM sqlite_stat1 s, pragma_index_info(s.idx) i WHERE s.tbl = 'MAS_STOCK' COLLATE NOCASE "
              "AND i.seqno = 0 AND i.name = ? COLLATE NOCASE");
    q.addBindValue(QString::fromStdString(column));
    if (!q.exec() || !q.next())
        return std::nullopt;
    const QStringList numbers = q.value(0).toString().split(' ', Qt::SkipEmptyParts);
    if (numbers.size() < 2)
        return std::nullopt;
    const double rows = numbers[0].toDouble(), perValue = numbers[1].toDouble();
    if (perValue <= 0)
        return std::nullopt;
    return rows / perValue;
}

QString CleanStatement(const QString& sql) {
    QString s = sql.trimmed();
    while (s.endsWith(';'))
        s = s.chopped(1).trimmed();
    return s;
}

} // namespace

QDateTime StoredDateTime(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString text = v.toString().trimmed();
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

QDateTime Dataset::DayZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

SqlValue Dataset::BindValue(const QVariant& value, ColumnType type) {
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
    return value.toString().toStdString();
}

Dataset::Dataset(const QString& name, Kind kind, const QString& connectionName, QObject* parent)
    : QObject(parent), name_(name), kind_(kind), connection_(connectionName) {
    setObjectName(name);
}

Dataset::~Dataset() = default;

QSqlDatabase Dataset::db() const { return Connection(connection_); }
SqlDialect Dataset::dialect() const { return DialectOf(db()); }

void Dataset::setTable(const QString& table, const QStringList& columns) {
    const TableDef* def = FindTable(table.toStdString());
    table_ = def ? QString::fromStdString(def->name) : table;
    columns_.clear();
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
    static const QRegularExpression from(R"(\bFROM\s+([A-Za-z_][A-Za-z0-9_]*))",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(sql_);
    return m.hasMatch() ? m.captured(1) : QString();
}

void Dataset::setSql(const QString& sql) {
    if (open_)
        close();
    sql_ = sql;
    searchIndex_.reset();
    fewCandidates_.reset();
    fewValues_.reset();
}

void Dataset::setFilter(const QString& filter) {
    filter_ = filter;
    if (open_)
        reload();
}

void Dataset::setOrder(const QString& fields) {
    order_.clear();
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
    if (master_)
        disconnect(master_, nullptr, this, nullptr);
    master_ = master;
    detailFields_.clear();
    masterFields_.clear();
    for (const QString& f : fields.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts))
        detailFields_ << f.trimmed().toUpper();
    for (const QString& f : masterFields.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts))
        masterFields_ << f.trimmed().toUpper();
    if (masterFields_.isEmpty())
        masterFields_ = detailFields_;
    if (master_)
        connect(master_, &Dataset::currentChanged, this, &Dataset::onMasterChanged);
}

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
    if (!fieldOrder_.isEmpty()) {
        std::stable_sort(fields_.begin(), fields_.end(), [this](const Field& a, const Field& b) {
            auto rank = [this](const Field& f) {
                const auto i = fieldOrder_.indexOf(f.name);
                return i < 0 ? fieldOrder_.size() : i;
            };
            return rank(a) < rank(b);
        });
        fieldIndex_.clear();
        for (int i = 0; i < fields_.size(); ++i)
            fieldIndex_.insert(fields_[i].name, i);
    }
}

const Field* Dataset::field(const QString& name) const {
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields_[i];
}

int Dataset::fieldIndex(const QString& name) const { return fieldIndex_.value(name.trimmed().toUpper(), -1); }

Row Dataset::normaliseRow(const QSqlRecord& record) const {
    Row row;
    int count = 0;
    for (const Field& f : fields_)
        if (!f.IsLookup())
            ++count;
    row.resize(count);
    for (const Field& f : fields_) {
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

// ---- SQL ----------------------------------------------------------------------------------

bool Dataset::masterReady() const { return !master_ || (master_->isOpen() && master_->hasCurrent()); }

BoundSql Dataset::boundSql() const {
    QString sql = CleanStatement(sql_);
    // The text columns compare by code point and upper-case ASCII letters only, on PostgreSQL as
    // on SQLite; a literal upper-cased beside them must follow the same rules, not those of the
    // server's locale (which would turn the "é" of a search text into an "É" no column holds).
    // Likewise a query's own order puts the rows without a value first, and a backslash in a LIKE
    // pattern is a character, as on SQLite.
    if (dialect() == SqlDialect::Postgres) {
        std::string text = sql.toStdString();
        const std::optional<std::string> column = OrderedSearchColumn(text);
        if (column && searchByValues(*column)) {
            // A list ordered by the column it searches, which holds few distinct values: each
            // value is tested once, and the rows of the matching ones are read along the column's
            // index until the page is full, however many rows match.
            text = PostgresLikeByMatchingValues(text, *column);
        } else if (column) {
            // Any other list ordered by the column it searches is sorted from the rows that
            // match (found through the column's trigram index, when the server expects that to
            // be cheaper than reading the table), never read by walking the index its opening
            // uses: this server reads the row of every entry it walks before testing it, and the
            // matches may first come far into the order. The order is the same: "C || ''" is C
            // (null stays null, the collation stays C's).
            const std::size_t at = ToUpperAscii(text).rfind(*column);
            if (at != std::string::npos)
                text.insert(at + column->size(), " || ''");
        } else if (std::string narrowed = PrefilterByTrigramIndexes(text); narrowed != text) {
            // A list in another order: the rows that match are read through the trigram indexes
            // when the database has them, whatever order the server could walk.
            if (!searchIndex_)
                searchIndex_ = std::ranges::none_of(MissingSearchIndexes(db(), Alias::App), &SearchIndexDef::narrows);
            if (*searchIndex_)
                text = std::move(narrowed);
        }
        sql = QString::fromStdString(
            OrderByNullsAsSqlite(LikeBackslashesAsCharacters(CollateUpperLiterals(text, "\"C\""))));
    } else {
        // A partial match on the item table: when the database has the substring index (complete,
        // with the triggers that keep it in step) and it gives few rows, those are read and
        // sorted. Otherwise the list's order is walked (an index on the ordered column, when
        // there is one) and each row tested, with a LIKE that needs no copy of the text: when
        // many rows match, the first page is full after a short walk.
        const std::string text = sql.toStdString();
        if (const std::optional<std::string> candidates = SearchIndexCandidates(text, indexedSearchLimit_)) {
            if (!searchIndex_)
                searchIndex_ = std::ranges::none_of(MissingSearchIndexes(db(), Alias::App), &SearchIndexDef::narrows);
            if (*searchIndex_ && !fewCandidates_) {
                QSqlQuery q(db());
                q.setForwardOnly(true);
                if (!q.exec(QString::fromStdString(*candidates)) || !q.next())
                    throw DataError(ErrorText(name_, q.lastError()), FailureKind(db(), q.lastError()));
                fewCandidates_ = q.value(0).toLongLong() <= indexedSearchLimit_;
            }
        }
        if (searchIndex_ && *searchIndex_ && fewCandidates_ && *fewCandidates_) {
            sql = QString::fromStdString(PrefilterBySearchIndex(text));
        } else {
            // A list ordered by the column it searches, when the column holds few distinct values
            // (as the database's statistics tell): each value is tested once, not each row.
            const std::optional<std::string> column = OrderedSearchColumn(text);
            sql = QString::fromStdString(column && searchByValues(*column) ? SqliteLikeByMatchingValues(text, *column)
                                                                           : SqliteLikeWithoutUpper(text));
        }
    }
    // Each parameter is bound to the master's column of the same name (null while the master has
    // no current row).
    const bool ready = masterReady();
    std::vector<std::string> names;
    BoundSql bound = PositionalParameters(sql.toStdString(), &names);
    for (const std::string& name : names) {
        const QString column = QString::fromStdString(name);
        const Field* f = master_ ? master_->field(column) : nullptr;
        if (!f)
            throw UserError("Parameter '" + name + "' has no value");
        bound.parameters.push_back(ready ? BindValue(master_->value(column), f->type) : SqlValue{});
    }
    return bound;
}

bool Dataset::searchByValues(const std::string& column) const {
    if (!fewValues_) {
        // A step along an index costs about a microsecond on SQLite and several on PostgreSQL:
        // these many values are tested well within the time of a page.
        const int limit = distinctValueLimit_.value_or(dialect() == SqlDialect::Postgres ? 2000 : 5000);
        const std::optional<double> count = DistinctValueCount(db(), dialect(), column);
        fewValues_ = count && *count <= limit;
    }
    return *fewValues_;
}

BoundSql Dataset::whereClause() const {
    std::vector<BoundSql> parts;
    if (!filter_.trimmed().isEmpty()) {
        BoundSql filter{"(", {}};
        filter += FilterToBoundSql(filter_.toStdString(), [this](std::string_view c) {
            return columnType(QString::fromUtf8(c.data(), static_cast<qsizetype>(c.size())));
        });
        filter += ")";
        parts.push_back(std::move(filter));
    }
    if (master_) {
        for (int k = 0; k < detailFields_.size(); ++k) {
            const QString& f = detailFields_[k];
            const QString m = k < masterFields_.size() ? masterFields_[k] : f;
            const std::optional<ColumnType> type = columnType(f);
            if (!master_->field(m) || !type)
                throw DataError(name_.toStdString() + ": Field '" + f.toStdString() + "' not found",
                                DataError::Kind::Rejected);
            parts.push_back(EqualTo(f.toStdString(), *type, BindValue(master_->value(m), *type)));
        }
    }
    return AllOf(parts);
}

QString Dataset::orderClause() const {
    QStringList columns = order_;
    if (const TableDef* t = FindTable(table_.toStdString())) {
        for (const std::string& k : t->rowKey) {
            const QString key = QString::fromStdString(k);
            if (!columns.contains(key, Qt::CaseInsensitive))
                columns << key;
        }
    }
    if (dialect() == SqlDialect::Postgres)
        for (QString& c : columns)
            c += " NULLS FIRST";
    return columns.join(", ");
}

QString Dataset::selectList() const { return columns_.join(", "); }

BoundSql Dataset::rowsSql() const {
    if (isQuery()) {
        BoundSql base = boundSql();
        if (filter_.trimmed().isEmpty())
            return base;
        return SelectBuilder().from(base, "zq").where(whereClause()).build();
    }
    return SelectBuilder()
        .columns(selectList().toStdString())
        .from(table_.toStdString())
        .where(whereClause())
        .orderBy(orderClause().toStdString())
        .build();
}

BoundSql Dataset::firstMatchSql(const BoundSql& match) const {
    if (isQuery()) // the query's own order
        return SelectBuilder().from(rowsSql(), "zq").where(match).limit(1).build();
    return SelectBuilder()
        .columns(selectList().toStdString())
        .from(table_.toStdString())
        .where(whereClause())
        .where(match)
        .orderBy(orderClause().toStdString())
        .limit(1)
        .build();
}

BoundSql Dataset::pageSql(int offset, int count) {
    BoundSql sql = rowsSql();
    // SQLite returns rows equal in the query's order in the same order on every run of the same
    // plan; adding columns to its ORDER BY would only cost the index that serves the order (a full
    // sort of the table for the lookup list's first page).
    if (isQuery() && dialect() == SqlDialect::Postgres && filter_.trimmed().isEmpty() && SqlHasOrderBy(sql.sql)) {
        // Rows equal in the query's order would come in any order from one page to the next:
        // every output column is added to the order so that pages never overlap or leave gaps.
        // PostgreSQL still reads the index of the leading column and sorts only the ties.
        auto known = orderedColumnCount_.constFind(sql_);
        int columns = 0;
        if (known != orderedColumnCount_.constEnd()) {
            columns = *known;
        } else {
            QSqlQuery probe(db());
            BoundSql noRows = sql;
            noRows += " LIMIT 0";
            if (!Run(probe, noRows))
                throw DataError(ErrorText(name_, probe.lastError()), FailureKind(db(), probe.lastError()));
            columns = probe.record().count();
            orderedColumnCount_.insert(sql_, columns);
        }
        for (int i = 1; i <= columns; ++i)
            sql += ", " + std::to_string(i) + " NULLS FIRST";
    }
    sql += " LIMIT " + std::to_string(count) + " OFFSET " + std::to_string(offset);
    return sql;
}

QVector<Row> Dataset::runRows(const BoundSql& sql, const QString& what) {
    const QSqlDatabase database = db();
    QSqlQuery q(database);
    q.setForwardOnly(true);
    if (!Run(q, sql)) {
        const QSqlError error = q.lastError();
        throw DataError(ErrorText(what.isEmpty() ? name_ : name_ + " (" + what + ")", error),
                        FailureKind(database, error));
    }
    if (isQuery() && fieldsSql_ != sql_) {
        const QSqlRecord record = q.record();
        QStringList names;
        QList<QMetaType> types;
        for (int i = 0; i < record.count(); ++i) {
            names << record.fieldName(i);
            types << record.field(i).metaType();
        }
        buildFields(names, types);
        fieldsSql_ = sql_;
    }
    QVector<Row> rows;
    while (q.next())
        rows.append(normaliseRow(q.record()));
    q.finish();
    return rows;
}

// ---- state --------------------------------------------------------------------------------

void Dataset::open() {
    if (open_)
        return;
    if (!isQuery()) {
        if (!FindTable(table_.toStdString()))
            throw DataError(name_.toStdString() + ": unknown table " + table_.toStdString(), DataError::Kind::Rejected);
        QList<QMetaType> none;
        buildFields(columns_, none);
    }
    open_ = true;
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
    stale_ = true;
    clearRows();
    emit reset();
    emit currentChanged();
    ensureFresh();
}

void Dataset::onMasterChanged() {
    if (!open_)
        return;
    editing_ = false;
    stale_ = true;
    clearRows();
    emit reset();
    emit currentChanged();
}

void Dataset::ensureFresh() const {
    if (stale_)
        const_cast<Dataset*>(this)->load();
}

void Dataset::load() {
    clearRows();
    if (!open_ || !masterReady()) {
        // Still run the statement once, without rows, so that a query's fields are known.
        if (open_ && isQuery() && fieldsSql_ != sql_) {
            BoundSql noRows = rowsSql();
            noRows += " LIMIT 0";
            runRows(noRows, {});
        }
        stale_ = false;
        return;
    }
    quiet_ = true;
    try {
        readFirstPage();
    } catch (...) {
        quiet_ = false;
        clearRows();
        throw;
    }
    quiet_ = false;
    stale_ = false;
}

void Dataset::readFirstPage() {
    page_ = runRows(pageSql(0, pageSize_), {});
    pageStart_ = 0;
    complete_ = page_.size() < pageSize_;
    if (page_.isEmpty()) {
        setCurrent(std::nullopt, -1);
        eof_ = true;
    } else {
        setCurrent(page_.front(), 0);
        eof_ = false;
    }
}

void Dataset::setCurrent(std::optional<Row> row, int position) {
    const bool same = current_.has_value() == row.has_value() && (!row || *current_ == *row) &&
                      (position < 0 || position_ < 0 || position == position_);
    current_ = std::move(row);
    if (position >= 0 || !same)
        position_ = position;
    if (!same && !quiet_)
        emit currentChanged();
}

bool Dataset::eof() const {
    ensureFresh();
    return eof_;
}
bool Dataset::isEmpty() const {
    ensureFresh();
    return !current_;
}
bool Dataset::hasCurrent() const {
    ensureFresh();
    return current_.has_value();
}
const Row* Dataset::currentRow() const {
    ensureFresh();
    return current_ ? &*current_ : nullptr;
}

void Dataset::first() {
    if (!open_)
        return;
    ensureFresh();
    editing_ = false;
    if (pageStart_ == 0 && !page_.isEmpty()) {
        setCurrent(page_.front(), 0);
        eof_ = false;
        return;
    }
    if (!masterReady())
        return;
    readFirstPage();
}

void Dataset::next() {
    if (!open_)
        return;
    ensureFresh();
    editing_ = false;
    if (!current_) {
        eof_ = true;
        return;
    }
    const int nextPosition = position() + 1;
    const int inPage = nextPosition - pageStart_;
    if (inPage >= 0 && inPage < page_.size()) {
        setCurrent(page_[inPage], nextPosition);
        eof_ = false;
        return;
    }
    if (complete_) {
        eof_ = true;
        return;
    }
    QVector<Row> rows = runRows(pageSql(nextPosition, pageSize_), {});
    if (rows.isEmpty()) {
        eof_ = true;
        return;
    }
    page_ = std::move(rows);
    pageStart_ = nextPosition;
    complete_ = false;
    setCurrent(page_.front(), nextPosition);
    eof_ = false;
}

bool Dataset::moveTo(int target) {
    if (!open_ || target < 0)
        return false;
    ensureFresh();
    const int inPage = target - pageStart_;
    if (inPage >= 0 && inPage < page_.size()) {
        setCurrent(page_[inPage], target);
        eof_ = false;
        return true;
    }
    if (complete_ || !masterReady())
        return false;
    QVector<Row> rows = runRows(pageSql(target, pageSize_), {});
    if (rows.isEmpty())
        return false;
    page_ = std::move(rows);
    pageStart_ = target;
    setCurrent(page_.front(), target);
    eof_ = false;
    return true;
}

int Dataset::position() {
    ensureFresh();
    if (!current_)
        return -1;
    if (position_ >= 0)
        return position_;
    BoundSql numbered, match;
    if (isQuery()) {
        numbered = SelectBuilder().columns("ROW_NUMBER() OVER () AS zrn, zq.*").from(rowsSql(), "zq").build();
        match = lastLocateWhere_;
    } else {
        const TableDef* t = FindTable(table_.toStdString());
        QStringList key;
        std::vector<BoundSql> keyMatch;
        for (const std::string& k : t->rowKey) {
            const QString column = QString::fromStdString(k);
            key << column;
            const Field* f = field(column);
            keyMatch.push_back(f ? conditionFor(*f, (*current_)[f->column], {}) : BoundSql{"1=1", {}});
        }
        numbered =
            SelectBuilder()
                .columns(("ROW_NUMBER() OVER (ORDER BY " + orderClause() + ") AS zrn, " + key.join(", ")).toStdString())
                .from(table_.toStdString())
                .where(whereClause())
                .build();
        match = AllOf(keyMatch);
    }
    const BoundSql sql = SelectBuilder().columns("zrn").from(numbered, "zz").where(match).limit(1).build();
    const QSqlDatabase database = db();
    QSqlQuery q(database);
    q.setForwardOnly(true);
    if (!Run(q, sql))
        throw DataError(ErrorText(name_, q.lastError()), FailureKind(database, q.lastError()));
    position_ = q.next() ? q.value(0).toInt() - 1 : 0;
    return position_;
}

int Dataset::recordCount() {
    if (!open_)
        return 0;
    ensureFresh();
    if (complete_)
        return static_cast<int>(page_.size());
    if (!masterReady())
        return 0;
    if (!recordCount_) {
        SelectBuilder count;
        count.columns("COUNT(*)");
        if (isQuery())
            count.from(rowsSql(), "zc");
        else
            count.from(table_.toStdString()).where(whereClause());
        const QSqlDatabase database = db();
        QSqlQuery q(database);
        q.setForwardOnly(true);
        if (!Run(q, count.build()) || !q.next())
            throw DataError(ErrorText(name_, q.lastError()), FailureKind(database, q.lastError()));
        recordCount_ = q.value(0).toInt();
    }
    return *recordCount_;
}

// ---- locate -------------------------------------------------------------------------------

BoundSql Dataset::conditionFor(const Field& f, const QVariant& value, LocateOptions options) const {
    SqlValue bound;
    if (value.isNull() || !value.isValid()) {
        bound = std::monostate{};
    } else if (f.type == ColumnType::Text || f.type == ColumnType::Fixed) {
        bound = (value.metaType().id() == QMetaType::QDateTime ? SqlDateTimeText(value.toDateTime()) : value.toString())
                    .toStdString();
    } else if (f.type == ColumnType::Blob) {
        throw DataError(name_.toStdString() + ": Field '" + f.name.toStdString() + "' cannot be searched",
                        DataError::Kind::Rejected);
    } else {
        bound = BindValue(value, f.type);
    }
    return MatchCondition(f.name.toStdString(), f.type, bound, {options.caseInsensitive, options.partialKey});
}

bool Dataset::matchesInMemory(const Row& row, const QList<int>& fieldIdx, const QVariantList& values,
                              LocateOptions options) const {
    for (int k = 0; k < fieldIdx.size(); ++k) {
        const Field& f = fields_[fieldIdx[k]];
        const QVariant& stored = row[f.column];
        const QVariant& wanted = values[k];
        if (wanted.isNull() || !wanted.isValid()) {
            if (!stored.isNull())
                return false;
            continue;
        }
        if (stored.isNull())
            return false;
        switch (f.type) {
        case ColumnType::Text:
        case ColumnType::Fixed: {
            QString s = stored.toString(), w = wanted.toString();
            if (f.type == ColumnType::Fixed) { // CHAR compares without trailing blanks
                s = RightTrimmed(s);
                w = RightTrimmed(w);
            }
            if (options.caseInsensitive) {
                s = Upper(s);
                w = Upper(w);
            }
            if (options.partialKey ? !s.startsWith(w) : s != w)
                return false;
            break;
        }
        case ColumnType::DateTime:
            if (BindValue(stored, f.type) != BindValue(wanted, f.type))
                return false;
            break;
        case ColumnType::Blob:
            return false;
        default: {
            bool ok = false;
            const double w = wanted.toDouble(&ok);
            if (!ok || stored.toDouble() != w)
                return false;
        }
        }
    }
    return true;
}

bool Dataset::locate(const QString& fields, const QVariantList& values, LocateOptions options) {
    return locate(fields.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts), values, options);
}

bool Dataset::locate(const QStringList& names, const QVariantList& values, LocateOptions options) {
    if (!open_)
        throw DataError(name_.toStdString() + ": Cannot perform this operation on a closed dataset",
                        DataError::Kind::Rejected);
    if (names.size() != values.size() || names.isEmpty())
        throw DataError(name_.toStdString() + ": locate needs one value per field", DataError::Kind::Rejected);
    ensureFresh();
    editing_ = false;
    QList<int> idx;
    for (const QString& n : names) {
        const int i = fieldIndex(n);
        if (i < 0 || fields_[i].IsLookup())
            throw DataError(name_.toStdString() + ": Field '" + n.trimmed().toStdString() + "' not found",
                            DataError::Kind::Rejected);
        idx << i;
    }
    if (!masterReady())
        return false;
    if (complete_) {
        for (int r = 0; r < page_.size(); ++r) {
            if (matchesInMemory(page_[r], idx, values, options)) {
                setCurrent(page_[r], r);
                eof_ = false;
                return true;
            }
        }
        return false;
    }
    std::vector<BoundSql> conditions;
    for (int k = 0; k < idx.size(); ++k)
        conditions.push_back(conditionFor(fields_[idx[k]], values[k], options));
    const BoundSql match = AllOf(conditions);
    QVector<Row> rows = runRows(firstMatchSql(match), "locate");
    if (rows.isEmpty())
        return false;
    lastLocateWhere_ = match;
    setCurrent(rows.front(), -1);
    eof_ = false;
    return true;
}

std::optional<Row> Dataset::lookupRow(const QString& matchColumn, const QVariant& key) {
    if (!open_ || key.isNull() || !key.isValid())
        return std::nullopt;
    ensureFresh();
    const int mi = fieldIndex(matchColumn);
    if (mi < 0 || fields_[mi].IsLookup() || !masterReady())
        return std::nullopt;
    const Field& f = fields_[mi];
    const QString cacheKey =
        f.name + QChar(0x1f) + QString::fromStdString(InlineParameters(BoundSql{"?", {BindValue(key, f.type)}}));
    if (auto it = lookupCache_.constFind(cacheKey); it != lookupCache_.constEnd())
        return *it;
    std::optional<Row> found;
    if (complete_) {
        for (const Row& r : page_)
            if (matchesInMemory(r, {mi}, {key}, {})) {
                found = r;
                break;
            }
    } else {
        QVector<Row> rows = runRows(firstMatchSql(conditionFor(f, key, {})), "lookup");
        if (!rows.isEmpty())
            found = rows.front();
    }
    if (lookupCache_.size() > 4096)
        lookupCache_.clear();
    lookupCache_.insert(cacheKey, found);
    return found;
}

// ---- values -------------------------------------------------------------------------------

QVariant Dataset::fieldValue(const Row& row, int index) const {
    if (index < 0 || index >= fields_.size())
        return {};
    const Field& f = fields_[index];
    if (!f.IsLookup())
        return f.column < row.size() ? row[f.column] : QVariant();
    const QVariant key = fieldValue(row, fieldIndex(f.keyField));
    if (key.isNull() || !f.lookupDataset)
        return {};
    Dataset* lookup = f.lookupDataset;
    std::optional<Row> found = lookup->lookupRow(f.matchColumn, key);
    if (!found)
        return {};
    return lookup->fieldValue(*found, lookup->fieldIndex(f.resultColumn));
}

QString Dataset::fieldText(const Row& row, int index) const {
    const QVariant v = fieldValue(row, index);
    if (v.isNull() || !v.isValid())
        return {};
    const Field& f = fields_[index];
    switch (f.type) {
    case ColumnType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    case ColumnType::SmallInt:
    case ColumnType::Integer:
        return QString::number(v.toLongLong());
    case ColumnType::DateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString("dd/MM/yyyy") : dt.toString("dd/MM/yyyy HH:mm:ss");
    }
    default:
        return v.toString();
    }
}

QString Dataset::displayText(const Row& row, int index) const {
    const QVariant v = fieldValue(row, index);
    if (v.isNull() || !v.isValid())
        return {};
    const Field& f = fields_[index];
    for (const auto& [stored, shown] : f.valueList)
        if (RightTrimmed(v.toString()) == stored)
            return shown;
    if (!f.displayFormat.isEmpty()) {
        if (f.IsNumeric()) { // a number beyond the amount range shows without the format
            if (const auto amount = Currency::TryFromDouble(v.toDouble()))
                return QString::fromStdString(AmountText(*amount, f.displayFormat.toStdString()));
        }
        if (f.type == ColumnType::DateTime)
            return v.toDateTime().toString(f.displayFormat);
    }
    return fieldText(row, index);
}

QVariant Dataset::value(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DataError(name_.toStdString() + ": Field '" + name.trimmed().toStdString() + "' not found",
                        DataError::Kind::Rejected);
    const Row* row = currentRow();
    if (editing_ && editRow_)
        row = &*editRow_;
    return row ? fieldValue(*row, i) : QVariant();
}

QString Dataset::asString(const QString& name) const {
    const int i = fieldIndex(name);
    const QVariant v = value(name); // throws for an unknown field
    if (v.isNull())
        return {};
    const Row* row = editing_ && editRow_ ? &*editRow_ : currentRow();
    return fieldText(*row, i);
}

double Dataset::asFloat(const QString& name) const { return value(name).toDouble(); }
qint64 Dataset::asInteger(const QString& name) const { return value(name).toLongLong(); }
QDateTime Dataset::asDateTime(const QString& name) const {
    const QVariant v = value(name);
    return v.isNull() ? DayZero() : v.toDateTime();
}
bool Dataset::isNull(const QString& name) const { return value(name).isNull(); }

QVector<Row> Dataset::fetchRows(int offset, int count) {
    if (!open_)
        return {};
    ensureFresh();
    if (!masterReady())
        return {};
    if (complete_)
        return page_.mid(offset, count);
    // The rows of the page last read (the first page, just after opening) are not read again.
    if (offset >= pageStart_ && count >= 0 && offset + count <= pageStart_ + page_.size())
        return page_.mid(offset - pageStart_, count);
    return runRows(pageSql(offset, count), {});
}

// ---- editing ------------------------------------------------------------------------------

void Dataset::edit() {
    if (!open_ || !hasCurrent())
        throw DataError(name_.toStdString() + ": Cannot modify an empty or closed dataset", DataError::Kind::Rejected);
    if (writable_.isEmpty() || isQuery())
        throw DataError(name_.toStdString() + ": Cannot modify a read-only dataset", DataError::Kind::Rejected);
    editRow_ = current_;
    editing_ = true;
}

void Dataset::setFieldValue(const QString& name, const QVariant& value) {
    if (!editing_)
        throw DataError(name_.toStdString() + ": Dataset not in edit or insert mode", DataError::Kind::Rejected);
    const Field* f = field(name);
    if (!f)
        throw DataError(name_.toStdString() + ": Field '" + name.toStdString() + "' not found",
                        DataError::Kind::Rejected);
    if (!f->writable)
        throw DataError(name_.toStdString() + ": Field '" + f->name.toStdString() + "' cannot be modified",
                        DataError::Kind::Rejected);
    QVariant v = value;
    if (!v.isNull()) {
        if (f->IsNumeric()) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok)
                throw DataError("'" + v.toString().toStdString() + "' is not a valid value for field '" +
                                    f->name.toStdString() + "'",
                                DataError::Kind::Rejected);
            v = f->type == ColumnType::Float ? QVariant(d) : QVariant(static_cast<qlonglong>(d));
        } else {
            v = v.toString();
        }
    }
    (*editRow_)[f->column] = v;
}

void Dataset::post() {
    if (!editing_)
        return;
    const TableDef* t = FindTable(table_.toStdString());
    BoundSql sets;
    for (const Field& f : fields_) {
        if (f.IsLookup() || !f.writable)
            continue;
        if ((*editRow_)[f.column] != (*current_)[f.column]) {
            if (!sets.empty())
                sets += ", ";
            sets += BoundSql{f.name.toStdString() + " = ?", {BindValue((*editRow_)[f.column], f.type)}};
        }
    }
    if (sets.empty()) {
        cancel();
        return;
    }
    std::vector<BoundSql> keys;
    for (const std::string& k : t->rowKey) {
        const Field* f = field(QString::fromStdString(k));
        if (!f)
            throw DataError(name_.toStdString() + ": the key column " + k + " is not read", DataError::Kind::Rejected);
        keys.push_back(conditionFor(*f, (*current_)[f->column], {}));
    }
    QSqlDatabase writer = Connection(writerConnection_());
    if (!writer.transaction())
        throw DataError(ErrorText(name_ + ": cannot save", writer.lastError()), DataError::Kind::Connection);
    QSqlQuery q(writer);
    BoundSql update{"UPDATE " + table_.toStdString() + " SET ", {}};
    update += sets;
    update += " WHERE ";
    update += AllOf(keys);
    if (!Run(q, update)) {
        const QSqlError error = q.lastError();
        q = QSqlQuery();
        writer.rollback();
        throw DataError(ErrorText(name_ + ": cannot save", error), FailureKind(writer, error));
    }
    if (q.numRowsAffected() != 1) {
        q = QSqlQuery();
        writer.rollback();
        throw DataError(name_.toStdString() + ": Record/Key deleted.", DataError::Kind::Rejected);
    }
    q = QSqlQuery();
    if (!writer.commit()) {
        const QSqlError error = writer.lastError();
        writer.rollback();
        throw DataError(ErrorText(name_ + ": cannot save", error), DataError::Kind::Connection);
    }
    const Row saved = *editRow_;
    editing_ = false;
    editRow_.reset();
    const int inPage = position_ - pageStart_;
    if (position_ >= 0 && inPage >= 0 && inPage < page_.size())
        page_[inPage] = saved;
    current_ = saved;
    recordCount_.reset();
    emit rowUpdated(position_, saved);
    emit currentChanged();
}

void Dataset::cancel() {
    editing_ = false;
    editRow_.reset();
}

} // namespace zelkon::data
