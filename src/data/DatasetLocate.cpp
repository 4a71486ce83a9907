// Finding rows: the conditions of a locate, the test of a row held in memory, locate and the rows
// of lookup fields.
#include "data/Dataset.h"

#include "data/DatasetStatements.h"
#include "data/DatasetSupport.h"

#include <QRegularExpression>

namespace zelkon::data {

// Turns a field value into a bound SQL condition. A null or invalid value binds as SQL NULL. Text
// and Fixed fields bind as strings, with QDateTime values formatted by SqlDateTimeText. Blob
// fields are refused, and every other type goes through BindValue. MatchCondition applies the case
// and partial-key options.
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

// Tests a held row against all the requested fields together, the in-memory counterpart of
// conditionFor. A null wanted value matches only a null stored value. A non-null wanted value
// never matches a null stored value.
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
                s = detail::RightTrimmed(s);
                w = detail::RightTrimmed(w);
            }
            if (options.caseInsensitive) {
                s = detail::Upper(s);
                w = detail::Upper(w);
            }
            // With partialKey the test is a prefix match, so wanted "AB" matches stored "ABC".
            // Without it the two texts must be equal.
            if (options.partialKey ? !s.startsWith(w) : s != w)
                return false;
            break;
        }
        case ColumnType::DateTime:
            // Both sides go through BindValue, so they are compared in the same bound form
            // whatever their QVariant types.
            if (BindValue(stored, f.type) != BindValue(wanted, f.type))
                return false;
            break;
        case ColumnType::Blob:
            // Blob fields never match, in step with conditionFor refusing to search them.
            return false;
        default: {
            // Other types compare as doubles, so wanted "3" matches stored 3.0. A wanted value
            // that does not convert to double never matches.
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
    // Splits the names on ';' or ','. "A;B,C" gives three names, and the empty part in "A;;B" is
    // dropped, leaving two.
    return locate(fields.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts), values, options);
}

// Checks the arguments and resolves each name to a field, refusing lookup fields. It then searches
// the held rows when they are the whole result, or else asks the database for the first match. On
// success the current row moves there.
bool Dataset::locate(const QStringList& names, const QVariantList& values, LocateOptions options) {
    if (!open_)
        throw DataError(name_.toStdString() + ": Cannot perform this operation on a closed dataset",
                        DataError::Kind::Rejected);
    if (names.size() != values.size() || names.isEmpty())
        throw DataError(name_.toStdString() + ": locate needs one value per field", DataError::Kind::Rejected);
    ensureFresh();
    // Any pending edit is dropped, because the current row may move.
    editing_ = false;
    QList<int> idx;
    for (const QString& n : names) {
        const int i = fieldIndex(n);
        if (i < 0 || fields_[i].IsLookup())
            throw DataError(name_.toStdString() + ": Field '" + n.trimmed().toStdString() + "' not found",
                            DataError::Kind::Rejected);
        idx << i;
    }
    // When masterReady is false there are no rows to search.
    if (!masterReady())
        return false;
    // A complete page holds every row from position 0, so the index r is the row's position.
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
    QVector<Row> rows = runRows(statements().firstMatch(match), "locate");
    if (rows.isEmpty())
        return false;
    // The condition is kept so that position() can count rows for a query. The position stays -1
    // until position() works it out.
    lastLocateWhere_ = match;
    setCurrent(rows.front(), -1);
    eof_ = false;
    return true;
}

// Returns the first row whose matchColumn equals key, or nullopt. Misses are cached as well as
// hits, so a key that is not found is not queried again until the cache is cleared.
std::optional<Row> Dataset::lookupRow(const QString& matchColumn, const QVariant& key) {
    if (!open_ || key.isNull() || !key.isValid())
        return std::nullopt;
    ensureFresh();
    const int mi = fieldIndex(matchColumn);
    if (mi < 0 || fields_[mi].IsLookup() || !masterReady())
        return std::nullopt;
    const Field& f = fields_[mi];
    // The cache key joins the field name and the key's inlined bound form with the 0x1f character,
    // which keeps the name and the value apart.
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
        QVector<Row> rows = runRows(statements().firstMatch(conditionFor(f, key, {})), "lookup");
        if (!rows.isEmpty())
            found = rows.front();
    }
    // Past 4096 entries the whole cache is dropped at once rather than trimmed.
    if (lookupCache_.size() > 4096)
        lookupCache_.clear();
    lookupCache_.insert(cacheKey, found);
    return found;
}

} // namespace zelkon::data
