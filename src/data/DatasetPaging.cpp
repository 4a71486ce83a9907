// Reading a dataset a page at a time: the first page, moving on, moving to a position, the
// position and count of rows, and rows for grids.
#include "data/Dataset.h"

#include "data/DatasetStatements.h"
#include "data/DatasetSupport.h"
#include "data/Query.h"

#include <QSqlError>

namespace zelkon::data {

// Clears the held rows, then reads the first page. quiet_ stops setCurrent from emitting
// currentChanged during the read. On failure the rows are cleared again and the exception goes on
// to the caller. stale_ is false afterwards in every non-throwing path.
void Dataset::load() {
    clearRows();
    if (!open_ || !masterReady()) {
        // Still run the statement once, without rows, so that a query's fields are known.
        if (open_ && isQuery() && fieldsSql_ != sql_) {
            runRows(statements().noRows(), {});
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
    // A short first page means the whole result is held. With pageSize_ 50 and 30 rows, complete_
    // becomes true.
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
    // Counts as the same when both sides are empty, or hold equal rows with compatible positions.
    // A position of -1 on either side is compatible with anything.
    const bool same = current_.has_value() == row.has_value() && (!row || *current_ == *row) &&
                      (position < 0 || position_ < 0 || position == position_);
    current_ = std::move(row);
    // Passing -1 for the same row keeps the known position. Passing -1 for a different row makes
    // the position unknown (-1).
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
    // When the first page is already held, no query runs.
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
    // With no current row there is nothing after it, so the dataset is at the end.
    if (!current_) {
        eof_ = true;
        return;
    }
    // After a locate position_ is -1, and position() works it out, so next continues from the
    // located row.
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
    // A new page starts at the next row. At position 99 with pageSize_ 100, the page read begins
    // at row 100, which becomes pageStart_.
    QVector<Row> rows = runRows(pageSql(nextPosition, pageSize_), {});
    if (rows.isEmpty()) {
        eof_ = true;
        return;
    }
    page_ = std::move(rows);
    pageStart_ = nextPosition;
    // complete_ only means page_ holds every row from position 0, which a later page never does.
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
    // When the result is complete, a target outside the page lies past the last row.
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

// Returns the known position, or counts it in the database. A table matches the current row by its
// row key, and a query reuses the last locate condition. The first column of the result minus one
// gives the zero-based position: a result of 8 means position 7. When no row comes back, the
// position is 0.
int Dataset::position() {
    ensureFresh();
    if (!current_)
        return -1;
    if (position_ >= 0)
        return position_;
    BoundSql match;
    if (isQuery()) {
        match = lastLocateWhere_;
    } else {
        std::vector<BoundSql> keyMatch;
        for (const std::string& k : FindTable(table_.toStdString())->rowKey) {
            const Field* f = field(QString::fromStdString(k));
            // A key column that is not read adds the always-true condition "1=1".
            keyMatch.push_back(f ? conditionFor(*f, (*current_)[f->column], {}) : BoundSql{"1=1", {}});
        }
        match = AllOf(keyMatch);
    }
    const BoundSql sql = statements().position(match);
    Query q(db(), name_, sql);
    position_ = q.Next() ? static_cast<int>(q.Integer(0)) - 1 : 0;
    return position_;
}

int Dataset::recordCount() {
    if (!open_)
        return 0;
    ensureFresh();
    // A complete result is fully held, so its size is the count.
    if (complete_)
        return static_cast<int>(page_.size());
    if (!masterReady())
        return 0;
    // The count is cached until post clears recordCount_.
    if (!recordCount_) {
        const BoundSql count = statements().count();
        Query q(db(), name_, count);
        recordCount_ = q.Next() ? static_cast<int>(q.Integer(0)) : 0;
    }
    return *recordCount_;
}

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

} // namespace zelkon::data
