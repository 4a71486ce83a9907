// Editing the current row and posting it: one UPDATE by the row key in one transaction on the
// writing connection.
#include "data/Dataset.h"

#include "data/DatasetStatements.h"
#include "data/DatasetSupport.h"
#include "data/Query.h"

#include <QSqlError>

namespace zelkon::data {

// Enters edit mode by copying the current row into editRow_. setFieldValue changes that copy, and
// post compares it with current_. The call is refused when the dataset is closed, has no current
// row, has an empty writable_ or is a query.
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
    // A null value is stored as null for any field type. A numeric field takes anything that
    // converts to double. A non-Float numeric field keeps the integer part: "12.7" is stored as
    // qlonglong 12. Every other field stores the value's string form.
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

// Collects the writable, non-lookup columns whose edited value differs from current_. It finds the
// row by the table's row key, using the values in current_ from before the edit. It then runs one
// UPDATE inside a transaction on the writer connection and accepts exactly one affected row.
void Dataset::post() {
    if (!editing_)
        return;
    const TableDef* t = FindTable(table_.toStdString());
    std::vector<ColumnValue> changed;
    for (const Field& f : fields_) {
        if (f.IsLookup() || !f.writable)
            continue;
        if ((*editRow_)[f.column] != (*current_)[f.column])
            changed.push_back({f.name.toStdString(), BindValue((*editRow_)[f.column], f.type)});
    }
    // When nothing changed, edit mode ends through cancel and the database is not touched.
    if (changed.empty()) {
        cancel();
        return;
    }
    std::vector<BoundSql> keys;
    // Each key column must be one of the dataset's fields, because its condition is built from the
    // value read into current_.
    for (const std::string& k : t->rowKey) {
        const Field* f = field(QString::fromStdString(k));
        if (!f)
            throw DataError(name_.toStdString() + ": the key column " + k + " is not read", DataError::Kind::Rejected);
        keys.push_back(conditionFor(*f, (*current_)[f->column], {}));
    }
    QSqlDatabase writer = Connection(writerConnection_());
    if (!writer.transaction())
        throw DataError(ErrorText(name_ + ": cannot save", writer.lastError()), DataError::Kind::Connection);
    int updated = 0;
    try {
        updated = Query(writer, name_ + ": cannot save", UpdateStatement(table_.toStdString(), changed, AllOf(keys)))
                      .RowsAffected();
    } catch (const DataError&) {
        // The transaction is closed before the same DataError is passed on to the caller.
        writer.rollback();
        throw;
    }
    // Zero rows means no row still has the old key values. More than one means the key matched
    // several rows. Either way nothing is kept.
    if (updated != 1) {
        writer.rollback();
        throw DataError(name_.toStdString() + ": Record/Key deleted.", DataError::Kind::Rejected);
    }
    if (!writer.commit()) {
        // The commit's error is captured before rollback runs, so the message reports the commit
        // failure.
        const QSqlError error = writer.lastError();
        writer.rollback();
        throw DataError(ErrorText(name_ + ": cannot save", error), DataError::Kind::Connection);
    }
    // The edited row is copied before editRow_ is reset, and the copy becomes the new current row.
    const Row saved = *editRow_;
    editing_ = false;
    editRow_.reset();
    // The held page is patched only when the row lies inside it. For example, position_ 250 with
    // pageStart_ 200 and a page of 100 rows gives index 50.
    const int inPage = position_ - pageStart_;
    if (position_ >= 0 && inPage >= 0 && inPage < page_.size())
        page_[inPage] = saved;
    current_ = saved;
    // The cached count is dropped, so the next recordCount asks the database again.
    recordCount_.reset();
    // DatasetModel replaces its copy of the row at this same position.
    emit rowUpdated(position_, saved);
    emit currentChanged();
}

// Discards the pending edits only; current_ and the position stay as they were.
void Dataset::cancel() {
    editing_ = false;
    editRow_.reset();
}

} // namespace zelkon::data
