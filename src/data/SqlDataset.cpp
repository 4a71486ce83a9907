/*
 * Reads the rows of one table, or of an SQL text, a page at a time through Qt SQL, and keeps a
 * cursor over the rows read so far, plus one row found by Locate beyond them. Reads are lazy:
 * setters and master moves only set `stale_`, and the next access goes through EnsureFresh, which
 * re-reads the first page and tells the details. A detail is filtered by its master's current row,
 * through WHERE conditions or :name parameters, and is marked stale whenever the master moves or
 * re-reads. Field descriptions come from the schema table when one is found, otherwise from the
 * driver, with presentation settings laid over them. Edits wait in `edits_` until Post writes them
 * in one UPDATE on a second connection.
 */
#include "data/SqlDataset.h"

#include "data/Connections.h"
#include "data/FilterText.h"
#include "data/SqlText.h"

#include <QRegularExpression>
#include <QSqlField>

#include <algorithm>

namespace zelkon {

namespace {

// A re-read fetches only this many rows, and later pages fetch kPage, so opening or locating reads
// few rows until the user moves on.
constexpr int kFirstPage = 32; // a first look (first row, a locate's neighbours) stays cheap
constexpr int kPage = 256;

// Splits on ';' or ',', trims, upper-cases and drops blank parts; e.g. "m_code; m_desc," gives
// ["M_CODE", "M_DESC"].
QStringList SplitNames(const QString& names) {
    QStringList out;
    for (const QString& part : names.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            out << part.trimmed().toUpper();
    return out;
}

// The value AsDateTime returns for a null date, 30 December 1899 at midnight.
QDateTime DayZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

// Tries the formats in turn and returns the first valid result; with none valid it returns an
// invalid QDateTime, and RecordValue then keeps the raw value.
QDateTime ParseStoredDateTime(const QString& text) {
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                               "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd"}) {
        QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

// Text and fixed columns take their declared size, e.g. CHAR(6) gives 6, or 20 when the size is 0;
// the final return covers a value outside the enum.
int DefaultDisplayWidth(ColumnType type, int size) {
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Fixed:
        return size > 0 ? size : 20;
    case ColumnType::SmallInt:
        return 6;
    case ColumnType::Integer:
        return 11;
    case ColumnType::Float:
        return 10;
    case ColumnType::DateTime:
        return 18;
    case ColumnType::Blob:
        return 10;
    }
    return 10;
}

} // namespace

// A dataset starts closed; for DatasetKind::Table `source_` is a table name, otherwise a full SQL
// text.
SqlDataset::SqlDataset(QString name, DatasetKind kind, QSqlDatabase db, QString source)
    : name_(std::move(name)), kind_(kind), db_(std::move(db)), source_(std::move(source)) {}

// Unlinks from both sides of any master-detail link, so that neither the master nor a detail keeps
// a pointer to this object.
SqlDataset::~SqlDataset() {
    if (master_)
        std::erase(master_->details_, this);
    for (SqlDataset* d : details_)
        d->master_ = nullptr;
}

void SqlDataset::RequireOpen() const {
    if (!open_)
        throw DatabaseError(ToStd(name_ + ": Cannot perform this operation on a closed dataset"));
}

// --- configuration

void SqlDataset::SetSql(const QString& sql) {
    // Closing first drops the rows read with the old text; the fields are derived again from the
    // new one.
    Close();
    source_ = sql;
    fieldsKnown_ = false;
}

// Names are kept upper-case, as ParamSql looks them up; an open dataset is only marked stale and
// re-reads on its next access.
void SqlDataset::SetParam(const QString& name, const QVariant& value) {
    params_[name.toUpper()] = value;
    if (open_)
        Invalidate();
}

// Unlike SetParam, an open dataset re-reads at once, so a filter the database rejects throws here.
void SqlDataset::SetFilter(const QString& filter) {
    filter_ = filter;
    if (open_) {
        Invalidate();
        EnsureFresh();
    }
}

void SqlDataset::SetOrder(const QString& indexFieldNames) {
    order_ = indexFieldNames;
    if (open_) {
        Invalidate();
        EnsureFresh();
    }
}

// With no detail fields the master's names are used for both, e.g. "M_CODE" links M_CODE to
// M_CODE; a null master detaches. The dataset is marked stale even when closed, so that its first
// read follows the new link.
void SqlDataset::SetMaster(SqlDataset* master, const QString& masterFields, const QString& detailFields) {
    if (master_)
        std::erase(master_->details_, this);
    master_ = master;
    masterFields_ = SplitNames(masterFields);
    detailFields_ = detailFields.isEmpty() ? masterFields_ : SplitNames(detailFields);
    if (master_)
        master_->details_.push_back(this);
    stale_ = true;
}

// The list replaces `*` in SelectList; field info is derived again on the next read.
void SqlDataset::SetColumns(const QStringList& columns) {
    columns_ = columns;
    fieldsKnown_ = false;
    if (open_)
        Invalidate();
}

// Only ranks the fields; LoadFieldInfo applies it, putting unnamed fields after the named ones in
// their record order.
void SqlDataset::SetFieldOrder(const QStringList& fields) {
    fieldOrder_.clear();
    for (const QString& f : fields)
        fieldOrder_ << f.toUpper();
    fieldsKnown_ = false;
}

// Settings go into `presentation_`, keyed by upper-case name, and LoadFieldInfo lays them over
// each freshly derived field, so they survive every re-derivation.
void SqlDataset::SetFieldTitle(const QString& field, const QString& title, bool visible) {
    Presentation& p = presentation_[field.toUpper()];
    p.title = title;
    p.hasTitle = true;
    p.visible = visible;
    fieldsKnown_ = false;
}

void SqlDataset::SetFieldHidden(const QString& field) {
    presentation_[field.toUpper()].visible = false;
    fieldsKnown_ = false;
}

// Also written into the current `fields_`, so a new format shows without the fields being derived
// again.
void SqlDataset::SetDisplayFormat(const QString& field, const QString& format) {
    presentation_[field.toUpper()].format = format;
    for (FieldInfo& f : fields_)
        if (f.name == field.toUpper())
            f.displayFormat = format;
}

// LoadFieldInfo applies only widths of zero or more; a negative width keeps the type's default.
void SqlDataset::SetDisplayWidth(const QString& field, int width) {
    presentation_[field.toUpper()].width = width;
    fieldsKnown_ = false;
}

void SqlDataset::SetCheckBox(const QString& field) {
    presentation_[field.toUpper()].checkBox = true;
    fieldsKnown_ = false;
}

void SqlDataset::SetValueNames(const QString& field, const std::map<QString, QString>& names) {
    presentation_[field.toUpper()].valueNames = names;
    fieldsKnown_ = false;
}

// Adds a computed field: for each row, RecordValue takes the value of `keyField`, finds the row of
// `lookup` whose `matchField` equals it, and returns that row's `resultField`. It follows the
// record fields and cannot be used in Locate.
void SqlDataset::AddLookupField(const QString& name, const QString& keyField, SqlDataset* lookup,
                                const QString& matchField, const QString& resultField, int width,
                                const QString& title, bool visible) {
    FieldInfo f;
    f.name = name.toUpper();
    f.title = title;
    f.visible = visible;
    f.displayWidth = width;
    f.size = width;
    f.isLookup = true;
    f.lookupKey = keyField.toUpper();
    f.lookupMatch = matchField.toUpper();
    f.lookupResult = resultField.toUpper();
    f.lookupDataset = lookup;
    lookups_.push_back(f);
    fieldsKnown_ = false;
}

// Every field not named here is read-only once the fields are derived again; `writeDb` is used
// only by Edit and Post.
void SqlDataset::SetEditable(const QStringList& fields, QSqlDatabase writeDb) {
    editableFields_.clear();
    for (const QString& f : fields)
        editableFields_ << f.toUpper();
    writeDb_ = std::move(writeDb);
    fieldsKnown_ = false;
}

// --- SQL

const TableDef* SqlDataset::SchemaTable() const {
    // For an SQL text the table is the first plain name after FROM, e.g. "SELECT * FROM MAS_STOCK
    // s" gives MAS_STOCK; "FROM (" gives no match and nullptr, so the driver's types are used.
    if (kind_ == DatasetKind::Table)
        return FindTable(ToStd(source_));
    static const QRegularExpression from(R"(\bFROM\s+([A-Za-z_][A-Za-z0-9_]*))",
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = from.match(source_);
    return match.hasMatch() ? FindTable(ToStd(match.captured(1))) : nullptr;
}

// Turns a value into an SQL constant: integers as digits, floating values with 17 significant
// digits so they read back unchanged, booleans as 'T' or 'F', dates in the stored text format,
// everything else quoted by SqlQuote.
QString SqlDataset::Literal(const QVariant& value) const {
    if (value.isNull() || !value.isValid())
        return "NULL";
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::Bool:
        return value.toBool() ? "'T'" : "'F'";
    case QMetaType::QDateTime:
        return ToQ(SqlQuote(ToStd(value.toDateTime().toString("yyyy-MM-dd HH:mm:ss"))));
    case QMetaType::QDate:
        return ToQ(SqlQuote(ToStd(value.toDate().toString("yyyy-MM-dd"))));
    default:
        return ToQ(SqlQuote(ToStd(value.toString())));
    }
}

// E.g. "A = :code AND B = ':x'" with CODE set to 5 gives "A = 5 AND B = ':x'". A colon after a
// colon never starts a name, so "x::int" is copied as is.
QString SqlDataset::ParamSql() {
    // Replaces each :name outside quoted text by its value as a constant.
    QString out;
    const QString& s = source_;
    QChar quote;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            out += c;
            continue;
        }
        const bool isParam = c == ':' && i + 1 < s.size() && (s[i + 1].isLetter() || s[i + 1] == '_') &&
                             (i == 0 || s[i - 1] != ':');
        if (!isParam) {
            out += c;
            continue;
        }
        qsizetype j = i + 1;
        while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == '_'))
            ++j;
        const QString param = s.mid(i + 1, j - i - 1).toUpper();
        QVariant value;
        // A master field name takes the master's current value before any value set by SetParam; a
        // name found in neither becomes NULL.
        if (master_ && masterFields_.contains(param)) {
            value = master_->open_ ? master_->Value(param) : QVariant();
        } else if (auto it = params_.find(param); it != params_.end()) {
            value = it->second;
        }
        out += Literal(value);
        // The loop's own increment then moves past the name's last character.
        i = j - 1;
    }
    return out;
}

// Joins the filter, the master link and any extra conditions with AND, or returns an empty string
// when there are none.
QString SqlDataset::WhereOf(const QStringList& extraConditions) {
    QStringList conditions;
    if (!filter_.trimmed().isEmpty()) {
        const TableDef* table = SchemaTable();
        conditions << "(" +
                          ToQ(FilterToSql(ToStd(filter_), [table](std::string_view column) {
                              const ColumnDef* c = table ? table->Column(column) : nullptr;
                              return c && c->type == ColumnType::DateTime;
                          })) +
                          ")";
    }
    if (master_) {
        // Reading the master's record makes the master re-read first when it is stale.
        const QSqlRecord* m = master_->open_ ? master_->CurrentRecord() : nullptr;
        for (int i = 0; i < masterFields_.size() && i < detailFields_.size(); ++i) {
            const QVariant v = m ? master_->Value(masterFields_[i]) : QVariant();
            // A null master value, or a closed master, gives "1 = 0", so the detail shows no rows
            // rather than all of them; e.g. M_CODE 'A1' gives "M_CODE = 'A1'". Pairs beyond the
            // shorter list are ignored.
            conditions << (v.isNull() ? QString("1 = 0") : detailFields_[i] + " = " + Literal(v));
        }
    }
    conditions << extraConditions;
    return conditions.isEmpty() ? QString() : " WHERE " + conditions.join(" AND ");
}

QString SqlDataset::SelectList() const {
    return "SELECT " + (columns_.isEmpty() ? QString("*") : columns_.join(", ")) + " FROM " + source_;
}

QString SqlDataset::OrderBy() {
    const QStringList columns = SplitNames(order_);
    return columns.isEmpty() ? QString() : " ORDER BY " + columns.join(", ");
}

// For an SQL text the master's values enter through its :name parameters. Trailing semicolons are
// removed so that the text can be wrapped as a subquery, which is how a filter is applied to it.
QString SqlDataset::EffectiveSql() {
    if (kind_ == DatasetKind::Table)
        return SelectList() + WhereOf({}) + OrderBy();
    QString sql = ParamSql().trimmed();
    while (sql.endsWith(';'))
        sql.chop(1);
    if (!filter_.trimmed().isEmpty())
        sql = "SELECT * FROM (" + sql + ") q" + WhereOf({});
    return sql;
}

// A text that already has a LIMIT is wrapped so that the page applies to its result; e.g. count
// 256 at offset 32 appends " LIMIT 256 OFFSET 32".
QString SqlDataset::PagedSql(int count, int offset) {
    const QString sql = EffectiveSql();
    static const QRegularExpression limit(R"(\bLIMIT\b)", QRegularExpression::CaseInsensitiveOption);
    const QString page = " LIMIT " + QString::number(count) + " OFFSET " + QString::number(offset);
    if (sql.contains(limit))
        return "SELECT * FROM (" + sql + ") q" + page;
    return sql + page;
}

// Forward-only, as each row is copied out once; a failed statement throws with `what` followed by
// the dataset's name.
QSqlQuery SqlDataset::Run(const QString& sql, const QString& what) {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        ThrowDatabaseError(what + " " + name_, q.lastError());
    return q;
}

// --- rows

void SqlDataset::LoadFieldInfo(const QSqlRecord& record) {
    const TableDef* table = SchemaTable();
    fields_.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField qf = record.field(i);
        FieldInfo f;
        f.recordIndex = i;
        f.name = qf.name().toUpper();
        f.title = qf.name().toUpper();
        if (const ColumnDef* c = table ? table->Column(ToStd(f.name)) : nullptr) {
            f.type = c->type;
            f.size = c->size;
        } else {
            switch (qf.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::LongLong:
                f.type = ColumnType::Integer;
                break;
            case QMetaType::Double:
                f.type = ColumnType::Float;
                break;
            case QMetaType::QDateTime:
            case QMetaType::QDate:
                f.type = ColumnType::DateTime;
                break;
            case QMetaType::QByteArray:
                f.type = ColumnType::Blob;
                break;
            default:
                f.type = ColumnType::Text;
                // Only text found by the driver gets a size here: its reported length, or 20 when
                // the driver reports none.
                f.size = qf.length() > 0 ? qf.length() : 20;
            }
        }
        f.displayWidth = DefaultDisplayWidth(f.type, f.size);
        f.readOnly = !editableFields_.contains(f.name);
        fields_.push_back(f);
    }
    // Counts only the columns of the query; the lookup fields appended next come after them.
    recordFieldCount_ = static_cast<int>(fields_.size());
    for (const FieldInfo& l : lookups_)
        fields_.push_back(l);
    if (!fieldOrder_.isEmpty()) {
        // A field not in the list ranks after all listed ones; the stable sort keeps such fields
        // in their earlier order.
        auto rank = [this](const FieldInfo& f) {
            const qsizetype r = fieldOrder_.indexOf(f.name);
            return r < 0 ? fieldOrder_.size() : r;
        };
        std::stable_sort(fields_.begin(), fields_.end(),
                         [&](const FieldInfo& a, const FieldInfo& b) { return rank(a) < rank(b); });
    }
    for (FieldInfo& f : fields_) {
        auto it = presentation_.find(f.name);
        if (it == presentation_.end())
            continue;
        const Presentation& p = it->second;
        if (p.hasTitle)
            f.title = p.title;
        f.visible = p.visible;
        if (!p.format.isEmpty())
            f.displayFormat = p.format;
        if (p.width >= 0)
            f.displayWidth = p.width;
        f.checkBox = p.checkBox;
        f.valueNames = p.valueNames;
    }
    fieldsKnown_ = true;
}

// Each page starts at the number of rows already read. A page shorter than asked ends the reading;
// e.g. 32 asked and 10 read sets `allFetched_`, while a full last page needs one more, empty, read
// to tell.
void SqlDataset::Fetch(int count) {
    if (allFetched_)
        return;
    QSqlQuery q = Run(PagedSql(count, static_cast<int>(rows_.size())), "Unable to read");
    if (!fieldsKnown_)
        LoadFieldInfo(q.record());
    int got = 0;
    while (q.next()) {
        rows_.push_back(q.record());
        ++got;
    }
    if (got < count)
        allFetched_ = true;
}

// Drops the rows, the cursor, the located row, pending edits and the lookup cache, and marks the
// dataset stale; `keepFields` keeps the field list. `generation_` counts these resets.
void SqlDataset::Invalidate(bool keepFields) {
    rows_.clear();
    allFetched_ = false;
    pos_ = -1;
    hasLocated_ = false;
    eof_ = true;
    stale_ = true;
    editing_ = false;
    edits_.clear();
    lookupCache_.clear();
    if (!keepFields)
        fieldsKnown_ = false;
    ++generation_;
}

// Does nothing while closed or fresh. `stale_` is cleared before reading and set again when the
// read throws, so the next access tries again; on success the cursor is on the first row, or -1
// with eof when there is none.
void SqlDataset::EnsureFresh() {
    if (!open_ || !stale_)
        return;
    if (master_)
        master_->EnsureFresh(); // its re-read would mark this dataset stale again
    Invalidate();
    stale_ = false;
    try {
        Fetch(kFirstPage);
    } catch (...) {
        stale_ = true;
        throw;
    }
    pos_ = rows_.empty() ? -1 : 0;
    eof_ = rows_.empty();
    DetailsFollow();
}

// Tells each detail that this dataset's current row changed; the details re-read only when next
// used.
void SqlDataset::DetailsFollow() {
    for (SqlDataset* d : details_)
        d->MasterMoved();
}

// Marks the dataset stale and drops pending edits, then passes the change on to its own details.
void SqlDataset::MasterMoved() {
    stale_ = true;
    editing_ = false;
    edits_.clear();
    for (SqlDataset* d : details_)
        d->MasterMoved();
}

// A located row takes precedence while `pos_` is -1; with no row at all the result is nullptr.
const QSqlRecord* SqlDataset::CurrentRecord() {
    EnsureFresh();
    if (hasLocated_ && pos_ < 0)
        return &located_;
    if (pos_ >= 0 && pos_ < static_cast<int>(rows_.size()))
        return &rows_[static_cast<std::size_t>(pos_)];
    return nullptr;
}

// --- state

void SqlDataset::Open() {
    if (open_)
        return;
    open_ = true;
    stale_ = true;
    try {
        EnsureFresh();
    } catch (...) {
        open_ = false;
        Invalidate();
        throw;
    }
}

// The details are told, so their next read sees a closed master and shows no rows.
void SqlDataset::Close() {
    if (!open_)
        return;
    open_ = false;
    Invalidate();
    DetailsFollow();
}

// Keeps the current row, re-reads, then goes back to it by its primary key, or by all its fields
// when the table or key is unknown. If Locate finds no such row, the cursor stays on the first
// row.
void SqlDataset::Refresh() {
    RequireOpen();
    const QSqlRecord* current = CurrentRecord();
    const QSqlRecord keep = current ? *current : QSqlRecord();
    Invalidate();
    EnsureFresh();
    if (keep.isEmpty())
        return;
    QStringList names;
    QVariantList values;
    if (const TableDef* t = SchemaTable(); t && !t->primaryKey.empty()) {
        for (const std::string& k : t->primaryKey) {
            names << ToQ(k);
            values << keep.value(ToQ(k));
        }
    } else {
        for (int i = 0; i < keep.count(); ++i) {
            names << keep.fieldName(i);
            values << keep.value(i);
        }
    }
    Locate(names.join(';'), values);
}

// --- traversal

void SqlDataset::First() {
    RequireOpen();
    EnsureFresh();
    if (rows_.empty())
        Fetch(kFirstPage);
    // Details are told only when the cursor actually moves, i.e. it was not on row 0 or a located
    // row was current.
    const bool moved = pos_ != 0 || hasLocated_;
    hasLocated_ = false;
    pos_ = rows_.empty() ? -1 : 0;
    eof_ = rows_.empty();
    if (moved)
        DetailsFollow();
}

// Linear search for a row whose values all equal the record's, with the same field count; returns
// -1 when not found.
int SqlDataset::FindInRows(const QSqlRecord& record) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const QSqlRecord& r = rows_[i];
        bool same = r.count() == record.count();
        for (int k = 0; same && k < r.count(); ++k)
            same = r.value(k) == record.value(k);
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

void SqlDataset::Next() {
    RequireOpen();
    EnsureFresh();
    // After Locate found a row beyond those read, Next first reads pages until that row is among
    // them and then goes on from it; if it never comes, the dataset is at its end.
    if (hasLocated_ && pos_ < 0) {
        // A located row outside the rows read so far: read on until it is among them.
        int found = FindInRows(located_);
        while (found < 0 && !allFetched_) {
            Fetch(kPage);
            found = FindInRows(located_);
        }
        hasLocated_ = false;
        pos_ = found;
        if (found < 0) {
            eof_ = true;
            return;
        }
    }
    // At the last row read, one more page is read before moving on.
    if (pos_ + 1 >= static_cast<int>(rows_.size()) && !allFetched_)
        Fetch(kPage);
    if (pos_ + 1 < static_cast<int>(rows_.size())) {
        ++pos_;
        eof_ = false;
        DetailsFollow();
    } else {
        eof_ = true;
    }
}

bool SqlDataset::Eof() {
    RequireOpen();
    EnsureFresh();
    return eof_;
}

// A located row makes the dataset non-empty even while no page holds it.
bool SqlDataset::IsEmpty() {
    RequireOpen();
    EnsureFresh();
    if (rows_.empty() && !allFetched_)
        Fetch(kFirstPage);
    return rows_.empty() && !hasLocated_;
}

// Once every row is read they are counted in memory; otherwise COUNT(*) runs over the whole query
// without paging.
int SqlDataset::RecordCount() {
    RequireOpen();
    EnsureFresh();
    if (allFetched_)
        return static_cast<int>(rows_.size());
    QSqlQuery q = Run("SELECT COUNT(*) FROM (" + EffectiveSql() + ") q", "Unable to count");
    return q.next() ? q.value(0).toInt() : 0;
}

// The in-memory counterpart of the conditions Locate builds. Null matches only null. Without a
// partial key, dates compare as date-times and other non-text values as doubles, so 5 and "5.0"
// match; with one, every value compares as a text prefix.
bool SqlDataset::Matches(const QSqlRecord& record, const std::vector<int>& fields, const QVariantList& values,
                         LocateOptions options) {
    const bool pg = IsPostgres(db_);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const QVariant have = RecordValue(record, fields[k]);
        const QVariant& want = values[static_cast<qsizetype>(k)];
        if (want.isNull() || have.isNull()) {
            if (want.isNull() != have.isNull())
                return false;
            continue;
        }
        const FieldInfo& f = fields_[static_cast<std::size_t>(fields[k])];
        if (f.type != ColumnType::Text && f.type != ColumnType::Fixed && !(options & LocatePartialKey)) {
            if (f.type == ColumnType::DateTime ? have.toDateTime() != want.toDateTime()
                                               : have.toDouble() != want.toDouble())
                return false;
            continue;
        }
        QString a = have.toString(), b = want.toString();
        if (pg && f.type == ColumnType::Fixed && !(options & LocatePartialKey)) {
            // PostgreSQL compares fixed-width text without its trailing blanks.
            while (a.endsWith(' '))
                a.chop(1);
            while (b.endsWith(' '))
                b.chop(1);
        }
        const Qt::CaseSensitivity cs = (options & LocateCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if ((options & LocatePartialKey) ? !a.startsWith(b, cs) : a.compare(b, cs) != 0)
            return false;
    }
    return true;
}

// Each name must be a field of the query, not a lookup field; values beyond the number of names
// are ignored.
bool SqlDataset::Locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
    RequireOpen();
    EnsureFresh();
    const QStringList names = SplitNames(fieldNames);
    std::vector<int> indexes;
    for (const QString& n : names) {
        const int i = FieldIndex(n);
        if (i < 0 || fields_[static_cast<std::size_t>(i)].isLookup)
            throw DatabaseError(ToStd(name_ + ": Field '" + n + "' not found"));
        indexes.push_back(i);
    }
    if (values.size() < names.size())
        throw DatabaseError(ToStd(name_ + ": Locate needs a value for each field"));

    // A match moves the cursor; details are told only when it was not on that row already.
    if (allFetched_) {
        // Every row is in memory (a detail's few rows): no query.
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (Matches(rows_[i], indexes, values, options)) {
                const bool moved = pos_ != static_cast<int>(i) || hasLocated_;
                pos_ = static_cast<int>(i);
                hasLocated_ = false;
                eof_ = false;
                if (moved)
                    DetailsFollow();
                return true;
            }
        }
        return false;
    }

    // One condition per field, by the case and partial options; e.g. on SQLite, case-insensitive
    // partial "ab" gives "F LIKE 'ab%'".
    const bool pg = IsPostgres(db_);
    QStringList conditions;
    for (int k = 0; k < names.size(); ++k) {
        const QString& f = names[k];
        const QVariant& v = values[k];
        if (v.isNull()) {
            conditions << f + " IS NULL";
            continue;
        }
        const bool insensitive = options & LocateCaseInsensitive, partial = options & LocatePartialKey;
        const QString text = v.toString();
        if (!insensitive && !partial) {
            conditions << f + " = " + Literal(v);
        } else if (insensitive && !partial) {
            conditions << "UPPER(" + f + ") = UPPER(" + Literal(text) + ")";
        } else if (!insensitive) {
            // A case-sensitive prefix compares the leading characters of the text's length, e.g.
            // "AB" gives "SUBSTR(F, 1, 2) = 'AB'".
            conditions << "SUBSTR(" + f + ", 1, " + QString::number(text.size()) + ") = " + Literal(text);
        } else if (pg) {
            // An index on UPPER(column) with pattern operators serves this prefix match.
            QString pattern = text.toUpper();
            // Backslash is PostgreSQL's default LIKE escape, so these escapes make '%' and '_' in
            // the text match only themselves.
            pattern.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_");
            conditions << "UPPER(" + f + ") LIKE " + Literal(pattern + "%");
        } else if (!text.contains('%') && !text.contains('_')) {
            // SQLite's LIKE ignores ASCII case and uses a NOCASE index for a prefix.
            conditions << f + " LIKE " + Literal(text + "%");
        } else {
            // Text holding '%' or '_' would act as a pattern in LIKE, so it is compared by its
            // upper-cased leading characters instead.
            conditions << "UPPER(SUBSTR(" + f + ", 1, " + QString::number(text.size()) + ")) = UPPER(" +
                              Literal(text) + ")";
        }
    }
    QString sql;
    // For a table the filter, the master link and the order stay, so LIMIT 1 takes the first match
    // in list order.
    if (kind_ == DatasetKind::Table)
        sql = SelectList() + WhereOf(conditions) + OrderBy() + " LIMIT 1";
    else
        sql = "SELECT * FROM (" + EffectiveSql() + ") q WHERE " + conditions.join(" AND ") + " LIMIT 1";
    QSqlQuery q = Run(sql, "Unable to locate in");
    if (!q.next())
        return false;
    const QSqlRecord found = q.record();
    // A match among the rows read becomes the cursor; otherwise it is held in `located_` with
    // `pos_` -1, and Next reads on to it.
    const int index = FindInRows(found);
    pos_ = index;
    hasLocated_ = index < 0;
    if (hasLocated_)
        located_ = found;
    eof_ = false;
    editing_ = false;
    edits_.clear();
    DetailsFollow();
    return true;
}

// Results are cached per key and result field pair, keyed by the key's text, misses included; a
// cache over 4096 entries is emptied whole, and Invalidate empties all of them. A table query
// keeps this dataset's filter and master link.
QVariant SqlDataset::LookupValue(const QString& keyField, const QVariant& key, const QString& resultField) {
    if (key.isNull())
        return {};
    auto& cache = lookupCache_[keyField.toUpper() + "|" + resultField.toUpper()];
    const QString cacheKey = key.toString();
    if (auto it = cache.find(cacheKey); it != cache.end())
        return it->second;
    const QString condition = keyField + " = " + Literal(key);
    QString sql;
    if (kind_ == DatasetKind::Table)
        sql = "SELECT " + resultField + " FROM " + source_ + WhereOf({condition}) + " LIMIT 1";
    else
        sql = "SELECT " + resultField + " FROM (" + EffectiveSql() + ") q WHERE " + condition + " LIMIT 1";
    QSqlQuery q = Run(sql, "Unable to look up in");
    QVariant value = q.next() ? q.value(0) : QVariant();
    if (cache.size() > 4096)
        cache.clear();
    cache[cacheKey] = value;
    return value;
}

// --- fields

int SqlDataset::FieldIndex(const QString& name) {
    const QString upper = name.toUpper();
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == upper)
            return static_cast<int>(i);
    return -1;
}

const std::vector<FieldInfo>& SqlDataset::Fields() {
    if (!fieldsKnown_) {
        // A page of zero rows returns the columns alone, so the fields are known without reading
        // any row.
        QSqlQuery q = Run(PagedSql(0, 0), "Unable to read");
        LoadFieldInfo(q.record());
    }
    return fields_;
}

const FieldInfo* SqlDataset::Field(const QString& name) {
    Fields();
    const int i = FieldIndex(name);
    return i < 0 ? nullptr : &fields_[static_cast<std::size_t>(i)];
}

bool SqlDataset::HasField(const QString& field) { return Field(field) != nullptr; }

// A lookup field evaluates its key field, which may itself be a lookup, then asks its dataset.
// Dates stored as text or as dates become QDateTime; text that matches no format is returned
// unchanged.
QVariant SqlDataset::RecordValue(const QSqlRecord& record, int fieldIndex) {
    const FieldInfo& f = fields_[static_cast<std::size_t>(fieldIndex)];
    if (f.isLookup) {
        const int keyIndex = FieldIndex(f.lookupKey);
        if (keyIndex < 0 || !f.lookupDataset)
            return {};
        return f.lookupDataset->LookupValue(f.lookupMatch, RecordValue(record, keyIndex), f.lookupResult);
    }
    QVariant v = record.value(f.recordIndex);
    if (v.isNull())
        return {};
    if (f.type == ColumnType::DateTime && v.metaType().id() != QMetaType::QDateTime) {
        const QDateTime dt = v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0))
                                                                    : ParseStoredDateTime(v.toString());
        return dt.isValid() ? QVariant(dt) : v;
    }
    return v;
}

QVariant SqlDataset::Value(const QString& field) {
    RequireOpen();
    const QSqlRecord* record = CurrentRecord();
    const int index = FieldIndex(field);
    if (index < 0)
        throw DatabaseError(ToStd(name_ + ": Field '" + field.toUpper() + "' not found"));
    // While editing, a pending value of the field is returned instead of the one read.
    if (auto it = edits_.find(index); editing_ && it != edits_.end())
        return it->second;
    return record ? RecordValue(*record, index) : QVariant();
}

QString SqlDataset::AsString(const QString& field) {
    const QVariant v = Value(field);
    if (v.isNull())
        return {};
    // Date-times are shown day first, e.g. "31/01/2024 08:05:00"; other values use QVariant's
    // text.
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
    return v.toString();
}

double SqlDataset::AsFloat(const QString& field) {
    const QVariant v = Value(field);
    return v.isNull() ? 0.0 : v.toDouble();
}

QDateTime SqlDataset::AsDateTime(const QString& field) {
    const QVariant v = Value(field);
    // A null date gives DayZero rather than an invalid date-time.
    return v.isNull() ? DayZero() : v.toDateTime();
}

bool SqlDataset::IsNull(const QString& field) { return Value(field).isNull(); }

// --- editing

void SqlDataset::Edit() {
    RequireOpen();
    if (editableFields_.isEmpty() || !writeDb_.isValid())
        throw DatabaseError(ToStd(name_ + ": Cannot modify a read-only dataset"));
    if (!CurrentRecord())
        throw DatabaseError(ToStd(name_ + ": Cannot edit, the dataset is empty"));
    editing_ = true;
    edits_.clear();
}

// Values are kept by field index until Post; only fields named in SetEditable are accepted.
void SqlDataset::SetValue(const QString& field, const QVariant& value) {
    if (!editing_)
        throw DatabaseError(ToStd(name_ + ": Dataset not in edit mode"));
    const int index = FieldIndex(field);
    if (index < 0)
        throw DatabaseError(ToStd(name_ + ": Field '" + field.toUpper() + "' not found"));
    if (fields_[static_cast<std::size_t>(index)].readOnly)
        throw DatabaseError(ToStd(name_ + ": Field '" + field.toUpper() + "' cannot be modified"));
    edits_[index] = value;
}

void SqlDataset::Cancel() {
    editing_ = false;
    edits_.clear();
}

// Only a table with a schema primary key can be saved. The key values come from the row as read,
// not from the edits; e.g. key K = 7 and D set to 'x' give "UPDATE T SET D = 'x' WHERE K = 7".
void SqlDataset::Post() {
    if (!editing_)
        return;
    const TableDef* table = SchemaTable();
    const QSqlRecord* current = CurrentRecord();
    if (kind_ != DatasetKind::Table || !table || table->primaryKey.empty() || !current)
        throw DatabaseError(ToStd(name_ + ": Cannot modify a read-only dataset"));
    if (edits_.empty()) {
        editing_ = false;
        return;
    }
    QStringList sets, keys;
    for (const auto& [index, value] : edits_)
        sets << fields_[static_cast<std::size_t>(index)].name + " = " + Literal(value);
    for (const std::string& k : table->primaryKey)
        keys << ToQ(k) + " = " + Literal(current->value(ToQ(k)));
    const QString sql = "UPDATE " + source_ + " SET " + sets.join(", ") + " WHERE " + keys.join(" AND ");
    const QString what = "Unable to save " + name_;
    if (!writeDb_.transaction())
        ThrowDatabaseError(what, writeDb_.lastError());
    {
        QSqlQuery q(writeDb_);
        if (!q.exec(sql)) {
            const QSqlError error = q.lastError();
            // The query is reset so that its statement is released before the rollback.
            q = QSqlQuery();
            writeDb_.rollback();
            ThrowDatabaseError(what, error);
        }
    }
    if (!writeDb_.commit()) {
        const QSqlError error = writeDb_.lastError();
        writeDb_.rollback();
        ThrowDatabaseError(what, error);
    }
    // The saved values replace the ones read, so that the row shows them without a re-read.
    QSqlRecord& target = (hasLocated_ && pos_ < 0) ? located_ : rows_[static_cast<std::size_t>(pos_)];
    // Written at each field's record position, which can differ from its place in `fields_`.
    for (const auto& [index, value] : edits_)
        target.setValue(fields_[static_cast<std::size_t>(index)].recordIndex, value);
    editing_ = false;
    edits_.clear();
}

// --- grid access

int SqlDataset::FetchedCount() {
    if (!open_)
        return 0;
    EnsureFresh();
    return static_cast<int>(rows_.size());
}

bool SqlDataset::CanFetchMore() {
    if (!open_)
        return false;
    EnsureFresh();
    return !allFetched_;
}

void SqlDataset::FetchMore() {
    if (!open_)
        return;
    EnsureFresh();
    Fetch(kPage);
}

// Indexes outside the rows read or the fields give null; the current row shows its pending edits.
QVariant SqlDataset::ValueAt(int row, int fieldIndex) {
    EnsureFresh();
    if (row < 0 || row >= static_cast<int>(rows_.size()) || fieldIndex < 0 ||
        fieldIndex >= static_cast<int>(fields_.size()))
        return {};
    if (row == pos_ && editing_)
        if (auto it = edits_.find(fieldIndex); it != edits_.end())
            return it->second;
    return RecordValue(rows_[static_cast<std::size_t>(row)], fieldIndex);
}

int SqlDataset::CurrentIndex() {
    if (!open_)
        return -1;
    EnsureFresh();
    return pos_;
}

// A row outside those read, or the current row when no located row is shown, changes nothing; any
// other move drops pending edits and tells the details.
void SqlDataset::MoveTo(int row) {
    RequireOpen();
    EnsureFresh();
    if (row < 0 || row >= static_cast<int>(rows_.size()) || (row == pos_ && !hasLocated_))
        return;
    pos_ = row;
    hasLocated_ = false;
    eof_ = false;
    editing_ = false;
    edits_.clear();
    DetailsFollow();
}

} // namespace zelkon
