// The values of fields: as stored, as text, as shown (display format, value list), and the
// current row's values by type.
#include "data/Dataset.h"

#include "data/DatasetSupport.h"
#include "engine/Currency.h"
#include "engine/TextHelpers.h"

namespace zelkon::data {

// Gives null for an index outside the fields. A plain field reads the row's slot at its column, or
// null when the row is shorter. A lookup field first resolves its key field in the same row,
// recursively, so the key may itself be a lookup. It then asks its lookup dataset for the row
// whose match column equals that key, and returns that row's result field. A null key, no lookup
// dataset or no matching row each give null.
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

// The text as stored, with no display format. Floats use up to 15 significant digits in 'g' form,
// so 0.5 gives "0.5". Integer types go through a long long. A datetime at exactly midnight shows
// only its day. The index is used on fields_ only after fieldValue returned a value, and an
// out-of-range index has already given an invalid value and returned empty.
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

// The value list is tried first: the stored text, without trailing blanks, is compared with each
// stored entry, and the first match's shown text wins. Next, a display format applies to numbers
// that Currency::TryFromDouble accepts and to datetimes. Anything else, including an out-of-range
// number, falls back to fieldText.
QString Dataset::displayText(const Row& row, int index) const {
    const QVariant v = fieldValue(row, index);
    if (v.isNull() || !v.isValid())
        return {};
    const Field& f = fields_[index];
    for (const auto& [stored, shown] : f.valueList)
        if (detail::RightTrimmed(v.toString()) == stored)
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

// An unknown name throws a Rejected DataError. While editing with an edit row, the edit row is
// read instead of the current row. No row at all gives an invalid, null QVariant.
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

// value() runs first so that an unknown name throws before the index is used. A non-null value
// means a row existed, and the same row is picked again here, so dereferencing it is sound.
QString Dataset::asString(const QString& name) const {
    const int i = fieldIndex(name);
    const QVariant v = value(name); // throws for an unknown field
    if (v.isNull())
        return {};
    const Row* row = editing_ && editRow_ ? &*editRow_ : currentRow();
    return fieldText(*row, i);
}

// A null value converts to 0 here and in asInteger.
double Dataset::asFloat(const QString& name) const { return value(name).toDouble(); }
qint64 Dataset::asInteger(const QString& name) const { return value(name).toLongLong(); }
QDateTime Dataset::asDateTime(const QString& name) const {
    const QVariant v = value(name);
    // A null datetime gives DayZero() rather than an invalid QDateTime.
    return v.isNull() ? DayZero() : v.toDateTime();
}
bool Dataset::isNull(const QString& name) const { return value(name).isNull(); }

} // namespace zelkon::data
